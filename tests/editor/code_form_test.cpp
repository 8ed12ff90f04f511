/*
 * Drives the complete editor form with small skins and pictures made in temporary folders. Opening
 * a skin builds the widgets of a screen from a working copy of the document; edits change that
 * copy, and the file on disk changes just when a save goes through. The tests therefore check
 * three places separately: the widgets, the working copy and the file. Message boxes and file
 * dialogs are answered from queues that have to be filled before the call that asks, and what was
 * asked or reported is recorded for the checks.
 */
#include "document/element_path.h"
#include "editor/code_form.h"
#include "editor/main_window_layout.h"
#include "fixture_skin.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"
#include "objects/work_area.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Holds one skin with its pictures and one form, but does not open the skin: a test may first
// change the skin or its pictures, or check the form without one. The prompts are declared first
// and so outlive the form.
class CodeFormTest : public ::testing::Test
{
protected:
    CodeFormTest()
        : skin(HomeAndRadioSkin())
    {
        addImages(skin);
    }

    // Takes the skin as an argument so that tests with a second skin can give it the same
    // pictures. The sizes matter, because screens are compared with and bounded by their
    // backgrounds.
    static void addImages(FixtureSkin &target)
    {
        target.addImage("Screens/main_off.png", {800, 480});
        target.addImage("Screens/radio_off.png", {800, 480});
        target.addImage("Screens/menu_off.png", {800, 80});
        target.addImage("Dialogs/exit_off.png", {400, 240});
        target.addImage("Logo.Png", {100, 40});
        target.addImage("phoneicons/headset.png", {24, 24});
        target.addImage("icons/media.png", {32, 32});
    }

    void open()
    {
        // A failed ASSERT returns from this helper alone; the calling test carries on, so later
        // failures may just follow from this one.
        ASSERT_TRUE(form.openSkin(skin.skinFile())) << prompts.messages.join("\n").toStdString();
    }

    // Finds an object of the shown screen by its widget name, null when it is not there. Names are
    // numbered anew on each screen: Button_1 is a button of MAIN on the home screen and YES on the
    // exit dialog, so check the XPath property when the identity matters.
    template <typename T = QWidget>
    T *object(const QString &name) const
    {
        return form.workArea()->findChild<T *>(name);
    }

    // Reads the working copy, so it sees edits that have not been saved.
    QString text(const QString &path) { return ElementText(FindElement(form.TempXML(), path)); }

    // Selects as a user would, with a press and a release at the same place, which must not move
    // the object.
    void select(QWidget *object)
    {
        ASSERT_NE(object, nullptr);
        form.ControlMouseDown(object);
        form.ControlMouseUp(object);
    }

    ScriptedPrompts prompts;
    FixtureSkin skin;
    TCodeForm form;
};

} // namespace

TEST_F(CodeFormTest, OpeningShowsTheHomeScreenWithItsObjects)
{
    EXPECT_EQ(form.windowTitle(), "Fennick Editor V0.601");
    open();
    // The [*] is Qt's placeholder for the modified mark and stays in the stored title whether or
    // not there are edits.
    EXPECT_EQ(form.windowTitle(), "Fennick Editor V0.601 - " + QFileInfo(skin.skinFile()).absoluteFilePath() + "[*]");
    EXPECT_FALSE(form.isWindowModified());
    EXPECT_EQ(form.shownScreenKey(), "Screen_0");
    EXPECT_EQ(form.shownSectionPath(), "SCREENS_MAIN");
    EXPECT_EQ(form.backgroundImage().size(), QSize(800, 480));

    const struct
    {
        const char *name;
        const char *path;
        QRect geometry;
    } objects[] = {
        {"Logo_0", "SCREENS_MAIN_LOGO", {10, 10, 100, 40}},
        {"Button_1", "SCREENS_MAIN_BUTTONS_BUTTON1", {100, 100, 120, 50}},
        {"Button_2", "SCREENS_MAIN_BUTTONS_BUTTON2", {300, 100, 120, 50}},
        {"Label_1_Label", "SCREENS_MAIN_LABELS_MAINTITLE", {300, 20, 200, 30}},
        {"Icon_0", "SCREENS_MAIN_PICTUREBOXES_PICTURE1", {700, 10, 24, 24}},
        {"Menu_1", "SCREENS_MAIN_MENU", {0, 400, 800, 80}},
    };
    for (const auto &o : objects) {
        QWidget *widget = object(o.name);
        ASSERT_NE(widget, nullptr) << o.name;
        EXPECT_EQ(widget->geometry(), o.geometry) << o.name;
        EXPECT_EQ(widget->property("XPath").toString(), o.path) << o.name;
    }
    EXPECT_EQ(object<TCSButton>("Button_1")->buttonText(), "PLAYLIST");
    EXPECT_EQ(object<TCSButton>("Button_2")->buttonText(), "MUSIC");
    EXPECT_EQ(object<TCSLabel2>("Label_1_Label")->labelText(), "FENNICK V0.60");
    EXPECT_TRUE(object<TCSIcon>("Logo_0")->hasPicture());
    EXPECT_TRUE(object<TCSButton>("Button_1")->Icon1->hasPicture());
    EXPECT_FALSE(object<TCSButton>("Button_2")->Icon1->hasPicture());
    // Nothing is selected until the user presses an object.
    EXPECT_EQ(form.state().currentObject, nullptr);
    EXPECT_EQ(form.state().mainMenuStrip, object("Menu_1"));
    // Picture boxes are on the work area, as Icon_0 above shows, but their paths are kept out of
    // this list.
    EXPECT_FALSE(form.state().screenObjectPaths.join(',').contains("PICTUREBOXES"));
    // The menu strip's own buttons are not objects of the screen.
    EXPECT_EQ(object<TCSMenu>("Menu_1")->buttons().size(), 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(CodeFormTest, ArrowKeysMoveTheSelectedObjectWithinTheImage)
{
    open();
    const struct
    {
        int startX, startY;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Where the object must end after one key. Button_1 is 120 x 50 on an 800 x 480
        // background, so x may reach 680 and y 430: from 677 a Shift step of 5 would give 682 and
        // is held at 680.
        int x, y;
    } cases[] = {
        {100, 100, Qt::Key_Right, Qt::NoModifier, 101, 100},
        {100, 100, Qt::Key_Right, Qt::ShiftModifier, 105, 100},
        {677, 100, Qt::Key_Right, Qt::ShiftModifier, 680, 100},
        {100, 2, Qt::Key_Up, Qt::ShiftModifier, 100, 0},
        {2, 100, Qt::Key_Left, Qt::ShiftModifier, 0, 100},
        {100, 428, Qt::Key_Down, Qt::ShiftModifier, 100, 430},
    };
    auto *button = object<TCSButton>("Button_1");
    select(button);
    for (const auto &c : cases) {
        button->move(c.startX, c.startY);
        // Stores the start position in the element as well; otherwise the widget and the document
        // would disagree before the key is sent.
        button->WriteToElement();
        QTest::keyClick(&form, c.key, c.modifiers);
        EXPECT_EQ(button->pos(), QPoint(c.x, c.y)) << c.startX << "," << c.startY << " key " << c.key;
        EXPECT_EQ(text("SCREENS_MAIN_BUTTONS_BUTTON1_X"), QString::number(c.x));
        EXPECT_EQ(text("SCREENS_MAIN_BUTTONS_BUTTON1_Y"), QString::number(c.y));
    }
}

TEST_F(CodeFormTest, PicturesMoveWithTheArrowKeysAndWriteTheElementsTheyRead)
{
    open();
    select(object("Icon_0"));
    QTest::keyClick(&form, Qt::Key_Left);
    // Only X is written for a picture: ICONX keeps its 700, and the next check makes sure that no
    // ICONWIDTH is created along the way.
    EXPECT_EQ(text("SCREENS_MAIN_PICTUREBOXES_PICTURE1_X"), "699");
    EXPECT_EQ(text("SCREENS_MAIN_PICTUREBOXES_PICTURE1_ICONX"), "700");
    EXPECT_FALSE(FindElement(form.TempXML(), "SCREENS_MAIN_PICTUREBOXES_PICTURE1").child("ICONWIDTH"));
    select(object("Logo_0"));
    QTest::keyClick(&form, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(text("SCREENS_MAIN_LOGO_Y"), "15");

    // Leaving the screen and coming back rebuilds the widgets from the working copy, which shows
    // that the moves were stored there.
    form.SaveState("Screen_8");
    form.SaveState("Screen_0");
    EXPECT_EQ(object("Icon_0")->pos(), QPoint(699, 10));
    EXPECT_EQ(object("Logo_0")->pos(), QPoint(10, 15));
}

TEST_F(CodeFormTest, KeysWithNothingSelectedAreDiscarded)
{
    open();
    form.SaveState("Screen_0");
    ASSERT_EQ(form.state().currentObject, nullptr);
    const QByteArray before = form.TempXML().toBytes();
    QTest::keyClick(&form, Qt::Key_Right);
    EXPECT_EQ(form.TempXML().toBytes(), before);
}

TEST_F(CodeFormTest, ADragWritesTheButtonOnRelease)
{
    open();
    auto *button = object<TCSButton>("Button_2");
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(25, 15));
    // The cursor goes from (5, 5) to (25, 15), a way of 20 and 10, so the button moves from 300,
    // 100 to 320, 110.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(25, 15));
    EXPECT_EQ(form.state().currentObject, button);
    EXPECT_EQ(text("SCREENS_MAIN_BUTTONS_BUTTON2_X"), "320");
    EXPECT_EQ(text("SCREENS_MAIN_BUTTONS_BUTTON2_Y"), "110");
}

TEST_F(CodeFormTest, SaveWritesTheWorkingCopyAndSaveAsMovesTheCaption)
{
    open();
    select(object("Button_1"));
    QTest::keyClick(&form, Qt::Key_Right);
    EXPECT_TRUE(form.hasUnsavedEdits());
    ASSERT_TRUE(form.Save1Click());
    EXPECT_FALSE(form.hasUnsavedEdits());
    // Read from the file, unlike the checks on the working copy, so the save itself is tested.
    EXPECT_TRUE(skin.skinText().contains("<X>101</X>"));

    QTemporaryDir other;
    const QString copy = other.filePath("skin.xml");
    // The answer to the file dialog, queued before the call that opens it.
    prompts.fileNames.push_back(copy);
    form.SaveAs1Click();
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(form.windowTitle().endsWith(copy + "[*]"));
    // Saving elsewhere moves the caption but not the folder the pictures come from. The new folder
    // received no pictures, so following it would lose the logo when the screen is rebuilt below.
    EXPECT_EQ(form.state().currentSkinFolder, QFileInfo(skin.skinFile()).absolutePath() + "/");
    form.SaveState("Screen_0");
    EXPECT_TRUE(object<TCSIcon>("Logo_0")->hasPicture());
}

TEST_F(CodeFormTest, AFailedSaveReportsAndKeepsTheWindowOpenOnExit)
{
    open();
    select(object("Button_1"));
    QTest::keyClick(&form, Qt::Key_Right);
    // With its folder gone the skin cannot be written, which makes the save fail.
    QDir(skin.folder()).removeRecursively();
    EXPECT_FALSE(form.Save1Click());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("skin.xml"));

    // Yes asks for a save that fails again, so close() has to return false and keep the edits in
    // the window. No gives them up and lets it close.
    prompts.answers.push_back(QMessageBox::Yes);
    form.show();
    EXPECT_FALSE(form.close());
    EXPECT_EQ(prompts.questions.last(), "Torvane Exiting...Would you Like to save your work?");
    prompts.answers.push_back(QMessageBox::No);
    EXPECT_TRUE(form.close());
}

TEST_F(CodeFormTest, ExitAsksOnlyWithASkinOpen)
{
    form.show();
    // Without a skin there is nothing to save, so no question may be asked; the same form is then
    // used again with one open.
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(prompts.questions.isEmpty());
    open();
    form.show();
    prompts.answers.push_back(QMessageBox::No);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(prompts.questions.size(), 1);
}

TEST_F(CodeFormTest, ASkinThatCannotBeParsedLeavesEverythingAsItWas)
{
    open();
    select(object("Button_1"));
    QTest::keyClick(&form, Qt::Key_Right);
    form.SaveState("Screen_8");
    // Recorded after an edit and a switch of screen, so the failed open must preserve an unsaved
    // change and the screen on show, not merely a freshly opened state.
    const QByteArray working = form.TempXML().toBytes();
    const QString caption = form.windowTitle();
    const EditorState before = form.state();

    FixtureSkin broken("<SKIN>\n<SCREENS>\n<MAIN></MAN>\n</SCREENS>\n</SKIN>\n");
    prompts.answers.push_back(QMessageBox::No); // do not save the edits first
    EXPECT_FALSE(form.openSkin(broken.skinFile()));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(broken.skinFile()));
    EXPECT_TRUE(prompts.messages[0].contains("line 3"));
    EXPECT_EQ(form.TempXML().toBytes(), working);
    EXPECT_EQ(form.windowTitle(), caption);
    EXPECT_EQ(form.state().currentSkinFile, before.currentSkinFile);
    EXPECT_EQ(form.state().currentSkinFolder, before.currentSkinFolder);
    EXPECT_EQ(form.shownScreenKey(), "Screen_8");
    EXPECT_NE(object("Button_1"), nullptr);
}

TEST_F(CodeFormTest, OpeningAnotherSkinAsksToSaveUnsavedEdits)
{
    const struct
    {
        QMessageBox::StandardButton answer;
        // Both what openSkin returns and whether the second skin becomes the current one.
        bool opened;
        // Whether the edit reaches the first skin's file; only Yes writes it.
        bool saved;
    } cases[] = {
        {QMessageBox::Cancel, false, false},
        {QMessageBox::No, true, false},
        {QMessageBox::Yes, true, true},
    };
    for (const auto &c : cases) {
        FixtureSkin first(HomeAndRadioSkin()), second(HomeAndRadioSkin());
        addImages(first);
        TCodeForm editor;
        ASSERT_TRUE(editor.openSkin(first.skinFile()));
        // Goes to the second skin and back before any edit, so that the single question counted
        // below comes from the edit alone.
        ASSERT_TRUE(editor.openSkin(second.skinFile())); // no edits: no question
        EXPECT_TRUE(prompts.questions.isEmpty());
        ASSERT_TRUE(editor.openSkin(first.skinFile()));
        editor.ControlMouseDown(editor.workArea()->findChild<QWidget *>("Button_1"));
        QTest::keyClick(&editor, Qt::Key_Right);

        prompts.answers.push_back(c.answer);
        EXPECT_EQ(editor.openSkin(second.skinFile()), c.opened);
        EXPECT_EQ(prompts.questions.size(), 1);
        EXPECT_EQ(editor.state().currentSkinFile == QFileInfo(second.skinFile()).absoluteFilePath(), c.opened);
        EXPECT_EQ(first.skinText().contains("<X>101</X>"), c.saved);
        // The prompts are shared by the rows, so the count has to start again from zero.
        prompts.questions.clear();
    }
}

TEST_F(CodeFormTest, ReopeningTheOpenSkinKeepsItsUnsavedEdits)
{
    open();
    select(object("Button_1"));
    QTest::keyClick(&form, Qt::Key_Right);
    // Opening the file that is already open must not load it again, which would replace the 101 by
    // the 100 on disk.
    open();
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(text("SCREENS_MAIN_BUTTONS_BUTTON1_X"), "101");
    EXPECT_EQ(object("Button_1")->x(), 101);
}

TEST_F(CodeFormTest, TheSizeCheckAsksOnceAndFixesOnlyOnYes)
{
    open();
    // The stored width is 0800 and the picture is 800 pixels wide. The numbers are equal but the
    // text is not, and that is enough for the question.
    prompts.answers.push_back(QMessageBox::No);
    form.SaveState("Screen_8");
    EXPECT_EQ(prompts.questions, QStringList({"Image Width is out of sync with XML Would you like me to Fix the XML?"}));
    EXPECT_EQ(text("SCREENS_RADIO_WIDTH"), "0800");
    EXPECT_EQ(form.state().currentObject, nullptr);
    form.SaveState("Screen_8");
    EXPECT_EQ(prompts.questions.size(), 1) << "asked once while the skin is open";

    // A new form opens the skin with no memory of the earlier answer, so the question comes a
    // second time and Yes rewrites the width as 800.
    TCodeForm other;
    ASSERT_TRUE(other.openSkin(skin.skinFile()));
    prompts.answers.push_back(QMessageBox::Yes);
    other.SaveState("Screen_8");
    EXPECT_EQ(ElementText(FindElement(other.TempXML(), "SCREENS_RADIO_WIDTH")), "800");
    EXPECT_EQ(ElementText(FindElement(other.TempXML(), "SCREENS_RADIO_HEIGHT")), "480");
    EXPECT_EQ(prompts.questions.size(), 2);
}

TEST_F(CodeFormTest, DialogsShowTheirObjectsWithoutALogo)
{
    open();
    form.SaveState("Dialog_4");
    EXPECT_EQ(form.backgroundImage().size(), QSize(400, 240));
    // The dialog takes over the work area, so the home screen's logo and menu strip must be gone;
    // a null result is the wanted one here.
    EXPECT_EQ(object("Logo_0"), nullptr);
    EXPECT_EQ(object("Menu_1"), nullptr);
    ASSERT_NE(object("Button_1"), nullptr);
    EXPECT_EQ(object("Button_1")->property("XPath").toString(), "DIALOGS_EXIT_BUTTONS_YES");
}

TEST_F(CodeFormTest, TemplatesCarryASectionToAnotherSkin)
{
    open();
    form.SaveState("Screen_8");
    object("Button_1")->move(40, 50);
    // Moving the widget alone does not touch the document. This writes the new position to the
    // working copy, from which the template is exported.
    form.ApplyObjectEdit(object<TCSPanel>("Button_1"));
    QTemporaryDir templates;
    const QString file = templates.filePath("radio.xlt");
    prompts.fileNames.push_back(file);
    form.ExportClick();
    ASSERT_TRUE(QFile::exists(file));

    FixtureSkin other(HomeAndRadioSkin());
    addImages(other);
    TCodeForm target;
    ASSERT_TRUE(target.openSkin(other.skinFile()));
    prompts.fileNames.push_back(file);
    // The target shows the home screen while the template holds the radio section, so the import
    // has to find its section from the template and not from the screen on show.
    target.ImportClick();
    EXPECT_EQ(ElementText(FindElement(target.TempXML(), "SCREENS_RADIO_BUTTONS_PRESET1_X")), "40");
    // The screen on show is rebuilt from the changed document.
    EXPECT_EQ(target.shownScreenKey(), "Screen_0");
    EXPECT_TRUE(prompts.messages.isEmpty());

    QFile bad(templates.filePath("bad.xlt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // This template is refused with one message, and the working copy must stay as it was.
    bad.write("\r\n<RADIO/>\r\n");
    bad.close();
    const QByteArray before = target.TempXML().toBytes();
    prompts.fileNames.push_back(bad.fileName());
    target.ImportClick();
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(target.TempXML().toBytes(), before);
}

TEST_F(CodeFormTest, AMalformedValueStopsTheLoadWithTheFormatMessage)
{
    QByteArray xml = HomeAndRadioSkin();
    // Puts a good PRESET0 before PRESET1 and gives the latter an X with the letter O in place of a
    // zero. The good one is built first, so it shows what remains when the load stops.
    xml.replace("<PRESET1><X>20</X>", "<PRESET0><X>5</X><Y>5</Y><WIDTH>9</WIDTH><HEIGHT>9</HEIGHT></PRESET0>"
                                      "<PRESET1><X>2O</X>");
    FixtureSkin broken(xml);
    addImages(broken);
    // The skin still opens, because the bad value is on the radio screen and is not read until
    // that screen is shown.
    ASSERT_TRUE(form.openSkin(broken.skinFile()));
    form.SaveState("Screen_8");
    EXPECT_EQ(prompts.messages, QStringList({"SCREENS_RADIO_BUTTONS_PRESET1: '2O' is not a valid integer value"}));
    // What was built before the bad value stays on the work area.
    ASSERT_NE(object("Button_1"), nullptr);
    EXPECT_EQ(object("Button_1")->property("XPath").toString(), "SCREENS_RADIO_BUTTONS_PRESET0");
}

TEST_F(CodeFormTest, NothingIsSelectedAfterAnythingButAPress)
{
    // Goes through the ways a screen gets built: opening, switching, reloading and importing. None
    // may leave an object selected, or the next arrow key would move something the user never
    // pressed.
    open();
    EXPECT_EQ(form.state().currentObject, nullptr);
    const QByteArray before = form.TempXML().toBytes();
    QTest::keyClick(&form, Qt::Key_Right);
    EXPECT_EQ(form.TempXML().toBytes(), before);

    select(object("Button_1"));
    form.SaveState("Screen_8");
    EXPECT_EQ(form.state().currentObject, nullptr);
    select(object("Button_1"));
    form.ReloadScreen();
    EXPECT_EQ(form.state().currentObject, nullptr);

    select(object("Button_1"));
    QTemporaryDir templates;
    const QString file = templates.filePath("radio.xlt");
    prompts.fileNames.push_back(file);
    form.ExportClick();
    // The same file is queued for the export and then for the import, so the section replaces
    // itself and the screen is rebuilt.
    prompts.fileNames.push_back(file);
    form.ImportClick();
    EXPECT_EQ(form.state().currentObject, nullptr);
    const QByteArray imported = form.TempXML().toBytes();
    QTest::keyClick(&form, Qt::Key_Down);
    EXPECT_EQ(form.TempXML().toBytes(), imported);
}

// A button whose elements are empty or only partly there opens, shows and
// takes a click without a byte of the skin changing.
TEST(CodeFormEmptyElements, OpeningAndClickingChangeNothing)
{
    ScriptedPrompts prompts;
    // Leaves X and TEXT empty and has no more font elements than FONTNAME. Filling in defaults for
    // any of them would show as a change of bytes.
    FixtureSkin skin(HomeAndRadioSkin().replace("<BUTTON1><X>100</X><Y>100</Y>",
                                                "<BUTTON1><FONTNAME>Tahoma</FONTNAME><TEXT/><X/><Y>100</Y>"));
    TCodeForm form;
    ASSERT_TRUE(form.openSkin(skin.skinFile()));
    auto *button = form.workArea()->findChild<TCSButton *>("Button_1");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));
    // Runs queued work first, so that a write put off until after the click would be caught too.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.TempXML().toBytes(), skin.skinText());
    EXPECT_FALSE(form.isWindowModified());
}

// The hidden menu strip builds its buttons when first shown; reading them,
// even one that mentions a property it does not hold, changes nothing.
TEST(CodeFormMenuStrip, AHiddenStripReadsItsButtonsWhenShown)
{
    ScriptedPrompts prompts;
    // The comment names a property the button does not have, so a plain text search for FONTNAME
    // would find it although there is no such element.
    FixtureSkin skin(HomeAndRadioSkin().replace("<HEIGHT>70</HEIGHT></BUTTON1>",
                                                "<HEIGHT>70</HEIGHT><!--FONTNAME--></BUTTON1>"));
    TCodeForm form;
    // Shown first because Qt sends a child its show event only when its parents are visible;
    // without it the later show() would not trigger the building.
    form.show();
    ASSERT_TRUE(form.openSkin(skin.skinFile()));
    auto *strip = form.workArea()->findChild<TCSMenu *>("Menu_1");
    ASSERT_NE(strip, nullptr);
    // Asks whether the strip would be visible if the work area were, which keeps its own hidden
    // state apart from that of the window.
    EXPECT_FALSE(strip->isVisibleTo(form.workArea()));
    EXPECT_TRUE(strip->findChildren<TCSButton *>().isEmpty());
    EXPECT_EQ(form.TempXML().toBytes(), skin.skinText());
    EXPECT_FALSE(form.isWindowModified());

    strip->show();
    EXPECT_EQ(strip->findChildren<TCSButton *>().size(), 1);
    EXPECT_EQ(form.TempXML().toBytes(), skin.skinText());
    EXPECT_FALSE(form.isWindowModified());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(CodeFormTest, ArrowKeysKeepAMenuButtonInItsStrip)
{
    open();
    auto *strip = object<TCSMenu>("Menu_1");
    ASSERT_NE(strip, nullptr);
    TCSButton *button = strip->buttons().constFirst();
    select(button);
    // 150 Shift steps of 5 are 750 pixels each way, more than the strip allows, so the button must
    // end against its limits. The strip is 800 x 80 and the button ends at 700, 10, which is
    // inside the strip's own coordinates and not those of the screen.
    for (int i = 0; i < 150; ++i) {
        QTest::keyClick(&form, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&form, Qt::Key_Right, Qt::ShiftModifier);
    }
    EXPECT_EQ(button->pos(), QPoint(700, 10));
    EXPECT_EQ(text("SCREENS_MAIN_MENU_BUTTONS_BUTTON1_X"), "700");
    EXPECT_EQ(text("SCREENS_MAIN_MENU_BUTTONS_BUTTON1_Y"), "10");
}

TEST(CodeFormMissingImage, AMissingBackgroundChangesNoSizeAndBoundsTheObjectsByTheStoredSize)
{
    const struct
    {
        const char *what;
        const char *screen;
        const char *image;   // the background that is missing or broken
        bool broken;         // present but not a picture
        const char *button;
        // Follows from the bounds less the button's size: on the home screen the stored 800 x 480
        // and a button of 120 x 50 give 680 and 430.
        QPoint farCorner;    // where Down and Right end
    } cases[] = {
        {"home screen, image missing", "Screen_0", "Screens/main_off.png", false, "Button_1", {680, 430}},
        {"home screen, image broken", "Screen_0", "Screens/main_off.png", true, "Button_1", {680, 430}},
        {"dialog with a stored size", "Dialog_4", "Dialogs/exit_off.png", false, "Button_1", {320, 200}},
        {"screen without a stored size", "Screen_8", "Screens/radio_off.png", false, "Button_1", {740, 440}},
    };
    for (const auto &c : cases) {
        ScriptedPrompts prompts;
        QByteArray xml = HomeAndRadioSkin();
        // Takes the stored size out of the radio section, so its row has neither a picture nor
        // stored values to go by.
        xml.replace("      <WIDTH>0800</WIDTH>\n      <HEIGHT>480</HEIGHT>\n", "");
        FixtureSkin skin(xml);
        // Creates the backgrounds other than the row's own. A broken one is created as well and
        // then overwritten with text, so the file exists but cannot be read as a picture.
        for (const char *image : {"Screens/main_off.png", "Screens/radio_off.png", "Dialogs/exit_off.png"})
            if (QLatin1String(image) != QLatin1String(c.image) || c.broken)
                skin.addImage(image, QString::fromLatin1(image).contains("exit") ? QSize(400, 240) : QSize(800, 480));
        if (c.broken) {
            QFile file(skin.folder() + "/" + c.image);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        TCodeForm form;
        ASSERT_TRUE(form.openSkin(skin.skinFile())) << c.what;
        form.SaveState(c.screen);
        // With no usable picture there is no size to compare with the stored one, so the question
        // must not come up and nothing may be written.
        EXPECT_TRUE(prompts.questions.isEmpty()) << c.what << ": " << prompts.questions.join('|').toStdString();
        EXPECT_FALSE(form.hasUnsavedEdits()) << c.what;
        EXPECT_GE(form.workArea()->width(), c.farCorner.x()) << c.what;
        EXPECT_GE(form.workArea()->height(), c.farCorner.y()) << c.what;

        auto *button = form.workArea()->findChild<TCSButton *>(c.button);
        ASSERT_NE(button, nullptr) << c.what;
        form.ControlMouseDown(button);
        form.ControlMouseUp(button);
        // 200 Shift steps of 5 are 1000 pixels, enough to cross the screen in both directions. The
        // way back up and left then checks the limit at zero.
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(&form, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(&form, Qt::Key_Right, Qt::ShiftModifier);
        }
        EXPECT_EQ(button->pos(), c.farCorner) << c.what;
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(&form, Qt::Key_Up, Qt::ShiftModifier);
            QTest::keyClick(&form, Qt::Key_Left, Qt::ShiftModifier);
        }
        EXPECT_EQ(button->pos(), QPoint(0, 0)) << c.what;
        EXPECT_TRUE(prompts.messages.isEmpty()) << c.what;
    }
}

TEST(CodeFormRouteAreas, OnlyAnElementHoldingTheRouteValuesIsARouteAreaAndADragWritesThem)
{
    // One element holds two rectangles, the map's and the turn list's, beside its own X and Y. The
    // map's height is left empty and is read as 0, which the geometry check below expects.
    FixtureSkin skin("<SKIN><SCREENS><MAIN><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT></MAIN>\n"
                     "<GPS><MAINGPS><SECONDARY><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT><BUTTONS><SET1>\n"
                     "<SECONDARY1><X>10</X><Y>40</Y><WIDTH>780</WIDTH><HEIGHT>210</HEIGHT>"
                     "<TURNBYTURNMAPX>10</TURNBYTURNMAPX><TURNBYTURNMAPY>40</TURNBYTURNMAPY>"
                     "<TURNBYTURNMAPWIDTH>480</TURNBYTURNMAPWIDTH><TURNBYTURNMAPHEIGHT></TURNBYTURNMAPHEIGHT>"
                     "<TURNBYTURNLISTVIEWX>500</TURNBYTURNLISTVIEWX><TURNBYTURNLISTVIEWY>40</TURNBYTURNLISTVIEWY>"
                     "<TURNBYTURNLISTVIEWWIDTH>290</TURNBYTURNLISTVIEWWIDTH>"
                     "<TURNBYTURNLISTVIEWHEIGHT>210</TURNBYTURNLISTVIEWHEIGHT></SECONDARY1>\n"
                     "</SET1></BUTTONS></SECONDARY></MAINGPS></GPS></SCREENS></SKIN>\n");
    skin.addImage("Screens/main_off.png", {800, 480});
    skin.addImage("Screens/fullgps_off_secondary_turn.png", {800, 480});
    ScriptedPrompts prompts;
    TCodeForm form;
    ASSERT_TRUE(form.openSkin(skin.skinFile()));
    const QByteArray before = form.TempXML().toBytes();
    form.SaveState("Screen_18");
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
    EXPECT_EQ(form.TempXML().toBytes(), before);

    QStringList areas;
    TCSButton *list = nullptr;
    for (QWidget *object : form.workArea()->objects()) {
        auto *button = qobject_cast<TCSButton *>(object);
        // Both areas are buttons; the null check guards the member reads that follow.
        ASSERT_NE(button, nullptr);
        // Two widgets share one path, so Hint tells them apart: it is the prefix of the element
        // names each one reads and writes.
        areas << button->objectName() + "=" + button->Hint + "@" + button->XPath;
        if (button->Hint == "TURNBYTURNLISTVIEW")
            list = button;
    }
    const QString path = "SCREENS_GPS_MAINGPS_SECONDARY_BUTTONS_SET1_SECONDARY1";
    EXPECT_EQ(areas, QStringList({"Button_1=TURNBYTURNMAP@" + path, "Button_2=TURNBYTURNLISTVIEW@" + path}));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->geometry(), QRect(500, 40, 290, 210));
    EXPECT_EQ(form.workArea()->findChild<TCSButton *>("Button_1")->geometry(), QRect(10, 40, 480, 0));

    // Dragging the turn list writes its four values back, and nothing else.
    QTest::mousePress(list, Qt::LeftButton, {}, QPoint(5, 5));
    // The way is 5 and 7 pixels, so the list goes from 500, 40 to 505, 47.
    QTest::mouseMove(list, QPoint(10, 12));
    QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(10, 12));
    EXPECT_EQ(list->pos(), QPoint(505, 47));
    const pugi::xml_node element = FindElement(form.TempXML(), path);
    EXPECT_EQ(ElementText(element.child("TURNBYTURNLISTVIEWX")), "505");
    EXPECT_EQ(ElementText(element.child("TURNBYTURNLISTVIEWY")), "47");
    EXPECT_EQ(ElementText(element.child("TURNBYTURNLISTVIEWWIDTH")), "290");
    EXPECT_EQ(ElementText(element.child("TURNBYTURNLISTVIEWHEIGHT")), "210");
    // The element's own X belongs to neither area and must keep its 10, and no XOFFSET may be
    // added.
    EXPECT_EQ(ElementText(element.child("X")), "10");
    EXPECT_FALSE(element.child("XOFFSET"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(CodeFormTest, ALargerScreenGrowsTheWorkAreaWithTheWindow)
{
    // Replaces the 800 x 480 picture from the constructor, so it has to come before the skin is
    // opened.
    skin.addImage("Screens/radio_off.png", {1000, 600});
    open();
    form.SaveState("Screen_8");
    EXPECT_GE(form.workArea()->width(), 1000);
    EXPECT_GE(form.workArea()->height(), 600);
    EXPECT_GE(form.windowLayout().clientSize().width(), 1000);
    EXPECT_GE(form.windowLayout().clientSize().height(), 600);
}

TEST_F(CodeFormTest, ASkinOpensAt100OrAtFitAndAgainAtTheZoomItWasLeftAt)
{
    open();
    EXPECT_EQ(form.zoom(), 100) << "800 x 480 fits the desktop";

    FixtureSkin large(HomeAndRadioSkin());
    addImages(large);
    large.addImage("Screens/main_off.png", {3000, 1800});
    ASSERT_TRUE(form.openSkin(large.skinFile()));
    // At 100 % the 3000 pixels are wider than 2560; the next level down gives 1500 x 900, which
    // fits.
    EXPECT_EQ(form.zoom(), 50) << "the largest level at which 3000 x 1800 fits a 2560 x 1600 desktop";
    EXPECT_EQ(form.zoom(), form.fittingZoom());

    // Set while the large skin is open. The first skin must come back at its own 100, and the
    // large one at 200 instead of its fitting 50, so the zoom is remembered for each skin
    // separately.
    form.setZoom(200);
    open();
    EXPECT_EQ(form.zoom(), 100);
    ASSERT_TRUE(form.openSkin(large.skinFile()));
    EXPECT_EQ(form.zoom(), 200) << "the zoom the skin was left at in this session";
}
