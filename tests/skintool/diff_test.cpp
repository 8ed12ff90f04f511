/*
 * Runs the diff command on pairs of fixture skins, and on a skin and its committed revision, and
 * checks rows, pictures and exit codes: 0 for equal, 1 for different, 2 for bad input. TwoSkins
 * gives both sides the same button geometry, so what a test changes afterwards on one side is the
 * only difference. A side has to be saved with write() before the tool can see its values. The
 * revision tests call the git program and need it to be installed.
 */
#include "skin_fixture.h"

#include "qt_printers.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// A failed ASSERT leaves only this function, not the test that called it. The file is flushed and
// closed when it goes out of scope, so the bytes are on disk when the function returns.
void writeFile(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// A fixture skin and a copy of its folder, for comparing the two.
struct TwoSkins
{
    SkinFixture older;
    SkinFixture newer;

    // Sets the values in the two documents only. Each test decides which side to write, and may
    // change a value before the first write.
    TwoSkins()
    {
        for (SkinFixture *skin : {&older, &newer}) {
            skin->set("SCREENS_MAIN_BUTTONS_BUTTON1_X", "100");
            skin->set("SCREENS_MAIN_BUTTONS_BUTTON1_Y", "4");
            skin->set("SCREENS_MAIN_BUTTONS_BUTTON1_WIDTH", "20");
            skin->set("SCREENS_MAIN_BUTTONS_BUTTON1_HEIGHT", "10");
        }
    }
};

// Passes an identity on the command line, so a commit works on a machine where git has none
// configured. Returns false if git cannot be started, does not finish within the default wait of
// QProcess, or exits with an error.
bool git(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.start("git", QStringList{"-C", folder, "-c", "user.name=Test", "-c", "user.email=test@example.org"}
                             + arguments);
    return process.waitForFinished() && process.exitCode() == 0;
}

} // namespace

TEST(DiffCommand, ExitsZeroWhenEqualOneWhenDifferent)
{
    TwoSkins skins;
    skins.older.write();
    skins.newer.write();
    // One side is given as a folder and the other as a file, so both forms are covered at once.
    const ToolRun equal = RunTool({"diff", skins.older.folder(), skins.newer.skinFile()});
    EXPECT_EQ(equal.code, 0) << equal.err;
    EXPECT_TRUE(equal.out.isEmpty()) << equal.out;

    skins.newer.set("SCREENS_MAIN_BUTTONS_BUTTON1_X", "110");
    skins.newer.write();
    // One pixel wider than the 80x48 original. Together with the changed X this must give two
    // lines, the value first and the image second.
    skins.newer.writeImage("Dialogs/exit_off.png", {81, 48});
    const ToolRun different = RunTool({"diff", skins.older.folder(), skins.newer.folder()});
    EXPECT_EQ(different.code, 1) << different.err;
    const QStringList lines = different.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << different.out;
    EXPECT_EQ(lines[0], "SCREENS_MAIN_BUTTONS_BUTTON1  X  100 -> 110");
    EXPECT_TRUE(lines[1].startsWith("DIALOGS_EXIT  Dialogs/exit_off.png  image differs: ")) << lines[1];
}

TEST(DiffCommand, JsonListsEveryRowForScripts)
{
    TwoSkins skins;
    skins.older.write();
    // Only the newer skin has this property, so the row must be of the kind "added" with a null
    // old value, not an empty text.
    skins.newer.set("SCREENS_MAIN_BUTTONS_BUTTON1_FONTNAME", "Tahoma");
    skins.newer.write();
    const ToolRun run = RunTool({"diff", "--format", "json", skins.older.skinFile(), skins.newer.skinFile()});
    EXPECT_EQ(run.code, 1) << run.err;
    const QJsonObject top = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(top["equal"], false);
    EXPECT_EQ(top["old"], skins.older.skinFile());
    // Comparing the whole array also proves that the change gives no second row.
    EXPECT_EQ(top["differences"].toArray(),
              QJsonArray({QJsonObject{{"kind", "added"},
                                      {"path", "SCREENS_MAIN_BUTTONS_BUTTON1"},
                                      {"property", "FONTNAME"},
                                      {"old", QJsonValue::Null},
                                      {"new", "Tahoma"}}}));
}

TEST(DiffCommand, ImagesShowEachScreenThatLooksDifferent)
{
    TwoSkins skins;
    skins.older.write();
    skins.newer.set("SCREENS_MAIN_BUTTONS_BUTTON1_X", "30");
    skins.newer.write();
    QTemporaryDir out;
    // This folder does not exist yet; the command has to create it.
    const QString folder = out.filePath("pictures");
    const ToolRun run = RunTool({"diff", "--images", folder, skins.older.folder(), skins.newer.folder()});
    EXPECT_EQ(run.code, 1) << run.err;
    // Only the screen that holds the moved button gets a picture, and unchanged screens and
    // dialogs get none.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"Screen_0.png"}));
    const QSize size = QImageReader(folder + "/Screen_0.png").size();
    // The picture is three image widths plus 16 pixels wide and one image high: images 80 pixels
    // wide would give 3 * 80 + 16 = 256.
    EXPECT_EQ(size, QSize(3 * SkinFixture::kImageSize.width() + 16, SkinFixture::kImageSize.height()));
    EXPECT_TRUE(run.out.contains("Screen_0  looks different: ")) << run.out;
}

TEST(DiffCommand, ComparesWithAGitRevision)
{
    TwoSkins skins;
    skins.newer.write();
    const QString folder = skins.newer.folder();
    ASSERT_TRUE(git(folder, {"init", "-q"}));
    ASSERT_TRUE(git(folder, {"add", "skin.xml"}));
    ASSERT_TRUE(git(folder, {"commit", "-q", "-m", "first"}));
    // Changed after the commit and never committed, so HEAD still holds 4 while the file on disk
    // holds 8. The revision is the old side of the comparison.
    skins.newer.set("SCREENS_MAIN_BUTTONS_BUTTON1_Y", "8");
    skins.newer.write();
    const ToolRun run = RunTool({"diff", "--against", "HEAD", folder});
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(run.out, "SCREENS_MAIN_BUTTONS_BUTTON1  Y  4 -> 8\n");
    EXPECT_EQ(RunTool({"diff", "--against", "HEAD", "--format", "json", folder}).code, 1);
}

TEST(DiffCommand, BadInputIsNamedAndNothingIsWritten)
{
    TwoSkins skins;
    skins.older.write();
    const QByteArray before = skins.older.fileBytes();
    const QString folder = skins.older.folder();
    // The repository makes the first case fail for its unknown revision and not for want of a
    // repository.
    ASSERT_TRUE(git(folder, {"init", "-q"}));
    ASSERT_TRUE(git(folder, {"add", "skin.xml"}));
    ASSERT_TRUE(git(folder, {"commit", "-q", "-m", "first"}));
    // A second folder outside that repository. It has a well-formed skin.xml, so comparing it with
    // HEAD can fail only because git does not know the folder.
    QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath("skin.xml"), "<SKIN><A>1</A></SKIN>");
    writeFile(elsewhere.filePath("notes.xml"), "this is not a skin");
    writeFile(elsewhere.filePath("odd.xml"), "<?xml version=\"1.0\" encoding=\"x-no-such\"?><SKIN/>");
    const QString images = elsewhere.filePath("pictures");
    // Each message is a fragment that must appear in the error output and names the culprit: the
    // revision, file, encoding or option. In the third case "--images" stands where the revision
    // belongs and must be refused as one, not taken as an option.
    const struct
    {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"diff", "--against", "no-such-revision", folder}, "no-such-revision:" + skins.older.skinFile()},
        {{"diff", "--against", "HEAD", elsewhere.path()}, "is not in a git repository"},
        {{"diff", "--against", "--images", folder}, "\"--images\" is not a revision"},
        {{"diff", folder, elsewhere.filePath("notes.xml")}, elsewhere.filePath("notes.xml") + ", line 1"},
        {{"diff", folder, elsewhere.filePath("odd.xml")}, "x-no-such"},
        {{"diff", folder, elsewhere.filePath("missing.xml")}, "missing.xml: no such file or folder"},
        {{"diff", "-", "-"}, "only one of OLD and NEW"},
        {{"diff", "--format", "yaml", folder, folder}, "--format 'yaml'"},
        {{"diff", "--images", images, folder, elsewhere.filePath("notes.xml")}, "notes.xml"},
    };
    for (const auto &c : cases) {
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments.join(' ');
        EXPECT_TRUE(run.err.contains(c.message)) << run.err;
        EXPECT_TRUE(run.out.isEmpty()) << run.out;
    }
    // Checked once after all the cases, so it covers every failed run, including the last one,
    // which asked for pictures but had an unreadable side.
    EXPECT_EQ(skins.older.fileBytes(), before);
    EXPECT_FALSE(QFileInfo::exists(images));
}
