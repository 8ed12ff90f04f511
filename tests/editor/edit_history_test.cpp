/*
 * Performs edits on a TCodeForm as a user would, with mouse, keys and menu, and checks the undo
 * stack, the unsaved mark and the menu texts that result. Each gesture is followed by endGesture,
 * which runs the event loop so that the step closes before anything is compared. Documents are
 * compared by their bytes, so undo and redo must restore the exact text and not just equal values.
 * The recent skins list and the menu shortcuts are tested with the same fixture.
 */
#include "document/element_path.h"
#include "editor/code_form.h"
#include "editor/edit_history.h"
#include "editor/recent_skins.h"
#include "fixture_skin.h"
#include "objects/tcs_button.h"
#include "objects/work_area.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The sizes repeat the WIDTH and HEIGHT values in HomeAndRadioSkin, for example 400 by 240 for the
// EXIT dialog.
void addImages(FixtureSkin &skin)
{
    for (const auto &[file, size] : std::initializer_list<std::pair<const char *, QSize>>{
             {"Screens/main_off.png", {800, 480}}, {"Screens/radio_off.png", {800, 480}},
             {"Screens/menu_off.png", {800, 80}}, {"Dialogs/exit_off.png", {400, 240}}, {"Logo.Png", {100, 40}}})
        skin.addImage(file, size);
}

// Compares without the & marks and by prefix, so "Undo" also finds "Undo Move BUTTON2". The first
// match in menu order wins, and nullptr means there is none. The text is taken by value because
// its marks are stripped here.
QAction *menuAction(const TCodeForm &form, QString text)
{
    text.remove('&');
    for (QAction *menu : form.menuBar()->actions())
        for (QAction *item : menu->menu()->actions())
            if (item->text().remove('&').startsWith(text))
                return item;
    return nullptr;
}

// Gives nullptr when the screen shown has no such button.
TCSButton *button(const TCodeForm &form, const char *name)
{
    return form.workArea()->findChild<TCSButton *>(name);
}

// Lets the step of a gesture close, as the event loop does after it.
void endGesture()
{
    QCoreApplication::processEvents();
}

class EditHistoryTest : public ::testing::Test
{
protected:
    // The skin is not opened here but in open(), an ordinary void function in which ASSERT may be
    // used.
    EditHistoryTest()
        : skin(HomeAndRadioSkin())
    {
        addImages(skin);
    }

    void open() { ASSERT_TRUE(form.openSkin(skin.skinFile())) << prompts.messages.join("\n").toStdString(); }
    // The :: is needed, since the member hides the free function of the same name and would
    // otherwise be looked up instead.
    TCSButton *button(const char *name) const { return ::button(form, name); }
    QAction *action(const QString &text) const { return menuAction(form, text); }

    ScriptedPrompts prompts;
    FixtureSkin skin;
    TCodeForm form;
};

} // namespace

// Each row holds a gesture and the text its undo item must then show. A failed ASSERT inside a
// gesture leaves only that lambda, and the checks after it still run.
TEST(EditHistory, EveryGestureUndoesToTheBytesBeforeItAndRedoesToThoseAfter)
{
    ScriptedPrompts prompts;
    const struct
    {
        const char *gesture;
        std::function<void(TCodeForm &, FixtureSkin &)> perform;
        const char *undoText;
    } gestures[] = {
        {"drag", [](TCodeForm &form, FixtureSkin &) {
             // Press at (5, 5) and release at (25, 15), a drag of 20 to the right and 10 down.
             TCSButton *b = button(form, "Button_2");
             QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
             QTest::mouseMove(b, QPoint(25, 15));
             QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(25, 15));
         }, "Undo Move BUTTON2"},
        {"two nudges in a row", [](TCodeForm &form, FixtureSkin &) {
             TCSButton *b = button(form, "Button_1");
             // The key goes to the form, not to the button, so the button must be selected first.
             form.ControlMouseDown(b);
             form.ControlMouseUp(b);
             QTest::keyClick(&form, Qt::Key_Right);
             // Closes the first nudge before the second starts. The stack must still count one
             // step at the end, so the two have to merge.
             endGesture();
             QTest::keyClick(&form, Qt::Key_Down);
         }, "Undo Move BUTTON1"},
        {"template import", [&prompts](TCodeForm &form, FixtureSkin &skin) {
             const QString file = skin.folder() + "/main.xlt";
             QFile xlt(file);
             ASSERT_TRUE(xlt.open(QIODevice::WriteOnly));
             // The first line names the place in the document, and the element that replaces it
             // follows.
             xlt.write("SCREENS_MAIN\r\n<MAIN><WIDTH>800</WIDTH><HEIGHT>480</HEIGHT></MAIN>\r\n");
             xlt.close();
             // Queued before the import, which takes it as the file the user picked.
             prompts.fileNames.push_back(file);
             form.ImportClick();
         }, "Undo Replace MAIN"},
    };
    // A new folder and form for every gesture, so the stack starts empty and a count of 1 can only
    // come from this gesture.
    for (const auto &gesture : gestures) {
        FixtureSkin skin(HomeAndRadioSkin());
        addImages(skin);
        TCodeForm form;
        ASSERT_TRUE(form.openSkin(skin.skinFile())) << prompts.messages.join("\n").toStdString();
        const QByteArray opened = form.TempXML().toBytes();
        ASSERT_FALSE(form.isWindowModified()) << gesture.gesture;
        gesture.perform(form, skin);
        endGesture();
        const QByteArray edited = form.TempXML().toBytes();
        ASSERT_NE(edited, opened) << gesture.gesture;
        EXPECT_TRUE(form.isWindowModified()) << gesture.gesture;
        QAction *undo = menuAction(form, "Undo");
        ASSERT_TRUE(undo && undo->isEnabled()) << gesture.gesture;
        EXPECT_EQ(undo->text().remove('&'), gesture.undoText);
        EXPECT_EQ(form.history().stack().count(), 1) << gesture.gesture;

        undo->trigger();
        EXPECT_EQ(QString::fromUtf8(form.TempXML().toBytes()), QString::fromUtf8(opened)) << gesture.gesture;
        EXPECT_FALSE(form.isWindowModified()) << gesture.gesture;
        EXPECT_EQ(form.shownSectionPath(), "SCREENS_MAIN") << gesture.gesture;
        menuAction(form, "Redo")->trigger();
        EXPECT_EQ(QString::fromUtf8(form.TempXML().toBytes()), QString::fromUtf8(edited)) << gesture.gesture;
        EXPECT_TRUE(form.isWindowModified()) << gesture.gesture;

        // Saving clears the mark; undoing past the save brings it back.
        ASSERT_TRUE(form.Save1Click());
        EXPECT_FALSE(form.isWindowModified()) << gesture.gesture;
        EXPECT_EQ(skin.skinText(), edited) << gesture.gesture;
        // The save was made with the step applied, so undoing it takes the document away from what
        // the file now holds.
        form.history().stack().undo();
        EXPECT_TRUE(form.isWindowModified()) << gesture.gesture;
    }
}

TEST_F(EditHistoryTest, AnUndoShowsTheScreenOfTheStepAndNothingIsSelectedOrRecordedByIt)
{
    open();
    form.SaveState("Screen_8");
    TCSButton *preset = button("Button_1");
    ASSERT_NE(preset, nullptr);
    form.ControlMouseDown(preset);
    form.ControlMouseUp(preset);
    QTest::keyClick(&form, Qt::Key_Left);
    endGesture();
    // Leaves the radio screen, so that the undo has to bring it back by itself.
    form.SaveState("Screen_0");
    form.history().stack().undo();
    endGesture();
    EXPECT_EQ(form.shownSectionPath(), "SCREENS_RADIO");
    // QUndoStack drops the undone steps when a new one is pushed. A step recorded while the screen
    // is being shown would therefore take away the redo checked next.
    EXPECT_EQ(form.history().stack().count(), 1);
    EXPECT_TRUE(form.history().stack().canRedo());
}

// Nudges in quick succession merge into one step, which moves no undo
// index; the mark must follow each of them all the same.
TEST_F(EditHistoryTest, TheUnsavedMarkFollowsNudgesThatMergeIntoOneStep)
{
    open();
    TCSButton *nudged = button("Button_1");
    ASSERT_NE(nudged, nullptr);
    form.ControlMouseDown(nudged);
    form.ControlMouseUp(nudged);
    // Each row is a key, whether to save after it, and the mark expected then. Right and Left
    // cancel out, so the mark goes off although the step is still on the stack; after the save,
    // Down sets it again.
    const struct
    {
        Qt::Key key;
        bool save;
        bool modified;
    } steps[] = {
        {Qt::Key_Right, false, true},
        {Qt::Key_Left, false, false}, // back where the file has it
        {Qt::Key_Right, true, false},
        {Qt::Key_Down, false, true}, // merged into the step saved
    };
    for (const auto &step : steps) {
        QTest::keyClick(&form, step.key);
        endGesture();
        if (step.save) {
            ASSERT_TRUE(form.Save1Click());
        }
        EXPECT_EQ(form.isWindowModified(), step.modified) << "after key " << int(step.key);
    }
    // All four nudges are still one step, even with a save in the middle.
    EXPECT_EQ(form.history().stack().count(), 1);
}

TEST_F(EditHistoryTest, OpenRecentListsTheSkinsOpenedAndDropsMissingOnes)
{
    open();
    // Listed once the first screen has been painted, from the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(RecentSkins().files().value(0), QFileInfo(skin.skinFile()).absoluteFilePath());
    // Added through a separate object, so the list has to live in storage that every RecentSkins
    // shares. The newest entry comes first.
    RecentSkins().add("/nowhere/skin.xml");
    QMenu *recent = action("Open &Recent")->menu();
    // Lets the menu list the present entries without popping it up.
    emit recent->aboutToShow();
    ASSERT_GE(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions().at(0)->text(), "&1 /nowhere/skin.xml");
    recent->actions().at(0)->trigger();
    EXPECT_TRUE(prompts.messages.last().contains("/nowhere/skin.xml is no longer there"));
    EXPECT_FALSE(RecentSkins().files().contains("/nowhere/skin.xml"));
}

TEST_F(EditHistoryTest, MenuItemsHaveTheStandardShortcuts)
{
    const struct
    {
        const char *action;
        QKeySequence key;
    } shortcuts[] = {{"&Save", QKeySequence::Save}, {"Save &As", QKeySequence("Ctrl+Shift+S")},
                     {"E&xit", QKeySequence("Ctrl+Q")}, {"&Undo", QKeySequence::Undo}, {"&Redo", QKeySequence("Ctrl+Shift+Z")}};
    // The texts are matched by prefix, so "&Save" finds the plain item only as long as it stands
    // before "Save As" in the menus.
    for (const auto &s : shortcuts) {
        QAction *found = action(s.action);
        ASSERT_NE(found, nullptr) << s.action;
        EXPECT_EQ(found->shortcut(), s.key) << s.action;
    }
    // No skin is opened in this test, so there is nothing to undo.
    EXPECT_FALSE(action("&Undo")->isEnabled());
}
