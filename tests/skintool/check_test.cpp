/*
 * Runs the check command on fixture skins and compares its exit code and output: 0 for a skin
 * without problems, 1 when problems are listed, 2 when the skin cannot be read. The table test
 * damages a fresh skin in one way per case and expects exactly one problem line, while the JSON
 * test puts several problems into one skin and compares them in order. Changes made with set()
 * live in the fixture's document, so write() has to follow them before the tool runs, whereas
 * image files are changed directly on disk.
 */
#include "skin_fixture.h"

#include "qt_printers.h"

#include "document/element_path.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Moves and sizes the exit dialog's button through four text values in the document. Nothing is
// checked here, so a caller can place the button partly or wholly outside the image; it must call
// write() afterwards for the tool to see it.
void PlaceExitButton(SkinFixture &skin, int x, int y, int width, int height)
{
    const QString button = QStringLiteral("DIALOGS_EXIT_BUTTONS_YES_");
    skin.set(button + "X", QString::number(x));
    skin.set(button + "Y", QString::number(y));
    skin.set(button + "WIDTH", QString::number(width));
    skin.set(button + "HEIGHT", QString::number(height));
}

} // namespace

TEST(Check, ACleanSkinGetsOneSummaryLine)
{
    SkinFixture skin;
    const ToolRun run = RunTool({"check", skin.folder()});
    EXPECT_EQ(run.code, 0) << run.out.toStdString();
    // The tool was given the folder, yet the summary names the skin file inside it.
    EXPECT_EQ(run.out, skin.skinFile() + ": no problems found\n");
}

TEST(Check, ReportsEachProblemOnItsOwnLineAndNeverWritesTheSkin)
{
    // Each row pairs one kind of damage with the one line it must produce. Widths are compared as
    // text, so "080" is reported against an image 80 pixels wide. For the 80x48 image, a button at
    // x 70 with width 30 ends at 100 and reaches past the edge, while one at y 60 starts below 48
    // and lies outside altogether.
    const struct
    {
        const char *what;
        std::function<void(SkinFixture &)> breakSkin;
        const char *line;
    } cases[] = {
        {"missing background", [](SkinFixture &s) { QFile::remove(s.folder() + "Screens/radio_off.png"); },
         "Screens\\radio_off.png: missing (normal image of Screen_8 \"Radio\")"},
        {"missing pressed image", [](SkinFixture &s) { QFile::remove(s.folder() + "Dialogs/osk_down.png"); },
         "Dialogs\\osk_down.png: missing (pressed image of Dialog_15 \"OSK (Keyboard)\")"},
        {"missing menu image", [](SkinFixture &s) { QFile::remove(s.folder() + "Screens/menu_off.png"); },
         "Screens\\menu_off.png: missing (normal image of the menu strip)"},
        {"other letter case",
         [](SkinFixture &s) { QFile::rename(s.folder() + "Dialogs/exit_off.png", s.folder() + "Dialogs/Exit_Off.PNG"); },
         "Dialogs\\exit_off.png: found only as Dialogs/Exit_Off.PNG (normal image of Dialog_4 \"Exit Dialog\")"},
        {"logo in another case", [](SkinFixture &s) { s.writeImage("logo.png"); },
         "Logo.Png: found only as logo.png (logo)"},
        {"width in another spelling", [](SkinFixture &s) { s.set("SCREENS_RADIO_WIDTH", "080"); },
         "SCREENS_RADIO_WIDTH is \"080\" but Screens\\radio_off.png is 80 pixels wide (Screen_8 \"Radio\")"},
        {"image of another height", [](SkinFixture &s) { s.writeImage("Dialogs/exit_off.png", {80, 50}); },
         "DIALOGS_EXIT_HEIGHT is \"48\" but Dialogs\\exit_off.png is 50 pixels high (Dialog_4 \"Exit Dialog\")"},
        {"missing section", [](SkinFixture &s) {
             // Removing the child through this local variable changes the fixture's own document,
             // so the write() in the loop saves the skin without the section.
             auto root = s.document().root();
             root.remove_child("EXTERNALAPPS");
         },
         "EXTERNALAPPS: the section is missing or empty (Screen_23 \"External Apps - Half\")"},
        {"malformed integer", [](SkinFixture &s) { s.set("SCREENS_MAIN_BUTTONS_BUTTON1_X", "1O"); },
         "SCREENS_MAIN_BUTTONS_BUTTON1_X: '1O' is not a valid integer value"},
        {"malformed boolean", [](SkinFixture &s) { s.set("SCREENS_MAIN_BUTTONS_BUTTON1_ENABLETEXT", "yes"); },
         "SCREENS_MAIN_BUTTONS_BUTTON1_ENABLETEXT: 'yes' is not a valid boolean value"},
        {"malformed colour", [](SkinFixture &s) { s.set("DIALOGS_OSK_LABELS_LABEL2_FONTCOLOR", "#12345"); },
         "DIALOGS_OSK_LABELS_LABEL2_FONTCOLOR: '#12345': Invalid Color string"},
        {"object past the edge", [](SkinFixture &s) { PlaceExitButton(s, 70, 2, 30, 10); },
         "Dialog_4 \"Exit Dialog\": Button_1 (TCSButton, DIALOGS_EXIT_BUTTONS_YES) at 70,2 size 30x10 reaches "
         "past the edge of the 80x48 image"},
        {"object outside", [](SkinFixture &s) { PlaceExitButton(s, 5, 60, 10, 10); },
         "Dialog_4 \"Exit Dialog\": Button_1 (TCSButton, DIALOGS_EXIT_BUTTONS_YES) at 5,60 size 10x10 lies "
         "outside the 80x48 image"},
        {"slider row without spacing", [](SkinFixture &s) {
             // The slider's X goes together with the empty spacing: the expected line says that
             // loading the screen stops, not merely that one value is malformed.
             s.set("SCREENS_MIXERMAIN_SLIDERS_SLIDER1_X", "1");
             // The result is dropped, so the call is here for its effect on the document.
             FindElement(s.document(), "SCREENS_MIXERMAIN_MIXERSPACE");
         },
         "Screen_5 \"Mixer\" stops loading: SCREENS_MIXERMAIN: '' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        // A new skin for each case keeps the damage from adding up, which the expected count of
        // one problem relies on.
        SkinFixture skin;
        c.breakSkin(skin);
        skin.write();
        // Taken after write(), so that a later difference can come only from the tool's run.
        const QByteArray before = skin.fileBytes();
        const ToolRun run = RunTool({"check", skin.skinFile()});
        EXPECT_EQ(run.code, 1) << c.what;
        // The whole output is compared, so a second problem caused by the same damage would fail
        // the case as well.
        EXPECT_EQ(run.out, QString(c.line) + "\n" + skin.skinFile() + ": 1 problem\n") << c.what;
        EXPECT_EQ(skin.fileBytes(), before) << c.what;
    }
}

TEST(Check, JsonGivesEachProblemItsSeverityElementPathAndFile)
{
    SkinFixture skin;
    QFile::remove(skin.folder() + "Screens/radio_off.png");
    QFile::rename(skin.folder() + "Dialogs/exit_off.png", skin.folder() + "Dialogs/Exit_Off.PNG");
    skin.writeImage("logo.png");
    skin.set("SCREENS_MAIN_BUTTONS_BUTTON1_X", "1O");
    skin.set("DIALOGS_OSK_WIDTH", "81");
    skin.set("SCREENS_MIXERMAIN_SLIDERS_SLIDER1_X", "1");
    FindElement(skin.document(), "SCREENS_MIXERMAIN_MIXERSPACE");
    PlaceExitButton(skin, 5, 60, 10, 10);
    skin.write();
    const QString file = skin.skinFile();
    // The rows stand in the order of the tool's output, which is not the order in which the damage
    // was done above; the loop below compares them by index.
    const struct
    {
        const char *severity;
        const char *path; // nullptr: JSON null
        // For a missing image this is the path where it was expected, for one in another letter
        // case the file really found, and for a problem with a value or an object the skin file.
        QString file;
        const char *message;
    } expected[] = {
        {"error", "SCREENS_RADIO", skin.folder() + "Screens/radio_off.png",
         "Screens\\radio_off.png: missing (normal image of Screen_8 \"Radio\")"},
        {"warning", "DIALOGS_EXIT", skin.folder() + "Dialogs/Exit_Off.PNG",
         "Dialogs\\exit_off.png: found only as Dialogs/Exit_Off.PNG (normal image of Dialog_4 \"Exit Dialog\")"},
        {"warning", nullptr, skin.folder() + "logo.png", "Logo.Png: found only as logo.png (logo)"},
        {"error", "SCREENS_MAIN_BUTTONS_BUTTON1_X", file,
         "SCREENS_MAIN_BUTTONS_BUTTON1_X: '1O' is not a valid integer value"},
        {"warning", "DIALOGS_OSK_WIDTH", file,
         "DIALOGS_OSK_WIDTH is \"81\" but Dialogs\\osk_off.png is 80 pixels wide (Dialog_15 \"OSK (Keyboard)\")"},
        {"error", "SCREENS_MIXERMAIN", file, "Screen_5 \"Mixer\" stops loading: SCREENS_MIXERMAIN: '' is not a valid integer value"},
        {"warning", "DIALOGS_EXIT_BUTTONS_YES", file,
         "Dialog_4 \"Exit Dialog\": Button_1 (TCSButton, DIALOGS_EXIT_BUTTONS_YES) at 5,60 size 10x10 lies "
         "outside the 80x48 image"},
    };

    const ToolRun run = RunTool({"check", skin.folder(), "--format", "json"});
    EXPECT_EQ(run.code, 1) << run.err;
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // Has to be fatal: with more lines than rows the loop would read past the end of the table.
    ASSERT_EQ(lines.size(), std::size(expected)) << run.out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each output line is a JSON document of its own, so the lines are parsed one by one; the
        // output as a whole would not parse.
        QJsonParseError error;
        const QJsonObject problem = QJsonDocument::fromJson(lines[i].toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i];
        const auto &e = expected[i];
        // QJsonObject returns its keys sorted, hence the alphabetical order. Comparing the full
        // list also catches an extra or missing key.
        EXPECT_EQ(problem.keys(), QStringList({"file", "message", "path", "severity"})) << lines[i];
        EXPECT_EQ(problem["severity"].toString(), e.severity) << lines[i];
        // A problem that belongs to no element, such as the logo's, must carry an explicit null.
        // An absent key would be undefined, for which isNull() is false.
        if (e.path)
            EXPECT_EQ(problem["path"].toString(), e.path) << lines[i];
        else
            EXPECT_TRUE(problem["path"].isNull()) << lines[i];
        EXPECT_EQ(problem["file"].toString(), e.file) << lines[i];
        EXPECT_EQ(problem["message"].toString(), e.message) << lines[i];
    }

    // Without problems the JSON format prints nothing at all, not even the summary line of the
    // text format.
    SkinFixture clean;
    const ToolRun none = RunTool({"check", clean.folder(), "--format", "json"});
    EXPECT_EQ(none.code, 0);
    EXPECT_TRUE(none.out.isEmpty()) << none.out;
}

TEST(Check, FullSizeRouteGuidanceImagesAreNotComparedWithTheirSection)
{
    SkinFixture skin;
    // At 100x60 this image differs from the 80x48 of the images in the messages above. A wrong
    // height is a problem for the exit dialog's image, but here the exit code must stay 0.
    skin.writeImage("Screens/fullgps_off.png", {100, 60});
    const ToolRun run = RunTool({"check", skin.skinFile()});
    EXPECT_EQ(run.code, 0) << run.out;
}

TEST(Check, AnUnreadableSkinIsAnErrorNotAProblemList)
{
    SkinFixture skin;
    // This folder exists, since the fixture keeps its screen images there, so the failure is about
    // the skin file it lacks. The message goes to the error stream and the normal output stays
    // empty, so a script cannot take it for a list of problems.
    const ToolRun run = RunTool({"check", skin.folder() + "Screens"});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains("the folder holds no skin.xml")) << run.err;
    EXPECT_TRUE(run.out.isEmpty());
}
