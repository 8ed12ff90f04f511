/*
 * Drives the comparison of an open skin with another version of it through a real TCodeForm, from
 * the changed rows to reverting and the on-screen views. Edits go into the form's TempXML
 * document, a compare call fills the controller's rows and its differences window, and the tests
 * then work the tree, button and combo box as a user would. Several tests record the document
 * bytes and undo count beforehand and expect them unchanged, since comparing must not write. Only
 * a successful revert may change the document, as a single undo step.
 */
#include "document/element_edits.h"
#include "document/element_path.h"
#include "document/skin_document.h"
#include "editor/catalogue_entry_of_path.h"
#include "editor/code_form.h"
#include "editor/compare_controller.h"
#include "editor/differences_window.h"
#include "editor/edit_history.h"
#include "editor/other_version_view.h"
#include "fixture_skin.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

#include <QComboBox>
#include <QFile>
#include <QSlider>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty bytes, so it shows up as a mismatch against a
// non-empty document.
QByteArray readFile(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Searches all levels of the tree for the exact text, and gives the first match, or null when
// there is none.
QTreeWidgetItem *itemNamed(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

class CompareTest : public ::testing::Test
{
protected:
    // The constructor uses EXPECT_TRUE because googletest's ASSERT macros return from the function
    // and cannot be used in a constructor. The controller belongs to the form's object tree, so it
    // is found there and never deleted here.
    CompareTest()
    {
        skin.addImage("Screens/main_off.png", {800, 480});
        skin.addImage("Screens/radio_off.png", {800, 480});
        skin.addImage("Dialogs/exit_off.png", {400, 240});
        EXPECT_TRUE(form.openSkin(skin.skinFile()));
        compare = form.findChild<CompareController *>();
    }

    // Writes straight into the working document, then closes the step so that a following edit or
    // revert does not join it.
    void edit(const QString &path, const QString &value)
    {
        SetElementText(form.TempXML(), FindElement(form.TempXML(), path), value);
        form.history().closeStep();
    }

    QStringList rowLines() const
    {
        QStringList lines;
        for (const SkinChange &row : compare->rows())
            lines.append(DescribeChange(row));
        return lines;
    }

    // Members are destroyed in reverse order, so the form goes first, while the skin and the
    // prompts still exist.
    ScriptedPrompts prompts;
    FixtureSkin skin{HomeAndRadioSkin()};
    TCodeForm form;
    CompareController *compare = nullptr;
};

} // namespace

TEST_F(CompareTest, ComparingWithTheSavedFileChangesNothing)
{
    ASSERT_TRUE(compare);
    edit("SCREENS_RADIO_BUTTONS_PRESET1_X", "25");
    edit("SCREENS_MAIN_BUTTONS_BUTTON2_Y", "90");
    const QByteArray working = form.TempXML().toBytes();
    const int steps = form.history().stack().count();
    ASSERT_TRUE(compare->compareWithSaved());
    // The other version's value stands left of the arrow and the working one right. Rows do not
    // follow the order of editing: PRESET1 was edited first but is listed second.
    EXPECT_EQ(rowLines(), QStringList({"SCREENS_MAIN_BUTTONS_BUTTON2  Y  100 -> 90",
                                       "SCREENS_RADIO_BUTTONS_PRESET1  X  20 -> 25"}));
    EXPECT_TRUE(compare->window().isVisible());

    // Picking a row shows its screen and selects its object.
    QTreeWidget *tree = compare->window().tree();
    QTreeWidgetItem *preset = itemNamed(tree, "BUTTONS_PRESET1");
    ASSERT_TRUE(preset);
    tree->setCurrentItem(preset->child(0));
    // setCurrentItem() does not emit itemClicked, so the click is sent by hand. The row clicked is
    // the X value below PRESET1, yet the selected object must be PRESET1 itself.
    emit tree->itemClicked(preset->child(0), 0);
    EXPECT_EQ(form.shownScreenKey(), CatalogueEntryOfPath(form.catalogue(), "SCREENS_RADIO")->key);
    ASSERT_TRUE(form.state().currentObject);
    EXPECT_EQ(form.state().currentObject->property("XPath").toString(), "SCREENS_RADIO_BUTTONS_PRESET1");

    EXPECT_EQ(form.TempXML().toBytes(), working);
    EXPECT_EQ(form.history().stack().count(), steps);
    EXPECT_TRUE(form.hasUnsavedEdits());
}

TEST_F(CompareTest, RevertingAnObjectIsOneStepThatGivesTheSavedBytesBack)
{
    edit("SCREENS_RADIO_BUTTONS_PRESET1_X", "25");
    edit("SCREENS_RADIO_BUTTONS_PRESET1_Y", "35");
    edit("SCREENS_MAIN_BUTTONS_BUTTON2_Y", "90");
    ASSERT_TRUE(compare->compareWithSaved());
    QTreeWidget *tree = compare->window().tree();
    // This is the object's row, not one of its values, so one revert has to take back both X and
    // Y. The button's text follows the current row.
    tree->setCurrentItem(itemNamed(tree, "BUTTONS_PRESET1"));
    QPushButton *revert = compare->window().revertButton();
    EXPECT_EQ(revert->text(), "Revert PRESET1");
    const int steps = form.history().stack().count();
    revert->click();
    EXPECT_EQ(form.history().stack().count(), steps + 1);
    EXPECT_EQ(form.history().stack().undoText(), "Revert PRESET1");
    // The rows are up to date without another call to compareWithSaved().
    EXPECT_EQ(rowLines(), QStringList({"SCREENS_MAIN_BUTTONS_BUTTON2  Y  100 -> 90"}));

    tree->setCurrentItem(itemNamed(tree, "BUTTONS_BUTTON2")->child(0));
    EXPECT_EQ(revert->text(), "Revert Y of BUTTON2");
    revert->click();
    EXPECT_TRUE(rowLines().isEmpty());
    // Compares bytes rather than values, so edits and reverts together must leave the file's
    // formatting as it was. The skin then counts as saved even though the undo stack still holds
    // those steps.
    EXPECT_EQ(form.TempXML().toBytes(), readFile(skin.skinFile()));
    EXPECT_FALSE(form.hasUnsavedEdits());

    // Undoes only the last revert, so Y is 90 again and the row returns.
    form.history().stack().undo();
    EXPECT_EQ(rowLines(), QStringList({"SCREENS_MAIN_BUTTONS_BUTTON2  Y  100 -> 90"}));
}

TEST_F(CompareTest, AVersionThatCannotBeReadIsNamedAndNothingChanges)
{
    edit("SCREENS_MAIN_BUTTONS_BUTTON2_Y", "90");
    const QByteArray working = form.TempXML().toBytes();
    FixtureSkin broken("<SKIN><A>1</SKIN>");
    EXPECT_FALSE(compare->compareWithOtherSkin(broken.skinFile()));
    EXPECT_FALSE(compare->compareWithRevision("HEAD"));
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[0].startsWith(broken.skinFile() + ", line 1")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[1].contains("is not in a git repository")) << prompts.messages[1].toStdString();
    EXPECT_FALSE(compare->window().isVisible());
    EXPECT_EQ(form.TempXML().toBytes(), working);
}

TEST(CompareRevert, ARevertTheSkinCannotHoldIsReportedAndLeavesNoStep)
{
    ScriptedPrompts prompts;
    FixtureSkin skin("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n" + HomeAndRadioSkin());
    skin.addImage("Screens/main_off.png", {800, 480});
    QByteArray otherXml = HomeAndRadioSkin();
    // The bytes CE A9 are the UTF-8 form of the Greek capital omega, which windows-1252 lacks. It
    // sits in an element name because XML allows character references in text but not in names, so
    // it cannot be escaped.
    otherXml.replace("<HEIGHT>50</HEIGHT></BUTTON2>", "<HEIGHT>50</HEIGHT><\xce\xa9X>1</\xce\xa9X></BUTTON2>");
    FixtureSkin other(otherXml);
    TCodeForm form;
    ASSERT_TRUE(form.openSkin(skin.skinFile()));
    auto *compare = form.findChild<CompareController *>();
    // The comparison itself succeeds; the encoding only matters once the revert tries to bring the
    // element into the working skin.
    ASSERT_TRUE(compare->compareWithOtherSkin(other.skinFile()));
    const QByteArray working = form.TempXML().toBytes();
    const int steps = form.history().stack().count();
    QTreeWidget *tree = compare->window().tree();
    tree->setCurrentItem(itemNamed(tree, "BUTTONS_BUTTON2"));
    compare->window().revertButton()->click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("cannot be written in the skin's encoding, windows-1252"))
        << prompts.messages[0].toStdString();
    EXPECT_EQ(form.history().stack().count(), steps);
    EXPECT_EQ(form.TempXML().toBytes(), working);
}

TEST_F(CompareTest, TheOtherVersionIsSeenBesideOverAsADifferenceOrAsOutlinesWithoutAnyWrite)
{
    ASSERT_TRUE(compare);
    // A child widget reports isVisible() only when its parents are shown too.
    form.show();
    edit("SCREENS_MAIN_BUTTONS_BUTTON2_X", "340");
    form.ReloadScreen();
    const QByteArray working = form.TempXML().toBytes();
    const int steps = form.history().stack().count();
    ASSERT_TRUE(compare->compareWithSaved());
    DifferencesWindow &window = compare->window();
    OtherVersionView &view = compare->view();
    // Where BUTTON2 stands in the saved file. The edit moved the working one 40 pixels right, from
    // X 300 to 340.
    const QRect savedButton(300, 100, 120, 50);

    window.viewChoice()->setCurrentIndex(int(OtherVersionView::Mode::SideBySide));
    ASSERT_TRUE(view.sideWindow()->isVisible());
    // Kept as the reference for the onion skin check further down.
    const QImage other = view.picture();
    EXPECT_EQ(other.size(), QSize(800, 480));

    window.viewChoice()->setCurrentIndex(int(OtherVersionView::Mode::Outlines));
    EXPECT_FALSE(view.sideWindow()->isVisible());
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(view.otherObjects().contains(savedButton));

    window.viewChoice()->setCurrentIndex(int(OtherVersionView::Mode::Difference));
    const QImage difference = view.picture();
    ASSERT_EQ(difference.size(), QSize(800, 480));
    EXPECT_EQ(QColor(difference.pixel(10, 300)), QColor(Qt::black)) << "where both versions agree";
    // The probe is at 302, 102. The saved button covers it, but the working one starts at X 340,
    // so the two versions differ there. The point 10, 300 above lies outside both.
    EXPECT_NE(QColor(difference.pixel(savedButton.left() + 2, savedButton.top() + 2)), QColor(Qt::black))
        << "where the button was";

    window.viewChoice()->setCurrentIndex(int(OtherVersionView::Mode::OnionSkin));
    EXPECT_TRUE(window.opacitySlider()->isEnabled());
    // At 100 nothing of the working version may show through, so the pixel must equal the one from
    // the side by side picture.
    window.opacitySlider()->setValue(100);
    const QPoint inSavedButton = savedButton.topLeft() + QPoint(2, 2);
    EXPECT_EQ(QColor(view.picture().pixel(inSavedButton)), QColor(other.pixel(inSavedButton)))
        << "fully opaque, the onion skin shows the other version";

    // Another screen shows its own other version; comparing wrote nothing.
    form.SaveState("Screen_8");
    EXPECT_FALSE(view.otherObjects().contains(savedButton));
    window.viewChoice()->setCurrentIndex(int(OtherVersionView::Mode::Off));
    EXPECT_FALSE(view.isVisible());
    // Checked last, so that the view changes, the switch of screen and turning the view off are
    // all covered.
    EXPECT_EQ(form.TempXML().toBytes(), working);
    EXPECT_EQ(form.history().stack().count(), steps);
}
