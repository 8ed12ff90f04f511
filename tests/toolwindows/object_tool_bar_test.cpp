/*
 * Clicks the object toolbar's check boxes and buttons, then reads the effect from the work area
 * widgets, the XML document, the screen catalogue and the thumbnails. Each click toggles a box, so
 * the order of clicks within a test matters; buttons, labels and both font boxes start checked,
 * menu and icons start clear. Changing or reloading a screen makes the form build its widgets from
 * the document and the filters, which is why XML edits, image files and prompt answers are
 * prepared before SaveState. Tests that write or delete images open their own fixture on a
 * temporary copy of the sample.
 */
#include "qt_printers.h"
#include "tool_window_fixture.h"

#include "document/element_path.h"
#include "editor/main_window_layout.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"
#include "objects/work_area.h"
#include "toolwindows/object_font_editor.h"
#include "toolwindows/thumbnail_entry.h"

#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Matches the exact class through its meta-object, so an object of a class derived from T is left
// out; that exact match is also what makes the static_cast valid. The list is a snapshot, so call
// it again after a screen change.
template <typename T>
QList<T *> onWorkArea(TCodeForm &codeForm)
{
    QList<T *> found;
    for (QWidget *object : codeForm.workArea()->objects())
        if (object->metaObject() == &T::staticMetaObject)
            found << static_cast<T *>(object);
    return found;
}

// These buttons are reached through the strip rather than the work area's object list. Without a
// strip the cast gives null and the list is empty, so callers check the size first or their loops
// would pass without testing a button.
QList<TCSButton *> menuButtons(TCodeForm &codeForm)
{
    auto *strip = qobject_cast<TCSMenu *>(codeForm.state().mainMenuStrip.data());
    return strip ? strip->buttons() : QList<TCSButton *>{};
}

// Menu strip buttons sit in a strip that is itself disabled while "Menu" is
// clear; what the filters decide is the button's own state.
bool enabledItself(const QWidget *widget)
{
    // Qt sets this attribute when setEnabled(false) is called on the widget itself, not when a
    // disabled parent passes its state down. isEnabled() would be false in both cases.
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

// GoogleTest builds a new fixture object for each test, so boxes clicked in one test do not carry
// over to the next.
class ObjectToolBarTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp skips the test body, which keeps the tests from using a form that
    // did not open.
    void SetUp() override { ASSERT_TRUE(f.opened); }

    TCodeForm &form() { return *f.codeForm; }
    TObjectToolBar1 &bar() { return *f.objectBar; }
    // Looks the element up in the document on each call, so it returns the current text even after
    // a rewrite.
    QString text(const QString &path) { return ElementText(FindElement(form().TempXML(), path)); }

    ToolWindowFixture f;
};

TEST_F(ObjectToolBarTest, WindowAsTheUserSeesIt)
{
    // The trailing space belongs to the expected title.
    EXPECT_EQ(bar().windowTitle(), QStringLiteral("Object Toolbar "));
    EXPECT_EQ(bar().widget()->size(), QSize(174, 400));
    EXPECT_EQ(bar().ImageGroupBox->geometry(), QRect(8, 8, 154, 260));
    // The image box ends at 8 + 260 = 268, so this box starts 6 pixels below it. Both end at 8 +
    // 154 = 162, inside the width of 174.
    EXPECT_EQ(bar().ObjectBox->geometry(), QRect(8, 274, 154, 98));
    EXPECT_EQ(bar().TipLabel->text(), bar().tipTexts().at(0));
    EXPECT_TRUE(bar().tipTexts().at(0).contains(QStringLiteral("smaller\\larger")));
    EXPECT_TRUE(bar().OffButton->isEnabled());
    // The other tests count on this starting state, as their first click on a box inverts it.
    const ObjectFilters start = bar().filters();
    EXPECT_TRUE(start.buttons && start.labels && start.buttonFonts && start.labelFonts);
    EXPECT_FALSE(start.menu || start.icons);
}

TEST_F(ObjectToolBarTest, CloseUnticksTheMenuItem)
{
    QAction *item = form().objectBarVisibleAction();
    ASSERT_TRUE(item);
    // Checked first, so that the close has something to undo; an item that was already clear would
    // pass without proving anything.
    item->setChecked(true);
    bar().close();
    EXPECT_FALSE(item->isChecked());
}

TEST_F(ObjectToolBarTest, ButtonFiltersHideOutlinesAndDisableOnlyWhenBothAreOff)
{
    const QByteArray before = form().TempXML().toBytes();
    // The pointers are collected once and used after every click, so this test relies on the
    // filter clicks updating the existing buttons instead of replacing them.
    QList<TCSButton *> buttons = onWorkArea<TCSButton>(form()) + menuButtons(form());
    ASSERT_GT(menuButtons(form()).size(), 0);

    bar().CheckButtons->click();
    for (TCSButton *button : buttons) {
        EXPECT_FALSE(button->shapeVisible()) << button->objectName().toStdString();
        // The outline is gone, but the font box is still checked, and one of the two is enough to
        // keep a button enabled.
        EXPECT_TRUE(enabledItself(button));
    }
    bar().CheckButtonFonts->click();
    for (TCSButton *button : buttons) {
        EXPECT_FALSE(button->textEnable());
        EXPECT_FALSE(enabledItself(button));
    }
    // With both button boxes clear the font editor is locked too.
    EXPECT_FALSE(f.navigation->objectFont->LFontBox->isEnabled());

    // Any box clicked afterwards hands its state to the enable pass.
    bar().CheckLabels->click();
    // Clearing the label box leaves the buttons disabled, and checking it enables them although
    // both of their own boxes are still clear. The result follows the box clicked last.
    for (TCSButton *button : buttons)
        EXPECT_FALSE(enabledItself(button));
    bar().CheckLabels->click();
    for (TCSButton *button : buttons)
        EXPECT_TRUE(enabledItself(button));

    // Both boxes go back to checked, which has to restore outlines and texts alike.
    bar().CheckButtons->click();
    bar().CheckButtonFonts->click();
    for (TCSButton *button : buttons) {
        EXPECT_TRUE(button->shapeVisible());
        EXPECT_TRUE(button->textEnable());
    }
    // Filters change the work area only.
    EXPECT_EQ(form().TempXML().toBytes(), before);
}

TEST_F(ObjectToolBarTest, LabelFiltersAndTheLabelExclusion)
{
    const QList<TCSLabel2 *> labels = onWorkArea<TCSLabel2>(form());
    ASSERT_FALSE(labels.isEmpty());
    bar().CheckLabelFonts->click();
    for (TCSLabel2 *label : labels) {
        EXPECT_FALSE(label->textEnable());
        // Losing the text alone does not disable a label, as its outline box is still checked.
        EXPECT_TRUE(label->isEnabled());
    }
    // The font box is still clear at this point, so this click gives the case with both label
    // boxes off.
    bar().CheckLabels->click();
    for (TCSLabel2 *label : labels) {
        EXPECT_FALSE(label->shapeVisible());
        EXPECT_FALSE(label->isEnabled());
    }
}

TEST_F(ObjectToolBarTest, MenuAndIconsActOnTheMainScreenOnly)
{
    auto *strip = qobject_cast<TCSMenu *>(form().state().mainMenuStrip.data());
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible());
    bar().CheckMenu->click();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(strip->isEnabled());

    // Collects the pictures afresh on each call and keeps only those flagged IsIcon, since the
    // work area can hold other TCSIcon objects.
    auto icons = [this] {
        QList<TCSIcon *> found;
        for (TCSIcon *picture : onWorkArea<TCSIcon>(form()))
            if (picture->IsIcon)
                found << picture;
        return found;
    };
    bar().CheckIcons->click();
    // Guards the loops below, which would pass on an empty list.
    ASSERT_FALSE(icons().isEmpty());
    for (TCSIcon *picture : icons())
        EXPECT_TRUE(picture->isVisible()) << picture->objectName().toStdString();
    bar().CheckIcons->click();
    for (TCSIcon *picture : icons())
        EXPECT_FALSE(picture->isVisible()) << picture->objectName().toStdString();

    // A radio button with an icon box: the switch turns icons on only on the
    // main screen, and off anywhere.
    const pugi::xml_node am = FindElement(form().TempXML(), QStringLiteral("SCREENS_RADIO_BUTTONS_AM"));
    // A pugixml node is a handle into the document, so these writes change TempXML itself. They
    // come before SaveState so that the button is built with its icon box.
    WriteChildText(form().TempXML(), am, QStringLiteral("ICONX"), QStringLiteral("50"));
    WriteChildText(form().TempXML(), am, QStringLiteral("ICONY"), QStringLiteral("45"));
    // Finds the button again by its XPath on each call, because every SaveState may build new
    // widgets. The cast gives both return statements the same type, which the deduced return type
    // requires.
    auto radioIcon = [this] {
        for (TCSButton *button : onWorkArea<TCSButton>(form()))
            if (button->XPath == QLatin1String("SCREENS_RADIO_BUTTONS_AM"))
                return button;
        return static_cast<TCSButton *>(nullptr);
    };
    form().SaveState(QStringLiteral("Screen_8"));
    ASSERT_TRUE(radioIcon());
    bar().CheckIcons->click();
    // The box has just gone from clear to checked, yet the icon stays off because this is not the
    // main screen.
    EXPECT_FALSE(radioIcon()->iconEnable());
    // Saving the same key again builds the screen with the box already checked, and only then does
    // the icon appear.
    form().SaveState(QStringLiteral("Screen_8"));
    EXPECT_TRUE(radioIcon()->iconEnable()); // a new screen follows the box
    bar().CheckIcons->click();
    EXPECT_FALSE(radioIcon()->iconEnable());
}

TEST_F(ObjectToolBarTest, TheSizeFieldsOnlyShowAndAYesToTheSizeCheckShowsTheNewSize)
{
    const QImage &image = form().backgroundImage();
    ASSERT_FALSE(image.isNull());
    // A zero-padded height differs as text: the check asks, and the fields
    // show what the section holds after the answer.
    FindElement(form().TempXML(), QStringLiteral("SCREENS_RADIO_HEIGHT")).first_child().set_value("0480");
    // A value that matches neither image nor document: if the field were used as a source, 1 would
    // turn up in the checks below.
    bar().ImageHeight->setText(QStringLiteral("1"));
    // The answer has to be queued first, because the question is asked while SaveState runs.
    f.prompts.answers.push_back(QMessageBox::Yes);
    form().SaveState(QStringLiteral("Screen_8"));
    EXPECT_EQ(f.prompts.questions.size(), 1);
    // The Yes replaces "0480" with the image height as plain decimal text, without padding.
    EXPECT_EQ(text(QStringLiteral("SCREENS_RADIO_HEIGHT")), QString::number(image.height()));
    EXPECT_EQ(bar().XMLHeight->text(), QString::number(image.height()));
    EXPECT_EQ(bar().ImageWidth->text(), QString::number(image.width()));

    // New image sizes in the fields write nothing.
    form().SaveState(QStringLiteral("Screen_0"));
    // Set after the switch to Screen_0, so that switch's size check has already run. The padding
    // makes a rewrite visible: 800 written back from a number would change the bytes.
    FindElement(form().TempXML(), QStringLiteral("SCREENS_MAIN_WIDTH")).first_child().set_value("0800");
    const QByteArray before = form().TempXML().toBytes();
    bar().setImageSize(1, 1);
    f.connector->showScreenSizes();
    EXPECT_EQ(form().TempXML().toBytes(), before);
    // The field shows the document's text as it stands, zero included, not a parsed number.
    EXPECT_EQ(bar().XMLWidth->text(), QStringLiteral("0800"));
}

TEST_F(ObjectToolBarTest, TextLabelsComeBackWhenButtonFontsIsCheckedAfterARebuildWithoutThem)
{
    ASSERT_FALSE(onWorkArea<TCSLabel2>(form()).isEmpty());
    bar().CheckButtonFonts->click();
    // Rebuilds the screen while the box is clear, so the text labels are not created at all
    // instead of being hidden.
    form().ReloadScreen();
    EXPECT_TRUE(onWorkArea<TCSLabel2>(form()).isEmpty());
    bar().CheckButtonFonts->click();
    // No reload stands between the click and this check, so the click itself has to bring the
    // labels back.
    EXPECT_FALSE(onWorkArea<TCSLabel2>(form()).isEmpty());
    for (TCSButton *button : onWorkArea<TCSButton>(form()))
        EXPECT_TRUE(button->textEnable());
}

TEST_F(ObjectToolBarTest, DownThenOffRestoresEveryListAndTheCurrentScreen)
{
    // A default-built catalogue that no button touches; it supplies the expected file names once
    // Off has been clicked.
    const ScreenCatalogue fresh;
    form().SaveState(QStringLiteral("Dialog_3"));
    bar().DownButton->click();
    const ScreenCatalogue &catalogue = form().catalogue();
    EXPECT_EQ(catalogue.dialogs().at(3).imageFile, QStringLiteral("dialer_down.png"));
    // The state word sits in the middle of this name, so the swap cannot be limited to the end of
    // the name.
    EXPECT_EQ(catalogue.screens().at(12).imageFile, QStringLiteral("gps_down_turn.png"));
    // A name without a state word has to come through unchanged.
    EXPECT_EQ(catalogue.screens().at(5).imageFile, QStringLiteral("mixer_main.png"));
    EXPECT_EQ(catalogue.menuImageFiles(), QStringList{QStringLiteral("menu_down.png")});
    EXPECT_EQ(form().state().currentThumbnail, QStringLiteral("Dialog_3"));
    EXPECT_EQ(form().shownScreenKey(), QStringLiteral("Dialog_3"));
    // Used only until the next click; the lookup is repeated after Off because the clicks rebuild
    // the thumbnails.
    ThumbnailEntry *dialer = f.navigation->thumbnail(QStringLiteral("Dialog_3"));
    ASSERT_TRUE(dialer);
    EXPECT_TRUE(dialer->imageFile().endsWith(QStringLiteral("dialer_down.png")));

    bar().DownButton->click(); // nothing left to rewrite; still rebuilds and reloads
    EXPECT_EQ(catalogue.dialogs().at(3).imageFile, QStringLiteral("dialer_down.png"));

    bar().OffButton->click();
    for (int i = 0; i < fresh.screens().size(); ++i)
        EXPECT_EQ(catalogue.screens().at(i).imageFile, fresh.screens().at(i).imageFile);
    for (int i = 0; i < fresh.dialogs().size(); ++i)
        EXPECT_EQ(catalogue.dialogs().at(i).imageFile, fresh.dialogs().at(i).imageFile);
    EXPECT_EQ(catalogue.menuImageFiles(), fresh.menuImageFiles());
    EXPECT_EQ(form().state().currentThumbnail, QStringLiteral("Dialog_3"));
    // The reload also drops the selected object, while the current screen is kept.
    EXPECT_TRUE(form().state().currentObject.isNull());
    EXPECT_TRUE(f.navigation->thumbnail(QStringLiteral("Dialog_3"))->imageFile().endsWith(QStringLiteral("dialer_off.png")));
}

TEST_F(ObjectToolBarTest, DownOnTheMainScreenShowsThePressedMenuStrip)
{
    // The strip starts hidden, so it is switched on before its image is compared.
    bar().CheckMenu->click();
    bar().DownButton->click();
    auto *strip = qobject_cast<TCSMenu *>(form().state().mainMenuStrip.data());
    ASSERT_TRUE(strip);
    const QImage pressed(QFileInfo(ToolWindowFixture::sampleSkin()).absolutePath() + QStringLiteral("/Screens/menu_down.png"));
    // Two null images compare equal, so a file that failed to load could otherwise pass.
    ASSERT_FALSE(pressed.isNull());
    // QImage comparison takes the pixel format into account, so both sides are brought to the same
    // one first.
    EXPECT_EQ(strip->image().toImage().convertToFormat(QImage::Format_ARGB32),
              pressed.convertToFormat(QImage::Format_ARGB32));
}

TEST(ObjectToolBarGrowth, ALargerScreenGrowsTheWorkAreaAndTheWindowWithIt)
{
    // Declared before the fixture and therefore destroyed after it, so the folder exists for as
    // long as the form uses it.
    QTemporaryDir copy;
    ToolWindowFixture::copySample(copy.path());
    ToolWindowFixture f(copy.filePath(QStringLiteral("skin.xml")));
    ASSERT_TRUE(f.opened);
    MainWindowLayout &layout = f.codeForm->windowLayout();
    const QSize before = layout.clientSize();
    const int workAreaHeight = f.codeForm->workArea()->height();

    // One row taller than the work area: that row must be reachable too.
    QImage(900, workAreaHeight + 1, QImage::Format_RGB32).save(copy.filePath(QStringLiteral("Screens/radio_off.png")));
    f.codeForm->SaveState(QStringLiteral("Screen_8"));
    EXPECT_EQ(f.codeForm->workArea()->size(), QSize(900, workAreaHeight + 1));
    // expandedTo takes the larger value per dimension: 900 x 601 against 1000 x 500 gives 1000 x
    // 601. The window may grow in one direction and keep the other.
    EXPECT_EQ(layout.clientSize(), QSize(900, workAreaHeight + 1).expandedTo(before));

    QImage(1000, 900, QImage::Format_RGB32).save(copy.filePath(QStringLiteral("Screens/phone_off.png")));
    f.codeForm->SaveState(QStringLiteral("Screen_19"));
    EXPECT_EQ(f.codeForm->workArea()->size(), QSize(1000, 900));
    EXPECT_EQ(layout.clientSize(), QSize(1000, 900));

    // A smaller screen afterwards leaves the size as it is.
    f.codeForm->SaveState(QStringLiteral("Dialog_4"));
    EXPECT_EQ(f.codeForm->workArea()->size(), QSize(1000, 900));
}

TEST(ObjectToolBarMissingImages, PressedImagesThatAreMissingChangeNoSize)
{
    QTemporaryDir copy;
    ToolWindowFixture::copySample(copy.path());
    // The pressed images are removed before the fixture opens the copy, so the form never finds
    // them.
    for (const QString &folder : {QStringLiteral("Screens"), QStringLiteral("Dialogs")})
        for (const QFileInfo &image : QDir(copy.filePath(folder)).entryInfoList({QStringLiteral("*down*")}))
            ASSERT_TRUE(QFile::remove(image.filePath()));
    ToolWindowFixture f(copy.filePath(QStringLiteral("skin.xml")));
    ASSERT_TRUE(f.opened);
    const QByteArray before = f.codeForm->TempXML().toBytes();
    // Down, Off, Down enters the pressed state twice and leaves it once. It also ends pressed, so
    // the next key's SaveState starts with the missing images selected.
    for (const char *key : {"Screen_0", "Screen_8", "Dialog_4"}) {
        f.codeForm->SaveState(QString::fromLatin1(key));
        f.objectBar->DownButton->click();
        f.objectBar->OffButton->click();
        f.objectBar->DownButton->click();
        EXPECT_EQ(f.codeForm->TempXML().toBytes(), before) << key;
    }
    // No size question may be asked; if one is, its text appears in the failure message.
    EXPECT_TRUE(f.prompts.questions.isEmpty()) << f.prompts.questions.join('|').toStdString();
    EXPECT_GE(f.codeForm->workArea()->width(), 800);
    EXPECT_GE(f.codeForm->workArea()->height(), 480);
}

TEST_F(ObjectToolBarTest, TipsSayWhatTheKeysDo)
{
    EXPECT_TRUE(bar().tipTexts().at(1).contains(QStringLiteral("Shift")));
    // Ignores case, so "Control" and "control" both fail, while the check for "Arrows" below
    // matches that spelling only.
    EXPECT_FALSE(bar().tipTexts().at(1).contains(QStringLiteral("control"), Qt::CaseInsensitive));
    EXPECT_TRUE(bar().tipTexts().at(2).contains(QStringLiteral("Shift")));
    EXPECT_TRUE(bar().tipTexts().at(2).contains(QStringLiteral("resize")));
    EXPECT_FALSE(bar().tipTexts().at(2).contains(QStringLiteral("Arrows")));
}

} // namespace
