/*
 * Changes pictures and skin.xml on disk under an open TCodeForm and checks what the editor then
 * shows, asks and keeps. The tests alter files with writeImage, writeText or plain renames, then
 * mostly poll through eventually or pictureSettles, because the reaction comes through the event
 * loop some time after the write. ScriptedPrompts supplies the answers to questions and records
 * what was asked or reported. Comparing the bytes of TempXML shows whether the working document
 * was touched, while OrgXML is held against what the file contains. SkinFileGuard is also tested
 * alone, without an editor.
 */
#include "document/element_edits.h"
#include "document/element_path.h"
#include "editor/code_form.h"
#include "editor/edit_history.h"
#include "editor/picture_refresh.h"
#include "editor/skin_disk_monitor.h"
#include "editor/skin_image_watcher.h"
#include "fixture_skin.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_menu.h"
#include "objects/work_area.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Has to equal the fill colour in FixtureSkin::addImage, since the test that puts a picture back
// knows the original file by it.
const QColor kOld(30, 40, 70);

// The condition is tested before the clock, so one that already holds returns at once, and the
// time limit is looked at only after a failed test.
bool eventually(const std::function<bool()> &condition, int milliseconds = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        // qWait keeps the event loop running; a plain sleep would hold back the timers and file
        // notices the condition is waiting for.
        QTest::qWait(20);
    }
    return true;
}

// How an image editor saves: a new file renamed over the old one, or the
// old file rewritten in place.
enum class Replace { ByRename, ByRewrite };

// A failed ASSERT leaves only this helper: the failure is recorded, but the calling test runs on.
void writeImage(const QString &file, QSize size, const QColor &colour, Replace how)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (how == Replace::ByRename) {
        // The name ends in .tmp, so the format must be passed to save, which could not tell it
        // from the suffix. Keeping the new file in the same folder keeps the rename within one
        // filesystem.
        const QString fresh = file + QStringLiteral(".new.tmp");
        ASSERT_TRUE(image.save(fresh, "PNG"));
        // The C function replaces an existing target in one step, while QFile::rename refuses to
        // overwrite one.
        ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file).constData()), 0);
    } else {
        QFile out(file);
        // The directory entry stays the same here, and for a moment the file is empty or half
        // written, a state the rename never exposes.
        ASSERT_TRUE(out.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_TRUE(image.save(&out, "PNG"));
    }
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a reader sees either the
// old text or the whole new one. A failed write makes commit return false.
void writeText(const QString &file, const QByteArray &bytes)
{
    QSaveFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    ASSERT_TRUE(out.commit());
}

class DiskChangesTest : public ::testing::Test
{
protected:
    // The pictures must exist before the skin is opened. EXPECT is used because the ASSERT macros
    // return from the function, which a constructor does not allow.
    DiskChangesTest()
        : skin(HomeAndRadioSkin())
    {
        skin.addImage("Screens/main_off.png", {800, 480});
        skin.addImage("Screens/radio_off.png", {800, 480});
        skin.addImage("Screens/menu_off.png", {800, 80});
        skin.addImage("Logo.Png", {100, 40});
        skin.addImage("icons/media.png", {32, 32});
        // A short settle time keeps the polling tests quick; the whole-folder test raises it for
        // itself.
        form.imageWatcher().setSettleTime(50);
        EXPECT_TRUE(form.openSkin(skin.skinFile()));
    }

    QString file(const QString &relative) const { return QDir(skin.folder()).filePath(relative); }
    QWidget *object(const QString &name) const { return form.workArea()->findChild<QWidget *>(name); }
    // A missing background gives an invalid QColor, which equals none of the colours the tests
    // wait for.
    QColor backgroundColour() const { return form.backgroundImage().isNull() ? QColor() : form.backgroundImage().pixelColor(5, 5); }
    static QColor colourOf(const QPixmap &picture)
    {
        return picture.isNull() ? QColor() : picture.toImage().pixelColor(1, 1);
    }
    void select(QWidget *widget)
    {
        form.ControlMouseDown(widget);
        form.ControlMouseUp(widget);
    }
    // Waiting for idle once would not do, since the change may not have been noticed yet. Each
    // round therefore lets running refreshes finish, tests the condition, and gives the event loop
    // another turn if it does not hold.
    bool pictureSettles(const std::function<bool()> &condition)
    {
        return eventually([&] {
            form.pictureRefresh().waitForIdle();
            return condition();
        });
    }

    // Declared ahead of form, so the prompts and the skin folder exist before the editor is built
    // and are destroyed after it.
    ScriptedPrompts prompts;
    FixtureSkin skin;
    TCodeForm form;
};

} // namespace

TEST_F(DiskChangesTest, ReplacedPicturesShowWithoutLosingTheSelectionOrTheEdits)
{
    for (const Replace how : {Replace::ByRename, Replace::ByRewrite}) {
        // Both rounds use the same form, so each needs its own colour: with one colour the second
        // round would pass on the pictures left by the first.
        const QColor colour = how == Replace::ByRename ? QColor(200, 0, 0) : QColor(0, 200, 0);
        auto *button = object("Button_2");
        select(button);
        SetElementText(form.TempXML(), FindElement(form.TempXML(), "SCREENS_MAIN_BUTTONS_BUTTON2_Y"), "111");
        form.history().closeStep();
        const QByteArray working = form.TempXML().toBytes();

        writeImage(file("Screens/main_off.png"), {800, 480}, colour, how);
        writeImage(file("Logo.Png"), {100, 40}, colour, how);
        writeImage(file("icons/media.png"), {32, 32}, colour, how);
        writeImage(file("Screens/menu_off.png"), {800, 80}, colour, how);
        auto *strip = form.workArea()->findChild<TCSMenu *>("Menu_1");
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(pictureSettles([&] {
            return backgroundColour() == colour
                   && colourOf(form.workArea()->findChild<TCSIcon *>("Logo_0")->picture()) == colour
                   && colourOf(form.workArea()->findChild<TCSButton *>("Button_1")->Icon1->picture()) == colour
                   && colourOf(strip->image()) == colour;
        })) << int(how);
        EXPECT_EQ(object("Button_2"), button) << "the screen was not rebuilt";
        EXPECT_EQ(form.state().currentObject, button);
        // The working bytes hold the unsaved 111, so reading the document again from disk would
        // show up here.
        EXPECT_EQ(form.TempXML().toBytes(), working);
        EXPECT_TRUE(form.hasUnsavedEdits());
    }
    // Changed pictures raise no question even while there are unsaved edits; only a changed
    // skin.xml may do that.
    EXPECT_TRUE(prompts.questions.isEmpty()) << prompts.questions.join('\n').toStdString();
}

TEST_F(DiskChangesTest, AVanishedPictureShowsBlankAndComesBackWithoutChangingTheDocument)
{
    const QByteArray before = form.TempXML().toBytes();
    const QString background = file("Screens/main_off.png");
    const QString logo = file("Logo.Png");
    // One picture is moved away and the other deleted, so the first can come back with its old
    // content and the second only as a new file.
    ASSERT_TRUE(QFile::rename(background, background + ".away"));
    ASSERT_TRUE(QFile::remove(logo));
    EXPECT_TRUE(pictureSettles([&] {
        return form.backgroundImage().isNull()
               && form.workArea()->findChild<TCSIcon *>("Logo_0")->picture().isNull();
    }));
    EXPECT_EQ(form.TempXML().toBytes(), before);

    ASSERT_TRUE(QFile::rename(background + ".away", background));
    writeImage(logo, {100, 40}, Qt::yellow, Replace::ByRename);
    EXPECT_TRUE(pictureSettles([&] {
        // The background has the fixture's colour again because the same file returned; the logo
        // is yellow because it was written anew.
        return backgroundColour() == kOld
               && colourOf(form.workArea()->findChild<TCSIcon *>("Logo_0")->picture()) == QColor(Qt::yellow);
    }));
    EXPECT_EQ(form.TempXML().toBytes(), before);
    EXPECT_FALSE(form.hasUnsavedEdits());
}

TEST_F(DiskChangesTest, AWholeFolderReplacedAtOnceIsOneReload)
{
    // The folder move and the three writes should fall within one settle period; the fixture's 50
    // ms could be too short for that on a slow disk.
    form.imageWatcher().setSettleTime(300);
    QSignalSpy changes(&form.imageWatcher(), &SkinImageWatcher::imagesChanged);
    const QString screens = file("Screens");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir().rename(screens, elsewhere.filePath("Screens")));
    QDir().mkpath(screens);
    for (const char *name : {"main_off.png", "radio_off.png", "menu_off.png"})
        writeImage(screens + "/" + name, {800, 480}, Qt::blue, Replace::ByRewrite);
    ASSERT_TRUE(eventually([&] { return changes.size() > 0; }));
    // The poll stops at the first signal. Waiting on for another settle period gives a second one
    // time to arrive, so the count of exactly 1 means something.
    QTest::qWait(300);
    ASSERT_EQ(changes.size(), 1);
    // One signal names all three files, including the background of the radio screen, which is not
    // the one shown.
    EXPECT_EQ(changes[0][0].toStringList().size(), 3);
    EXPECT_TRUE(pictureSettles([&] { return backgroundColour() == QColor(Qt::blue); }));
}

TEST_F(DiskChangesTest, SkinChangedOutsideWithoutEditsIsReloadedOnTheScreenOnShow)
{
    const CatalogueEntry *radio = nullptr;
    for (const CatalogueEntry &entry : form.catalogue().screens())
        if (entry.path == "SCREENS_RADIO")
            radio = &entry;
    ASSERT_NE(radio, nullptr);
    form.SaveState(radio->key);
    // From here on only questions raised by the outside change are counted.
    prompts.questions.clear();
    QByteArray outside = skin.skinText();
    // replace edits the array in place and returns it, so the calls chain. The first moves PRESET1
    // from 20 to 25; the second changes only the spelling of a width, 0800 to 800.
    outside.replace("<PRESET1><X>20</X>", "<PRESET1><X>25</X>").replace("<WIDTH>0800</WIDTH>", "<WIDTH>800</WIDTH>");
    writeText(skin.skinFile(), outside);
    SkinDocument onDisk;
    ASSERT_TRUE(onDisk.loadFromText(outside, nullptr));
    EXPECT_TRUE(eventually([&] { return form.OrgXML().matches(onDisk); }));
    // Comparing bytes, not values, shows that the new spelling of the width was taken over too.
    EXPECT_EQ(form.TempXML().toBytes(), outside);
    EXPECT_EQ(form.shownScreenKey(), radio->key);
    // On the radio screen Button_1 is PRESET1, so its x is the 25 written outside.
    EXPECT_EQ(object("Button_1")->x(), 25);
    EXPECT_FALSE(form.isWindowModified());
    EXPECT_TRUE(prompts.questions.isEmpty()) << prompts.questions.join('\n').toStdString();
    // A save of our own is no outside change.
    ASSERT_TRUE(form.Save1Click());
    // Gives a late notice about the save time to arrive before the questions are counted.
    QTest::qWait(300);
    EXPECT_TRUE(prompts.questions.isEmpty());
}

TEST_F(DiskChangesTest, SkinChangedOutsideWithEditsAsksAndASaveOverItAsksToo)
{
    SetElementText(form.TempXML(), FindElement(form.TempXML(), "SCREENS_MAIN_BUTTONS_BUTTON2_Y"), "111");
    form.history().closeStep();
    const QByteArray mine = form.TempXML().toBytes();
    const QByteArray original = skin.skinText();
    QByteArray outside = original;
    // Only the button of the home screen matches: BUTTON1 in the menu has X 10, not 100.
    outside.replace("<BUTTON1><X>100</X>", "<BUTTON1><X>150</X>");

    // Keep mine: nothing is reloaded, and the question is not repeated.
    prompts.answers = {QMessageBox::No};
    writeText(skin.skinFile(), outside);
    ASSERT_TRUE(eventually([&] { return prompts.questions.size() == 1; }));
    EXPECT_TRUE(prompts.questions[0].contains(skin.skinFile())) << prompts.questions[0].toStdString();
    // Time for a second question to turn up, if the same outside change were reported again.
    QTest::qWait(300);
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(form.TempXML().toBytes(), mine);

    // Saving asks before it overwrites the other program's version.
    prompts.answers = {QMessageBox::No};
    // Answering No makes the save return false, with the other program's file and the edits both
    // left as they were.
    EXPECT_FALSE(form.Save1Click());
    EXPECT_EQ(skin.skinText(), outside);
    EXPECT_TRUE(form.hasUnsavedEdits());
    prompts.answers = {QMessageBox::Yes};
    EXPECT_TRUE(form.Save1Click());
    EXPECT_EQ(skin.skinText(), mine);
    // One question came from the outside change and one from each of the two saves.
    EXPECT_EQ(prompts.questions.size(), 3);

    // Reload and drop my edits.
    SetElementText(form.TempXML(), FindElement(form.TempXML(), "SCREENS_MAIN_BUTTONS_BUTTON2_Y"), "112");
    form.history().closeStep();
    prompts.answers = {QMessageBox::Yes};
    // These are the bytes of the first outside version, but the disk has held mine since the save,
    // so this is a new change and asks again.
    writeText(skin.skinFile(), outside);
    EXPECT_TRUE(eventually([&] { return form.TempXML().toBytes() == outside; }));
    EXPECT_EQ(prompts.questions.size(), 4);
    EXPECT_FALSE(form.hasUnsavedEdits());
    EXPECT_EQ(object("Button_1")->x(), 150);
}

TEST_F(DiskChangesTest, ASkinThatCannotBeReadAfterAnOutsideChangeKeepsTheEditorsVersion)
{
    const QByteArray before = form.TempXML().toBytes();
    // The elements are never closed, so the text is not well-formed XML. That leads to a message,
    // not a question, and the objects on screen stay too.
    writeText(skin.skinFile(), "<SKIN><SCREENS>");
    ASSERT_TRUE(eventually([&] { return prompts.messages.size() == 1; }));
    EXPECT_TRUE(prompts.messages[0].contains(skin.skinFile())) << prompts.messages[0].toStdString();
    EXPECT_EQ(form.TempXML().toBytes(), before);
    EXPECT_EQ(object("Button_1")->x(), 100);
}

// The version the editor knows is the one it read or wrote, not what the
// disk holds a moment later: another program writing in between is caught.
TEST(SkinFileGuard, KnowsTheBytesItWasGivenNotTheFileAsItIsNow)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("skin.xml");
    writeText(file, "<SKIN>read</SKIN>");
    SkinFileGuard guard;

    guard.remember(file, "<SKIN>read</SKIN>");
    EXPECT_FALSE(guard.changedOnDisk());
    writeText(file, "<SKIN>written by another program</SKIN>");
    EXPECT_TRUE(guard.changedOnDisk());
    // The disk holds the other program's text at this point. If remember looked at the file
    // instead of the bytes it is given, the next check would find no change.
    guard.remember(file, "<SKIN>read</SKIN>");
    EXPECT_TRUE(guard.changedOnDisk());
    EXPECT_TRUE(guard.hasNewOutsideChange());
    // Acknowledging silences the news of this change, so that the same one is not raised twice.
    guard.acknowledgeOutsideChange();
    EXPECT_FALSE(guard.hasNewOutsideChange());
}

// A skin beside the open one that cannot be read leaves no picture behind: the
// home screen shown later shows its file as it is then.
TEST_F(DiskChangesTest, AFailedOpenLeavesNoStalePictureForTheNextScreen)
{
    // The broken skin lies in the same folder as the open one, so both lead to the same picture
    // files.
    writeText(file("broken.xml"), "<SKIN><SCREENS>");
    EXPECT_FALSE(form.openSkin(file("broken.xml")));
    writeImage(file("Screens/main_off.png"), {800, 480}, Qt::magenta, Replace::ByRename);
    form.SaveState("Screen_0");
    // There is no polling here: SaveState itself has to end with the file's present content, not
    // with a picture read earlier.
    EXPECT_EQ(backgroundColour(), QColor(Qt::magenta));
}
