/*
 * Checks `set-all`, which writes one font property into the matching elements of a skin that
 * already hold text. The fixture saves a skin with two filled buttons in different sections, a
 * test runs the tool on that file, and text() reads the result back from disk. The refusal tests
 * compare the raw bytes of the file instead, so that even a harmless rewrite would show.
 */
#include "skin_fixture.h"

#include "document/element_path.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Two screens with one button each holding every font property, and an
// empty FONTCOLOR that a global change must leave empty.
class SetAll : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The buttons sit in different sections on purpose: a global change reports 2 elements,
        // one limited to a section reports 1.
        for (const QString &button : QStringList{"SCREENS_MAIN_BUTTONS_BUTTON1", "DIALOGS_OSK_BUTTONS_BUTTON1"}) {
            skin.set(button + "_X", "1");
            skin.set(button + "_FONTNAME", "Tahoma");
            skin.set(button + "_FONTSIZE", "10");
            skin.set(button + "_FONTSTYLE", "Bold");
            skin.set(button + "_FONTCOLOR", "#FFFFFF");
        }
        // Called only for its effect: looking up the path in the fixture's document creates the
        // element and leaves it without text.
        FindElement(skin.document(), "DIALOGS_OSK_LABELS_LABEL1_FONTCOLOR");
        // The tool reads the file, not this document, so nothing set above counts until it is
        // saved.
        skin.write();
    }

    // Loads the file anew on each call, because the fixture's own document still holds the values
    // from before the tool ran.
    QString text(const QString &path)
    {
        SkinDocument written;
        // EXPECT rather than ASSERT, since a GoogleTest ASSERT can only be used in a function
        // returning void.
        EXPECT_TRUE(written.load(skin.skinFile(), nullptr));
        return ElementText(FindElement(written, path));
    }

    SkinFixture skin;
};

} // namespace

TEST_F(SetAll, WritesTheValueTheGlobalEditorWritesIntoEveryFilledElement)
{
    // `name` is what is typed and `element` what the tool reports, so "fontsize" must come back as
    // FONTSIZE. `written` is the normalised value: "italic|Bold" turns into "BOLD|ITALIC".
    const struct
    {
        const char *name;
        const char *value;
        const char *element;
        const char *written;
    } cases[] = {
        {"FONTCOLOR", "#ff0000", "FONTCOLOR", "#FF0000"},
        // Without the "#" the document walk would drop the first digit.
        {"FONTCOLOR", "00ff00", "FONTCOLOR", "#00FF00"},
        {"fontsize", "12", "FONTSIZE", "12"},
        {"FONTSIZE", "014", "FONTSIZE", "14"},
        {"FONTSTYLE", "italic|Bold", "FONTSTYLE", "BOLD|ITALIC"},
        {"FONTSTYLE", "", "FONTSTYLE", ""},
        {"FONTNAME", "DejaVu Sans", "FONTNAME", "DejaVu Sans"},
    };
    // The rows share one skin and run in order. The empty FONTSTYLE clears both buttons, so a
    // later FONTSTYLE row would find no filled element left to count.
    for (const auto &c : cases) {
        const ToolRun run = RunTool({"set-all", skin.folder(), c.name, c.value});
        EXPECT_EQ(run.code, 0) << run.err;
        // The skin has three FONTCOLOR elements. A count of 2 shows that the empty one is skipped.
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("2 %1 elements set").arg(c.element))) << run.out;
        for (const QString &button : QStringList{"SCREENS_MAIN_BUTTONS_BUTTON1_", "DIALOGS_OSK_BUTTONS_BUTTON1_"})
            EXPECT_EQ(text(button + c.element), c.written) << c.name << " " << c.value;
    }
    EXPECT_EQ(text("DIALOGS_OSK_LABELS_LABEL1_FONTCOLOR"), "");
}

TEST_F(SetAll, SectionLimitsTheChangeToOneScreenNamedByKeyOrPath)
{
    for (const QString &section : QStringList{"Dialog_15", "dialogs_osk"}) {
        const ToolRun run = RunTool({"set-all", skin.skinFile(), "FONTSIZE", "20", "--section", section});
        EXPECT_EQ(run.code, 0) << run.err;
        // The second pass finds 20 already in place and still expects a count of 1, so the tool
        // counts elements written, not elements whose text differs.
        EXPECT_TRUE(run.out.contains("1 FONTSIZE element set to \"20\" in DIALOGS_OSK")) << run.out;
        EXPECT_EQ(text("DIALOGS_OSK_BUTTONS_BUTTON1_FONTSIZE"), "20");
        EXPECT_EQ(text("SCREENS_MAIN_BUTTONS_BUTTON1_FONTSIZE"), "10");
    }
}

TEST_F(SetAll, RefusedNamesValuesAndSectionsLeaveTheSkinAsItWas)
{
    // Taken once for the whole table, which works because no row may change the file.
    const QByteArray before = skin.fileBytes();
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"FONTCOLOR", "#12345"}, "FONTCOLOR value: Invalid Color string"},
        {{"FONTCOLOR", "red"}, "Invalid Color string"},
        {{"FONTSIZE", "12pt"}, "'12pt' is not a valid integer value"},
        {{"FONTSIZE", "0"}, "'0' is not a font size"},
        {{"FONTSTYLE", "BOLD,ITALIC"}, "'BOLD,ITALIC' is none of BOLD, ITALIC, UNDERLINE, STRIKEOUT"},
        {{"FONTSTYLE", "Bold|Heavy"}, "'HEAVY' is none of"},
        {{"FONTNAME", " "}, "is not a font name"},
        {{"FONTNAME", "Sans, Bold"}, "'Sans, Bold' is not a font name"},
        {{"X", "5"}, "'X' cannot be set"},
        {{"SECONDCOLOR", "#000000"}, "'SECONDCOLOR' cannot be set"},
        {{"FONTSIZE", "12", "--section", "SCREENS_NOPE"}, "the skin has no section \"SCREENS_NOPE\""},
        {{"FONTSIZE", "12", "--section", "Screen_99"}, "no section"},
    };
    for (const auto &c : cases) {
        // A row holds only what follows the skin, so a "--section" option comes after the name and
        // value.
        const ToolRun run = RunTool(QStringList{"set-all", skin.skinFile()} + c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err;
        EXPECT_EQ(skin.fileBytes(), before) << c.arguments.join(' ').toStdString();
    }
}

// A suite name of its own, as GoogleTest does not allow TEST and TEST_F to share one.
TEST(SetAllInput, AMissingOrMalformedSkinIsNamedInTheError)
{
    SkinFixture skin;
    const ToolRun missing = RunTool({"set-all", skin.folder() + "nowhere.xml", "FONTSIZE", "9"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.err.contains("nowhere.xml: no such file or folder")) << missing.err;

    QFile file(skin.skinFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<SKIN><SCREENS></SKIN>");
    file.close();
    const ToolRun malformed = RunTool({"set-all", skin.folder(), "FONTSIZE", "9"});
    EXPECT_EQ(malformed.code, 2);
    // The tool was given the folder, yet the error must name the skin.xml inside it.
    EXPECT_TRUE(malformed.err.contains(skin.skinFile() + ", line 1:")) << malformed.err;
    EXPECT_EQ(skin.fileBytes(), QByteArray("<SKIN><SCREENS></SKIN>"));
}
