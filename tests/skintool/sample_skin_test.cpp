/*
 * Runs check, set-all and a template export and import on a copy of the whole sample skin. The
 * tests judge them by their reports and by the file: its bytes, or a count of its text elements
 * taken before and after. The fixture makes the copy before each test and skips the test when
 * there is no sample.
 */
#include "skin_fixture.h"

#include "document/element_path.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A private copy of the sample skin, so that commands may write it.
class SampleSkin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        skinFile = CopySampleSkin(dir);
        // Skipping in SetUp keeps googletest from running the test body, so the tests can use
        // skinFile without checking it.
        if (skinFile.isEmpty())
            GTEST_SKIP() << "the sample skin is not there";
    }

    QTemporaryDir dir;
    QString skinFile;
};

// Text elements called `name` below `node` whose text passes `test`.
int CountTextElements(pugi::xml_node node, const char *name, const std::function<bool(const QString &)> &test)
{
    int count = 0;
    for (pugi::xml_node child : node.children()) {
        // Text elements are counted but not searched further; other elements are searched but not
        // counted themselves. One match directly below the node and two inside a child give 1 + 2
        // = 3.
        if (!IsTextElement(child))
            count += CountTextElements(child, name, test);
        else if (QString::fromUtf8(child.name()) == QLatin1String(name) && test(ElementText(child)))
            ++count;
    }
    return count;
}

} // namespace

TEST_F(SampleSkin, CheckFindsOnlyTheSectionsKeptOutOfStepOnPurpose)
{
    const QByteArray before = FileBytes(skinFile);
    const ToolRun run = RunTool({"check", skinFile});
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // The last line is the summary, so one line alone means no problems and exit 0; three lines
    // mean two problems and exit 1.
    EXPECT_EQ(run.code, lines.size() == 1 ? 0 : 1);
    const QRegularExpression sizeLine("^[A-Z_]+_(WIDTH|HEIGHT) is \"\\d*\" but ");
    for (const QString &line : lines.mid(0, lines.size() - 1))
        EXPECT_TRUE(sizeLine.match(line).hasMatch()) << line;

    // They are warnings: the sample shows as it means to.
    const ToolRun json = RunTool({"check", skinFile, "--format", "json"});
    // Each line has to be a JSON object of its own: a plain summary line would parse to an empty
    // object and fail the severity check.
    for (const QString &line : json.out.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject problem = QJsonDocument::fromJson(line.toUtf8()).object();
        EXPECT_EQ(problem["severity"].toString(), "warning") << line;
        EXPECT_TRUE(QRegularExpression("_(WIDTH|HEIGHT)$").match(problem["path"].toString()).hasMatch()) << line;
    }
    EXPECT_EQ(FileBytes(skinFile), before);
}

TEST_F(SampleSkin, SetAllReachesEveryFilledElementOfTheWholeSkin)
{
    SkinDocument before;
    ASSERT_TRUE(before.load(skinFile, nullptr));
    const int filled = CountTextElements(before.root(), "FONTCOLOR", [](const QString &) { return true; });
    ASSERT_GT(filled, 0);

    const ToolRun run = RunTool({"set-all", skinFile, "FONTCOLOR", "#00ff00"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("%1 FONTCOLOR elements set to \"#00FF00\" in the whole skin").arg(filled)))
        << run.out;
    SkinDocument after;
    ASSERT_TRUE(after.load(skinFile, nullptr));
    EXPECT_EQ(CountTextElements(after.root(), "FONTCOLOR", [](const QString &t) { return t == "#00FF00"; }), filled);
}

TEST_F(SampleSkin, ATemplateRoundTripGivesBackTheSameFile)
{
    const QByteArray original = FileBytes(skinFile);
    const QString file = dir.filePath("main.xlt");
    ASSERT_EQ(RunTool({"export-template", skinFile, "Screen_0", "-o", file}).code, 0);
    ASSERT_EQ(RunTool({"set-all", skinFile, "FONTSIZE", "30", "--section", "Screen_0"}).code, 0);
    // If the file did not differ here, the import would have nothing to undo and the last
    // comparison would prove nothing.
    ASSERT_NE(FileBytes(skinFile), original);
    const ToolRun run = RunTool({"import-template", skinFile, file});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(FileBytes(skinFile), original);
}
