/*
 * Exercises the navigation bar together with the main form, using real key and mouse events on the
 * sample skin. Most tests follow one path: an object on the work area is selected, the property or
 * font page fills its fields from it, an edit in a field goes back to the widget and to the XML
 * document, and the test compares both. Others cover the thumbnails, which arrive through the
 * event loop after a skin is opened, and the page and focus rules while objects are pressed or
 * windows docked. Screens are rebuilt by undo and by global font changes, so pointers to objects
 * on the work area must be fetched again afterwards.
 */
#include "qt_printers.h"
#include "tool_window_fixture.h"

#include "document/element_path.h"
#include "editor/canvas_view.h"
#include "editor/edit_history.h"
#include "editor/main_window_layout.h"
#include "editor/tool_window_docking.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_mixer_row.h"
#include "objects/tcs_button.h"
#include "objects/tcs_label2.h"
#include "objects/work_area.h"
#include "toolwindows/color_panel.h"
#include "toolwindows/global_font_editor.h"
#include "toolwindows/object_font_editor.h"
#include "toolwindows/object_property_box.h"
#include "toolwindows/thumbnail_entry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Compares the meta object itself, so an object of a class derived from T is passed over, which
// qobject_cast would accept. The match also makes the static_cast valid. T needs its own Q_OBJECT,
// otherwise its staticMetaObject is that of a base class. Gives null when the work area holds no
// such object.
template <typename T>
T *firstOnWorkArea(TCodeForm &codeForm)
{
    for (QWidget *object : codeForm.workArea()->objects())
        if (object->metaObject() == &T::staticMetaObject)
            return static_cast<T *>(object);
    return nullptr;
}

// FindElement adds what it does not find, so a wrong path here changes the document. Take any
// bytes meant for a before and after comparison with that in mind.
QString childText(TCodeForm &codeForm, const QString &path, const char *name)
{
    return ElementText(FindElement(codeForm.TempXML(), path).child(name));
}

// Every element called `name` below `node`, by the path of its parent.
void collect(pugi::xml_node node, const char *name, const QString &path, QMap<QString, QString> &found)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const QString childPath = path.isEmpty() ? QString::fromUtf8(child.name())
                                                 : path + QLatin1Char('_') + QString::fromUtf8(child.name());
        // A match is recorded under its parent's path and not searched further. A FONTCOLOR inside
        // SCREENS, RADIO, BUTTONS, AM gets the key SCREENS_RADIO_BUTTONS_AM. Two matches with the
        // same parent path share one key, and the later one wins.
        if (QString::fromUtf8(child.name()) == QLatin1String(name))
            found.insert(path, ElementText(child));
        else
            collect(child, name, childPath, found);
    }
}

// Opens the sample skin for each test and stops the test at once if that fails, since the bodies
// use the form's objects without further checks.
class NavigationBarTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(f.opened); }

    TCodeForm &form() { return *f.codeForm; }
    TNavigationBar1 &nav() { return *f.navigation; }

    // Presses and releases an object as the user does.
    void select(QWidget *object)
    {
        // A fatal assertion leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(object);
        // mouseClick() sends press and release, so whatever the form does on release is done when
        // this returns.
        QTest::mouseClick(object, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_EQ(form().state().currentObject.data(), object);
    }

    ToolWindowFixture f;
};

TEST_F(NavigationBarTest, WindowAndPagesAsTheUserSeesThem)
{
    EXPECT_EQ(nav().windowTitle(), QStringLiteral("Navigation Bar - Drag to Main Form to Dock and Detach"));
    EXPECT_EQ(nav().widget()->size(), QSize(1025, 326));
    QStringList captions;
    for (int i = 0; i < nav().MainTabControl->count(); ++i)
        captions << nav().MainTabControl->tabText(i);
    // The order is part of what is checked: the page to return to is stored as a tab index, and
    // index 3 is the page that NavigationPage::Fonts names.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("ScreensTab"), QStringLiteral("DialogsTab"),
                                     QStringLiteral("Object Properties"), QStringLiteral("Global Properties")}));
    EXPECT_FALSE(nav().RichEdit->isVisible());
    EXPECT_EQ(nav().objectFont->EnableTextBox->text(), QStringLiteral("          Enable Text"));
    EXPECT_FALSE(nav().objectFont->Button1->isEnabled());
}

TEST(ToolWindowsBeforeAnOpen, EditingControlsWaitForASkin)
{
    // An empty path starts the windows without a skin. The braces are needed: with parentheses the
    // line would declare a function instead of an object.
    ToolWindowFixture f{QString()};
    TNavigationBar1 &nav = *f.navigation;
    TObjectToolBar1 &bar = *f.objectBar;
    EXPECT_FALSE(nav.MainTabControl->isEnabled());
    EXPECT_FALSE(nav.properties->field(PropertyField::Width)->isEnabled());
    EXPECT_FALSE(nav.objectFont->EnableTextBox->isEnabled());
    EXPECT_FALSE(nav.globalFont->GFontBox->isEnabled());
    EXPECT_FALSE(bar.ObjectBox->isEnabled());
    EXPECT_FALSE(bar.DownButton->isEnabled());
    EXPECT_EQ(bar.ImageWidth->text(), QString::number(f.codeForm->windowLayout().clientSize().width()));
    EXPECT_TRUE(nav.ScreensTab->findChildren<ThumbnailEntry *>().isEmpty());

    // The same windows are used before and after, so the controls must be enabled by the opening
    // itself and not only when they are built.
    ASSERT_TRUE(f.codeForm->openSkin(ToolWindowFixture::sampleSkin()));
    EXPECT_TRUE(nav.MainTabControl->isEnabled());
    EXPECT_TRUE(nav.globalFont->GFontBox->isEnabled());
    EXPECT_TRUE(bar.ObjectBox->isEnabled());
    EXPECT_TRUE(bar.DownButton->isEnabled());
    // The per-object controls wait for a selection.
    EXPECT_FALSE(nav.objectFont->LFontBox->isEnabled());
}

TEST_F(NavigationBarTest, ThumbnailsOfTheOpenedSkin)
{
    // 25 screens and 23 dialogs; a later test expects their sum, 48, in the whole bar.
    EXPECT_EQ(nav().ScreensTab->findChildren<ThumbnailEntry *>().size(), 25);
    EXPECT_EQ(nav().DialogTab->findChildren<ThumbnailEntry *>().size(), 23);
    // Chosen around the row ends. Screens stand ten to a row, 100 apart: Screen_9 is at x = 900,
    // Screen_10 starts the second row, and Screen_24 is column 4 of the third, x = 400. Dialogs
    // stand twelve to a row, 75 apart: Dialog_11 is at 11 * 75 = 825 and Dialog_12 starts the next
    // row.
    const struct
    {
        const char *name;
        QRect geometry;
        const char *toolTip;
    } places[] = {
        {"Screen_9", {900, 10, 85, 35}, "Sat Radio (Screen_9)"},
        {"Screen_10", {0, 75, 85, 35}, "GPS - MainScreen (Screen_10)"},
        {"Screen_24", {400, 150, 85, 35}, "External Apps - Full (Screen_24)"},
        {"Dialog_11", {825, 10, 60, 60}, "Import Dialog (Dialog_11)"},
        {"Dialog_12", {0, 105, 60, 60}, "Number Pad (Dialog_12)"},
    };
    for (const auto &place : places) {
        ThumbnailEntry *entry = nav().thumbnail(QString::fromLatin1(place.name));
        ASSERT_TRUE(entry) << place.name;
        EXPECT_EQ(entry->geometry(), place.geometry) << place.name;
        EXPECT_EQ(entry->toolTip(), QString::fromLatin1(place.toolTip));
        EXPECT_FALSE(entry->picture().isNull()) << place.name;
    }
    EXPECT_EQ(nav().thumbnail(QStringLiteral("Screen_10"))->helpKeyword(), QStringLiteral("SCREENS_GPS_MAINGPS"));
    auto *caption = nav().DialogTab->findChild<QLabel *>(QStringLiteral("Label_12"));
    ASSERT_TRUE(caption);
    // The caption sits directly under its picture: Dialog_12 starts at y = 105 and is 60 high, so
    // the label begins at 165.
    EXPECT_EQ(caption->geometry(), QRect(0, 165, 70, 40));

    QTest::mouseClick(nav().thumbnail(QStringLiteral("Screen_8")), Qt::LeftButton);
    EXPECT_EQ(form().shownScreenKey(), QStringLiteral("Screen_8"));
    EXPECT_EQ(form().state().currentThumbnail, QStringLiteral("Screen_8"));
    EXPECT_TRUE(form().state().currentObject.isNull());
}

// The entry of the screen on show is framed wherever the screen was chosen
// from, and a browser page turns to the page holding it.
TEST_F(NavigationBarTest, TheShownScreenIsFramedAndSteppedToWithCtrlPageKeys)
{
    // Returns the names of all framed entries, not just the first, so that a frame left behind on
    // the former screen fails the comparison.
    const auto framed = [this] {
        QStringList keys;
        for (const ThumbnailEntry *entry : nav().findChildren<ThumbnailEntry *>())
            if (entry->isShown())
                keys << entry->objectName();
        return keys;
    };
    EXPECT_EQ(framed(), QStringList{QStringLiteral("Screen_0")});
    QTest::mouseClick(nav().thumbnail(QStringLiteral("Screen_8")), Qt::LeftButton);
    EXPECT_EQ(framed(), QStringList{QStringLiteral("Screen_8")});

    form().activateWindow();
    // Activation arrives through the event loop, so it is waited for before any key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    const struct
    {
        Qt::Key key;
        const char *shown;
        NavigationPage page;
    } steps[] = {
        {Qt::Key_PageDown, "Screen_9", NavigationPage::Screens},
        {Qt::Key_PageUp, "Screen_8", NavigationPage::Screens},
    };
    for (const auto &step : steps) {
        QTest::keyClick(&form(), step.key, Qt::ControlModifier);
        EXPECT_EQ(form().shownScreenKey(), QString::fromLatin1(step.shown));
        EXPECT_EQ(framed(), QStringList{QString::fromLatin1(step.shown)});
        EXPECT_EQ(nav().activePage(), step.page);
    }

    // Round from the first screen to the last dialog: the browser turns to
    // the dialogs.
    QTest::mouseClick(nav().thumbnail(QStringLiteral("Screen_0")), Qt::LeftButton);
    // Screens and dialogs form one ring. Stepping back from Screen_0 reaches Dialog_22, the last
    // of the 23 dialogs, and the step forward further down leads from there to Screen_0 again.
    form().showNeighbourScreen(-1);
    EXPECT_EQ(form().shownScreenKey(), QStringLiteral("Dialog_22"));
    EXPECT_EQ(framed(), QStringList{QStringLiteral("Dialog_22")});
    EXPECT_EQ(nav().activePage(), NavigationPage::Dialogs);

    // A page the user turned to away from the browser stays.
    nav().setActivePage(NavigationPage::Fonts);
    form().showNeighbourScreen(1);
    EXPECT_EQ(form().shownScreenKey(), QStringLiteral("Screen_0"));
    EXPECT_EQ(nav().activePage(), NavigationPage::Fonts);

    // A rebuild of the pages (the pressed image set) keeps the frame.
    nav().buildThumbnails();
    // The entries are looked up right after the call, without a turn of the event loop, so the
    // rebuild has to restore the frame itself.
    EXPECT_EQ(framed(), QStringList{QStringLiteral("Screen_0")});
}

// Notes whether the browser's entries were still waiting when the canvas
// showing the work area was first painted.
class FirstPaintProbe : public QObject
{
public:
    // Has to be created before the skin is opened, or the first paint goes by unseen. It keeps a
    // reference to the navigation bar and must not outlive it.
    FirstPaintProbe(QWidget &workArea, const TNavigationBar1 &navigation)
        : m_navigation(navigation)
    {
        workArea.installEventFilter(this);
    }

    bool painted = false;
    bool waitingAtFirstPaint = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Later paints are ignored, because by then entries may rightly exist.
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            waitingAtFirstPaint = m_navigation.thumbnailsWaiting()
                                  && m_navigation.findChildren<ThumbnailEntry *>().isEmpty();
        }
        // The event is only watched; returning true would swallow it and the widget would not
        // paint.
        return false;
    }

private:
    const TNavigationBar1 &m_navigation;
};

// The skin's first screen is built and painted before any thumbnail entry is
// built or decoded; the entries and their pictures then arrive through the event loop alone, in a shown
// window and in a hidden one, which is never painted.
TEST(ThumbnailsOfAnOpen, WaitForTheFirstScreenThenArriveWithoutBlocking)
{
    for (const bool shown : {true, false}) {
        ToolWindowFixture f{QString()};
        if (!shown)
            f.codeForm->hide();
        ThumbnailDecoder &decoder = f.navigation->decoder();
        // Declared after the fixture, so it is destroyed first, while the bar it refers to still
        // exists.
        FirstPaintProbe probe(f.codeForm->canvas(), *f.navigation);
        ASSERT_TRUE(f.codeForm->openSkin(ToolWindowFixture::sampleSkin()));
        // Checked before the event loop runs again: openSkin() must return with the thumbnails
        // still to come.
        EXPECT_TRUE(f.navigation->thumbnailsWaiting());

        // Both conditions are needed. Before the entries are built the decoder has nothing queued,
        // so pending() alone could be 0 too early. The 20000 ms are a limit, not a delay, as the
        // wait ends once both hold.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.navigation->thumbnailsWaiting() && decoder.pending() == 0; }, 20000))
            << shown;
        EXPECT_EQ(f.navigation->findChildren<ThumbnailEntry *>().size(), 48);
        // A hidden window must stay unpainted and still receive all 48 entries, so building them
        // must not hang on a paint event.
        EXPECT_EQ(probe.painted, shown);
        EXPECT_EQ(probe.waitingAtFirstPaint, shown);
        for (const ThumbnailEntry *entry : f.navigation->findChildren<ThumbnailEntry *>())
            EXPECT_FALSE(entry->picture().isNull()) << qPrintable(entry->objectName());
    }
}

TEST(NavigationBarMissingImage, BlankEntryStillShowsItsScreen)
{
    // The picture is removed from a copy, which leaves the committed sample whole. The folder is
    // declared before the fixture, so it is deleted only after the windows that use the skin are
    // gone.
    QTemporaryDir copy;
    ToolWindowFixture::copySample(copy.path());
    // remove() fails for a file that is not there, so this also proves that the copy was made and
    // that the picture still has this name.
    ASSERT_TRUE(QFile::remove(copy.filePath(QStringLiteral("Screens/radio_off.png"))));

    ToolWindowFixture f(copy.filePath(QStringLiteral("skin.xml")));
    ASSERT_TRUE(f.opened);
    ThumbnailEntry *radio = f.navigation->thumbnail(QStringLiteral("Screen_8"));
    ASSERT_TRUE(radio);
    EXPECT_TRUE(radio->picture().isNull());
    EXPECT_EQ(radio->toolTip(), QStringLiteral("Radio (Screen_8)"));
    QTest::mouseClick(radio, Qt::LeftButton);
    EXPECT_EQ(f.codeForm->shownScreenKey(), QStringLiteral("Screen_8"));
    EXPECT_EQ(f.codeForm->shownSectionPath(), QStringLiteral("SCREENS_RADIO"));
}

TEST_F(NavigationBarTest, TabReleaseRecordsThePageToReturnTo)
{
    QTabBar *tabs = nav().MainTabControl->tabBar();
    // A real click is used because the release on the tab bar is what records the page.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    EXPECT_EQ(nav().activePage(), NavigationPage::Fonts);
    EXPECT_EQ(form().state().savedNavigationPage, 3);

    // An object press shows the properties only while the button is held.
    select(firstOnWorkArea<TCSButton>(form()));
    EXPECT_EQ(nav().activePage(), NavigationPage::Fonts);
}

TEST_F(NavigationBarTest, CloseUnticksTheMenuItem)
{
    QAction *item = form().navigationBarVisibleAction();
    ASSERT_TRUE(item);
    item->setChecked(true);
    // Closing the window has to reach the menu item, which would otherwise stay ticked for a
    // window that is gone from view.
    nav().close();
    EXPECT_FALSE(item->isChecked());
}

TEST_F(NavigationBarTest, TypedGeometryAndOffsetsReachTheSelectedButton)
{
    TCSButton *button = firstOnWorkArea<TCSButton>(form());
    select(button);
    // Taken after the selection, so that the comparison covers the filling of the fields alone.
    const QByteArray before = form().TempXML().toBytes();
    // Filling the fields from code applies nothing.
    nav().ShowObjectProperties(button);
    EXPECT_EQ(form().TempXML().toBytes(), before);
    EXPECT_EQ(nav().properties->title(), button->Hint + QStringLiteral(" Object Properties"));

    QLineEdit *width = nav().properties->field(PropertyField::Width);
    // Selecting everything lets the first digit replace the old value. No Enter follows: the value
    // has to reach button and document while it is being typed.
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("150"));
    EXPECT_EQ(button->width(), 150);
    EXPECT_EQ(childText(form(), button->XPath, "WIDTH"), QStringLiteral("150"));

    QLineEdit *xOffset = nav().properties->field(PropertyField::XOffset);
    xOffset->selectAll();
    QTest::keyClicks(xOffset, QStringLiteral("7"));
    EXPECT_EQ(button->xOffset(), 7);
    EXPECT_EQ(childText(form(), button->XPath, "XOFFSET"), QStringLiteral("7"));

    // A lone "-" waits for its digits.
    QLineEdit *iconTop = nav().properties->field(PropertyField::IconTop);
    iconTop->clear();
    // Read after the field was emptied, so that only the effect of the "-" is measured.
    const int iconY = button->iconY();
    QTest::keyClicks(iconTop, QStringLiteral("-"));
    EXPECT_EQ(button->iconY(), iconY);
    QTest::keyClicks(iconTop, QStringLiteral("5"));
    EXPECT_EQ(button->iconY(), -5);
    EXPECT_EQ(childText(form(), button->XPath, "ICONY"), QStringLiteral("-5"));
    EXPECT_TRUE(f.prompts.messages.isEmpty());
}

TEST_F(NavigationBarTest, AValueTypedWithSeveralSelectedGoesToEachOneThatHasTheFieldAsOneStep)
{
    // Gathers the buttons in the same row as the first one found. While the list is empty,
    // value(0, button) returns the candidate itself, which then matches its own y and becomes the
    // first entry.
    QList<TCSButton *> buttons;
    for (QWidget *object : form().workArea()->objects())
        if (auto *button = qobject_cast<TCSButton *>(object); button && button->y() == buttons.value(0, button)->y())
            buttons.append(button);
    ASSERT_GE(buttons.size(), 2);
    // Makes the widths differ by 7 whatever the sample holds and leaves the height alone, so that
    // one field must be marked and the other must not.
    buttons[1]->resize(buttons[0]->width() + 7, buttons[1]->height());
    select(buttons[0]);
    // Ctrl adds the second button to the selection, while the first stays the one whose values the
    // page shows.
    form().ControlMouseDown(buttons[1], Qt::ControlModifier);
    // Clears earlier steps, so that the undo calls at the end meet only the edits made from here
    // on.
    form().history().clear();
    nav().ShowObjectProperties(buttons[0]);
    QLineEdit *width = nav().properties->field(PropertyField::Width);
    EXPECT_TRUE(width->font().italic()) << "the widths differ";
    EXPECT_FALSE(nav().properties->field(PropertyField::Height)->font().italic());

    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("123"));
    // Just the first two buttons are selected; the row may hold more.
    for (TCSButton *button : buttons.mid(0, 2)) {
        EXPECT_EQ(button->width(), 123);
        EXPECT_EQ(childText(form(), button->XPath, "WIDTH"), QStringLiteral("123"));
    }
    EXPECT_FALSE(width->font().italic());

    // The font size too, marked while it differs.
    buttons[1]->setFontSize(buttons[0]->fontSize() + 2);
    nav().objectFont->ShowObjectFont(buttons[0]);
    EXPECT_TRUE(nav().objectFont->LFontSize->font().italic());
    // Sets the text in one go, which makes a single edit and therefore a single step for the undo
    // below.
    nav().objectFont->LFontSize->setEditText(QStringLiteral("19"));
    for (TCSButton *button : buttons.mid(0, 2))
        EXPECT_EQ(childText(form(), button->XPath, "FONTSIZE"), QStringLiteral("19"));
    // And the caption switch.
    nav().objectFont->EnableTextBox->click();
    for (TCSButton *button : buttons.mid(0, 2)) {
        EXPECT_EQ(childText(form(), button->XPath, "ENABLETEXT"), QStringLiteral("False"));
        EXPECT_FALSE(button->textEnable());
    }

    // Each edit is one step that holds both buttons: one undo takes both back.
    QCoreApplication::processEvents();
    // Copied before the undo, because the buttons, and their XPath with them, do not survive the
    // rebuild.
    const QStringList paths{buttons[0]->XPath, buttons[1]->XPath};
    form().history().stack().undo(); // rebuilds the screen: the buttons are new
    // The first undo takes back the caption switch, this one the font size, from 19 to 16 in both
    // elements. Were each button a step of its own, two calls would get no further than the
    // caption switch.
    form().history().stack().undo();
    for (const QString &path : paths)
        EXPECT_EQ(childText(form(), path, "FONTSIZE"), QStringLiteral("16")) << path.toStdString();
}

TEST_F(NavigationBarTest, ACtrlClickOnAnotherObjectLeavesThePageShowingTheKey)
{
    // Takes the first button and those in other rows. Since buttons[1] has another y than
    // buttons[0], the Top field shows which of the two the page describes.
    QList<TCSButton *> buttons;
    for (QWidget *object : form().workArea()->objects())
        if (auto *button = qobject_cast<TCSButton *>(object); button && (buttons.isEmpty() || button->y() != buttons[0]->y()))
            buttons.append(button);
    ASSERT_GE(buttons.size(), 2);
    select(buttons[0]);
    form().ControlMouseDown(buttons[1], Qt::ControlModifier);
    form().ControlMouseUp(buttons[1]);
    EXPECT_EQ(nav().properties->text(PropertyField::Top), QString::number(buttons[0]->y()));
    EXPECT_EQ(nav().properties->title(), buttons[0]->Hint + QStringLiteral(" Object Properties"));
}

TEST_F(NavigationBarTest, TypingWithoutSelectionIsRefused)
{
    // Showing another screen this way leaves no object selected, which is the state this test
    // needs.
    form().SaveState(QStringLiteral("Screen_8"));
    QTest::keyClicks(nav().properties->field(PropertyField::Width), QStringLiteral("9"));
    EXPECT_EQ(f.prompts.messages,
              QStringList{QStringLiteral("Object must be selected before modifying an object property")});
}

TEST_F(NavigationBarTest, PerObjectFontChangesReachTheElement)
{
    TCSButton *button = firstOnWorkArea<TCSButton>(form());
    select(button);
    ObjectFontEditor &font = *nav().objectFont;
    ASSERT_TRUE(font.LFontBox->isEnabled());
    // The skin's font is not installed here: showing it must not rename it.
    EXPECT_EQ(childText(form(), button->XPath, "FONTNAME"), QStringLiteral("Century Gothic"));
    EXPECT_EQ(font.LFontBox->currentText(), QStringLiteral("Century Gothic"));
    EXPECT_TRUE(font.styles.bold->isChecked());

    font.LFontBox->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
    // Compared with the family the box reports and not with the name passed in, so the result does
    // not depend on how the box resolves that font on this machine.
    EXPECT_EQ(childText(form(), button->XPath, "FONTNAME"), font.LFontBox->currentFont().family());
    font.LFontSize->setEditText(QStringLiteral("21"));
    EXPECT_EQ(childText(form(), button->XPath, "FONTSIZE"), QStringLiteral("21"));
    font.styles.italic->click();
    // The style Bold from the skin has to be kept: the page adds to the list, joined by "|", and
    // does not replace it.
    EXPECT_EQ(childText(form(), button->XPath, "FONTSTYLE"), QStringLiteral("Bold|Italic"));

    font.LFontColorButton->click();
    // isHidden() asks about the panel's own state. isVisible() would also be false whenever the
    // page around the panel is not on show.
    ASSERT_FALSE(font.colorPanel->isHidden());
    font.colorPanel->colorEdit()->clear();
    QTest::keyClicks(font.colorPanel->colorEdit(), QStringLiteral("#00ff00"));
    QTest::keyClick(font.colorPanel->colorEdit(), Qt::Key_Return);
    // Enter moves the typed colour only into the panel; the element gets it from this click.
    font.colorPanel->applyButton()->click();
    EXPECT_TRUE(font.colorPanel->isHidden());
    EXPECT_EQ(childText(form(), button->XPath, "FONTCOLOR"), QStringLiteral("#00FF00"));
    EXPECT_EQ(button->fontColor(), QColor(0, 255, 0));

    font.LFontSize->setEditText(QStringLiteral("x"));
    // The list holds exactly this one message, so none of the valid edits before it may have
    // reported anything. The element keeps 21, the last valid size.
    EXPECT_EQ(f.prompts.messages, QStringList{QStringLiteral("'x' is not a valid integer value")});
    EXPECT_EQ(childText(form(), button->XPath, "FONTSIZE"), QStringLiteral("21"));

    font.EnableTextBox->click();
    EXPECT_EQ(childText(form(), button->XPath, "ENABLETEXT"), QStringLiteral("False"));
    EXPECT_FALSE(button->textEnable());
}

TEST_F(NavigationBarTest, LabelReleaseShowsZeroOffsets)
{
    TCSLabel2 *label = firstOnWorkArea<TCSLabel2>(form());
    select(label);
    EXPECT_EQ(nav().properties->title(), label->labelText() + QStringLiteral(" Object Properties"));
    // A label carries no offset elements, yet the fields show 0 for them, whereas the icon field
    // stays empty. The title comes from the label's text, where a button's comes from its Hint.
    EXPECT_EQ(nav().properties->text(PropertyField::XOffset), QStringLiteral("0"));
    EXPECT_EQ(nav().properties->text(PropertyField::YOffset), QStringLiteral("0"));
    EXPECT_TRUE(nav().properties->text(PropertyField::IconLeft).isEmpty());
}

TEST_F(NavigationBarTest, GlobalColourForTheSkinOrTheCurrentScreenOnly)
{
    // An empty colour element elsewhere is left alone.
    pugi::xml_node radioButton = FindElement(form().TempXML(), QStringLiteral("SCREENS_RADIO_BUTTONS_AM"));
    // Leaves the FONTCOLOR element in place but without text, so collect() still finds it and
    // reports an empty string.
    radioButton.child("FONTCOLOR").remove_children();
    GlobalFontEditor &global = *nav().globalFont;

    global.GFontColorButton->click();
    global.colorPanel->setColor(QColor(255, 0, 0));
    global.colorPanel->applyButton()->click();
    EXPECT_TRUE(global.colorPanel->isHidden());
    QMap<QString, QString> colours;
    collect(form().TempXML().root(), "FONTCOLOR", {}, colours);
    // Guards the loop below, which would pass without checking anything if no colours were found.
    ASSERT_GT(colours.size(), 20);
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        EXPECT_EQ(it.value(), it.key() == QLatin1String("SCREENS_RADIO_BUTTONS_AM") ? QString()
                                                                                       : QStringLiteral("#FF0000"))
            << it.key().toStdString();
    // The screen was built again from the changed document.
    EXPECT_EQ(firstOnWorkArea<TCSButton>(form())->fontColor(), QColor(255, 0, 0));

    // From here the change is limited to the screen on show, Screen_0, whose objects lie below
    // SCREENS_MAIN. Everything else must keep the red of the first round.
    global.CurrentScreen->setChecked(true);
    global.GFontColorButton->click();
    global.colorPanel->setColor(QColor(0, 0, 255));
    global.colorPanel->applyButton()->click();
    colours.clear();
    collect(form().TempXML().root(), "FONTCOLOR", {}, colours);
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        if (it.key() == QLatin1String("SCREENS_RADIO_BUTTONS_AM"))
            continue;
        // The closing underscore keeps out sections whose names merely begin with MAIN.
        const bool onScreen = it.key().startsWith(QLatin1String("SCREENS_MAIN_"));
        EXPECT_EQ(it.value(), onScreen ? QStringLiteral("#0000FF") : QStringLiteral("#FF0000")) << it.key().toStdString();
    }
}

TEST_F(NavigationBarTest, GlobalStylesAndSizesAsTyped)
{
    GlobalFontEditor &global = *nav().globalFont;
    global.styles.italic->click();
    global.styles.underline->click();
    // The radio screen is not on show, so this proves that the change goes through the whole skin.
    // The ticked styles replace what the element held, and with both unticked again the text
    // becomes empty.
    EXPECT_EQ(childText(form(), QStringLiteral("SCREENS_RADIO_BUTTONS_AM"), "FONTSTYLE"),
              QStringLiteral("ITALIC|UNDERLINE"));
    global.styles.italic->click();
    global.styles.underline->click();
    EXPECT_EQ(childText(form(), QStringLiteral("SCREENS_RADIO_BUTTONS_AM"), "FONTSTYLE"), QString());

    global.GFontSize->lineEdit()->clear();
    QTest::keyClicks(global.GFontSize->lineEdit(), QStringLiteral("12"));
    EXPECT_EQ(childText(form(), QStringLiteral("SCREENS_RADIO_BUTTONS_AM"), "FONTSIZE"), QStringLiteral("12"));
    // A global change selects nothing, so the per-object controls must stay disabled.
    EXPECT_FALSE(nav().objectFont->LFontBox->isEnabled());
}

TEST_F(NavigationBarTest, FiltersNeverDecideWhatAButtonStoresAsItsCaptionSwitch)
{
    const QString off = QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON1");
    const QString on = QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON2");
    // Changes the existing text node directly, past the editor. Showing Screen_0 again below then
    // builds the button from the changed element.
    FindElement(form().TempXML(), off + QStringLiteral("_ENABLETEXT")).first_child().set_value("False");
    form().SaveState(QStringLiteral("Screen_0"));
    // Finds the button by its path each time instead of keeping a pointer, which a rebuilt screen
    // would leave dangling.
    auto buttonAt = [&](const QString &path) -> TCSButton * {
        for (QWidget *object : form().workArea()->objects())
            if (auto *button = qobject_cast<TCSButton *>(object); button && button->XPath == path)
                return button;
        return nullptr;
    };

    // Captions shown: a button switched off stays off.
    select(buttonAt(off));
    EXPECT_EQ(childText(form(), off, "ENABLETEXT"), QStringLiteral("False"));
    EXPECT_FALSE(nav().objectFont->EnableTextBox->isChecked());
    // Captions hidden: a button switched on stays on.
    f.objectBar->CheckButtonFonts->click();
    // With the filter on, the widget shows no caption although the element says True. Selecting it
    // must not write the filtered state back.
    select(buttonAt(on));
    EXPECT_EQ(childText(form(), on, "ENABLETEXT"), QStringLiteral("True"));
    EXPECT_FALSE(buttonAt(on)->textEnable()); // hidden by the filter
    // With the filter off again, each button must return to its own stored value: BUTTON2 shows
    // its caption, BUTTON1 does not.
    f.objectBar->CheckButtonFonts->click();
    EXPECT_TRUE(buttonAt(on)->textEnable());
    EXPECT_FALSE(buttonAt(off)->textEnable());
}

TEST_F(NavigationBarTest, ANudgeNeverCopiesTheOffsetFieldsIntoTheObject)
{
    TCSLabel2 *label = firstOnWorkArea<TCSLabel2>(form());
    select(label);
    QTest::keyClick(&form(), Qt::Key_Right);
    // child() only looks and adds nothing, unlike a path ending in XOFFSET handed to FindElement,
    // which would create the very element whose absence is checked.
    EXPECT_FALSE(FindElement(form().TempXML(), label->XPath).child("XOFFSET"));
    EXPECT_FALSE(FindElement(form().TempXML(), label->XPath).child("YOFFSET"));

    // A lone "-" in an offset field never reaches the element.
    TCSButton *button = firstOnWorkArea<TCSButton>(form());
    select(button);
    QLineEdit *xOffset = nav().properties->field(PropertyField::XOffset);
    xOffset->clear();
    QTest::keyClicks(xOffset, QStringLiteral("-"));
    // Presses and releases the button once more while the field has just received the "-", then
    // nudges it. Neither the release nor the nudge may store that text.
    form().ControlMouseDown(button);
    form().ControlMouseUp(button);
    const QString before = childText(form(), button->XPath, "XOFFSET");
    QTest::keyClick(&form(), Qt::Key_Right);
    EXPECT_EQ(childText(form(), button->XPath, "XOFFSET"), before);
}

TEST_F(NavigationBarTest, OnlyIntegersReachIntegerElements)
{
    TCSButton *button = firstOnWorkArea<TCSButton>(form());
    select(button);
    const QString before = childText(form(), button->XPath, "XOFFSET");
    QLineEdit *xOffset = nav().properties->field(PropertyField::XOffset);
    // Pasting gets round the filtering of single keys, so it is tried both by call and by
    // keyboard.
    QApplication::clipboard()->setText(QStringLiteral("1x"));
    xOffset->selectAll();
    xOffset->paste();
    QTest::keyClick(xOffset, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_FALSE(xOffset->text().contains(QLatin1Char('x')));
    EXPECT_EQ(childText(form(), button->XPath, "XOFFSET"), before);

    // The global font size takes only whole numbers.
    const QByteArray document = form().TempXML().toBytes();
    GlobalFontEditor &global = *nav().globalFont;
    for (const char *text : {"", "1x", "-"})
        global.GFontSize->setEditText(QString::fromLatin1(text));
    EXPECT_EQ(form().TempXML().toBytes(), document);

    // Fields the editor cannot apply are shown read-only.
    for (PropertyField field : {PropertyField::IconWidth, PropertyField::IconHeight, PropertyField::SliderCount})
        EXPECT_TRUE(nav().properties->field(field)->isReadOnly()) << int(field);
    EXPECT_TRUE(f.prompts.messages.isEmpty()) << f.prompts.messages.join('|').toStdString();
}

TEST_F(NavigationBarTest, TypedPositionsAreClampedLikeNudges)
{
    TCSButton *button = firstOnWorkArea<TCSButton>(form());
    select(button);
    const QSize image = form().backgroundImage().size();
    QLineEdit *left = nav().properties->field(PropertyField::Left);
    left->selectAll();
    QTest::keyClicks(left, QStringLiteral("9999"));
    // The right edge may touch the picture's edge but not pass it: on a picture 800 wide a button
    // 150 wide ends at x = 650. The field has to be corrected too, not left at 9999.
    EXPECT_EQ(button->x(), image.width() - button->width());
    EXPECT_EQ(childText(form(), button->XPath, "X"), QString::number(button->x()));
    EXPECT_EQ(left->text(), QString::number(button->x()));

    QLineEdit *top = nav().properties->field(PropertyField::Top);
    // With the cursor in front, the "-" turns a value such as 40 into -40, which is clamped to 0.
    top->setCursorPosition(0);
    QTest::keyClicks(top, QStringLiteral("-"));
    EXPECT_EQ(button->y(), 0);
    EXPECT_EQ(top->text(), QStringLiteral("0"));
    EXPECT_EQ(childText(form(), button->XPath, "Y"), QStringLiteral("0"));
}

TEST_F(NavigationBarTest, ThePageShowsWhatTheElementHoldsAfterEveryEdit)
{
    TCSButton *button = firstOnWorkArea<TCSButton>(form());
    select(button);
    ObjectPropertyBox &page = *nav().properties;
    // Compares the field with the object's present value, so the test needs no fixed positions
    // from the sample.
    auto shows = [&](PropertyField field, int value) { return page.text(field) == QString::number(value); };

    QTest::keyClick(&form(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(shows(PropertyField::Left, button->x())) << page.text(PropertyField::Left).toStdString();

    // A Shift-drag that resizes.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // mouseMove() takes no modifiers, so the move is sent through mouseEvent(), which can carry
    // Shift.
    QTest::mouseEvent(QTest::MouseMove, button, Qt::NoButton, Qt::ShiftModifier, QPoint(60, 40));
    QTest::mouseRelease(button, Qt::LeftButton, Qt::ShiftModifier, QPoint(60, 40));
    // The size follows the pointer: released at (60, 40) in the button's own coordinates, the
    // button becomes 60 x 40.
    ASSERT_EQ(button->size(), QSize(60, 40));
    EXPECT_TRUE(shows(PropertyField::Width, 60)) << page.text(PropertyField::Width).toStdString();
    EXPECT_TRUE(shows(PropertyField::Height, 40)) << page.text(PropertyField::Height).toStdString();

    // A drag of the icon, inside the button where no caption covers it.
    button->setTextEnable(false);
    button->setIconEnable(true);
    TCSIcon *icon = button->Icon1;
    // Gives the icon a known size and place, so that the press at (2, 2) surely hits it. The drag
    // to (5, 2) goes sideways only, hence the check of iconX.
    icon->setBoxSize(QSize(10, 10));
    icon->move(30, 20);
    const int iconX = button->iconX();
    QTest::mousePress(icon, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(icon, QPoint(5, 2));
    QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(5, 2));
    ASSERT_NE(button->iconX(), iconX);
    EXPECT_TRUE(shows(PropertyField::IconLeft, button->iconX())) << page.text(PropertyField::IconLeft).toStdString();
}

TEST_F(NavigationBarTest, TypingIntoADockedToolWindowKeepsTheFocus)
{
    MainWindowLayout &layout = form().windowLayout();
    // The layout has to know the tool windows before one can be dropped on a dock panel.
    layout.setToolWindows(f.objectBar, f.navigation);
    ASSERT_TRUE(layout.docking().drop(f.objectBar, layout.DockPanel1));
    ASSERT_TRUE(layout.docking().drop(f.navigation, layout.DockPanel2));
    TCSButton *button = firstOnWorkArea<TCSButton>(form());
    select(button);
    nav().setActivePage(NavigationPage::ObjectProperties);
    QApplication::setActiveWindow(&form());
    QLineEdit *width = nav().properties->field(PropertyField::Width);
    width->setFocus();
    width->selectAll();
    ASSERT_EQ(QApplication::focusWidget(), width);
    // Each digit goes to whichever widget has the focus at that moment. If the first edit took the
    // focus away, the remaining digits would land elsewhere and the width would not become 142.
    for (QChar digit : QStringLiteral("142"))
        QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
    EXPECT_EQ(QApplication::focusWidget(), width);
    EXPECT_EQ(button->width(), 142);
    EXPECT_EQ(childText(form(), button->XPath, "WIDTH"), QStringLiteral("142"));

    // Arrow keys are nudges, and the field keeps the focus.
    const int x = button->x();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(button->x(), x + 1);
    EXPECT_EQ(QApplication::focusWidget(), width);
}

TEST_F(NavigationBarTest, WithNothingSelectedADockedToolWindowStillTakesWhatIsTyped)
{
    MainWindowLayout &layout = form().windowLayout();
    layout.setToolWindows(f.objectBar, f.navigation);
    ASSERT_TRUE(layout.docking().drop(f.navigation, layout.DockPanel2));
    form().SaveState(QStringLiteral("Screen_8"));
    // Makes sure that nothing is selected, since the point here is typing without an object to
    // apply it to.
    ASSERT_TRUE(form().state().currentObject.isNull());
    nav().setActivePage(NavigationPage::Fonts);
    QApplication::setActiveWindow(&form());
    QComboBox *size = nav().globalFont->GFontSize;
    size->setFocus();
    size->lineEdit()->selectAll();
    // An editable combo box holds the focus on behalf of its line edit, so the box itself is
    // expected here.
    ASSERT_EQ(QApplication::focusWidget(), size);
    for (QChar digit : QStringLiteral("14"))
        QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
    EXPECT_EQ(childText(form(), QStringLiteral("SCREENS_RADIO_BUTTONS_AM"), "FONTSIZE"), QStringLiteral("14"));

    // Arrow keys still move nothing.
    const QByteArray before = form().TempXML().toBytes();
    // Sent to the form, not to the field: without a selected object there is nothing to nudge, and
    // the document must stay the same byte for byte.
    QTest::keyClick(&form(), Qt::Key_Right);
    EXPECT_EQ(form().TempXML().toBytes(), before);
}

} // namespace
