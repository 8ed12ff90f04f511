/*
 * Drives the colour panel through key presses, mouse clicks and direct calls, and checks that
 * picker, preview and text field stay in step whichever of them a colour comes from. The fixture
 * places the panel with a visible host page and collects messages in ScriptedPrompts, which lets a
 * test tell at what moment bad text is reported. Typed text has to wait for Enter or for the focus
 * to leave, while the picker and the screen picker take effect at once. The last test covers the
 * placeholder filling behind the hints on its own, without a panel.
 */
#include "qt_printers.h"
#include "scripted_prompts.h"
#include "toolwindows/color_hint.h"
#include "toolwindows/color_panel.h"
#include "toolwindows/color_preview.h"
#include "toolwindows/screen_color_picker.h"
#include "toolwindows/slh_color_picker.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Matched by position, so the order counts; the tests look the children up by these names.
const ColorPanelNames kNames{QStringLiteral("ColorPanel"), QStringLiteral("ColorPicker"),
                             QStringLiteral("ColorPreview"), QStringLiteral("LColorEdit"),
                             QStringLiteral("LColorPickerTool"), QStringLiteral("ColorButtonOK"),
                             QStringLiteral("Cancel")};

// Members are built in this order and destroyed in reverse. The panel is given &host, so host has
// to be declared before it and outlive it, and prompts is in place before either exists.
class ColorPanelTest : public ::testing::Test
{
protected:
    ColorPanelTest()
        : panel(kNames, true, &host)
    {
        host.resize(400, 300);
        // A child widget counts as visible only while its ancestors are shown. With a hidden host,
        // the checks that the panel is hidden would prove nothing.
        host.show();
    }

    ScriptedPrompts prompts;
    QWidget host;
    ColorPanel panel;
};

TEST_F(ColorPanelTest, StartsHiddenWithItsNamesAndSize)
{
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.size(), QSize(233, 215));
    EXPECT_EQ(panel.findChild<QLineEdit *>(QStringLiteral("LColorEdit")), panel.colorEdit());
    EXPECT_EQ(panel.screenPicker()->text(), QStringLiteral("Pick Color"));
    EXPECT_EQ(panel.picker()->hueHintFormat(), QStringLiteral("Hue: %h"));
    EXPECT_EQ(panel.picker()->slHintFormat(), QStringLiteral("S: %hslS L: %l\rHex: %hex"));
    EXPECT_EQ(panel.screenPicker()->hintFormat(), QStringLiteral("RGB(%r, %g, %b)\rHex: %h"));
}

TEST_F(ColorPanelTest, ATypedColourIsTakenOnEnterAndComesBackUpperCase)
{
    // Blue differs from the typed green, so a partial value taken too early would be noticed
    // below.
    panel.setColor(Qt::blue);
    panel.bringUp();
    panel.colorEdit()->clear();
    // Drops whatever was reported up to here, so that only the typing is judged.
    prompts.messages.clear();
    // "#" and the partial values wait for the whole colour.
    QTest::keyClicks(panel.colorEdit(), QStringLiteral("#00ff00"));
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(panel.picker()->selectedColor(), QColor(Qt::blue));
    QTest::keyClick(panel.colorEdit(), Qt::Key_Return);
    EXPECT_EQ(panel.picker()->selectedColor(), QColor(0, 255, 0));
    EXPECT_EQ(panel.previewColor(), QColor(0, 255, 0));
    EXPECT_EQ(panel.colorEdit()->text(), QStringLiteral("#00FF00"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ColorPanelTest, MalformedTextIsReportedOnEnterOrLeavingAndKeepsThePickerColour)
{
    QLineEdit elsewhere(&host);
    elsewhere.show();
    // Focus moves only within the active window; without this, leaving the field would send no
    // focus event.
    QApplication::setActiveWindow(&host);
    panel.setColor(Qt::blue);
    panel.bringUp();
    // "#12#456" has the length of a proper colour but a second "#". "#00f" is a short form that
    // QColor itself would accept and the panel must not. "GG0000" has six characters, but G is no
    // hex digit.
    const struct
    {
        const char *typed;
        bool leave; // leave the field instead of pressing Enter
    } cases[] = {{"#12#456", false}, {"#00f", false}, {"GG0000", true}};
    for (const auto &c : cases) {
        prompts.messages.clear();
        panel.colorEdit()->setFocus();
        panel.colorEdit()->clear();
        QTest::keyClicks(panel.colorEdit(), QString::fromLatin1(c.typed));
        EXPECT_TRUE(prompts.messages.isEmpty()) << c.typed;
        if (c.leave)
            elsewhere.setFocus();
        else
            QTest::keyClick(panel.colorEdit(), Qt::Key_Return);
        // Comparing the whole list also catches a text that is reported twice.
        EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Invalid Color string")}) << c.typed;
        EXPECT_EQ(panel.picker()->selectedColor(), QColor(Qt::blue)) << c.typed;
    }
}

TEST_F(ColorPanelTest, PickerFeedsPreviewAndField)
{
    panel.picker()->setSelectedColor(QColor(255, 0, 0));
    EXPECT_EQ(panel.previewColor(), QColor(255, 0, 0));
    EXPECT_EQ(panel.colorEdit()->text(), QStringLiteral("#FF0000"));

    // A click on the picker's square picks a colour.
    SLHColorPicker *picker = panel.picker();
    panel.bringUp();
    // The bottom left corner has to give black, which is the same for every hue, so the red set
    // above does not affect the result.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(2, picker->height() - 1));
    EXPECT_EQ(panel.previewColor(), QColor(0, 0, 0));
}

TEST_F(ColorPanelTest, ScreenPickerSetsThePickerAndItsHint)
{
    // A fixed answer replaces the real screen. 18, 52 and 86 are 12, 34 and 56 in hex, three
    // different values, so swapped channels would show in the field.
    panel.screenPicker()->setPixelReader([](QPoint) { return QColor(18, 52, 86); });
    panel.bringUp();
    QTest::mouseClick(panel.screenPicker(), Qt::LeftButton);
    EXPECT_TRUE(panel.screenPicker()->picking());
    panel.screenPicker()->pickAt(QPoint(5, 5));
    EXPECT_FALSE(panel.screenPicker()->picking());
    EXPECT_EQ(panel.picker()->selectedColor(), QColor(18, 52, 86));
    EXPECT_EQ(panel.colorEdit()->text(), QStringLiteral("#123456"));
    EXPECT_EQ(panel.screenPicker()->toolTip(), QStringLiteral("RGB(18, 52, 86)\nHex: 123456"));
}

TEST_F(ColorPanelTest, CancelAndEscapeHideThePanel)
{
    QSignalSpy applied(&panel, &ColorPanel::applyClicked);
    panel.bringUp();
    panel.cancelButton()->click();
    EXPECT_FALSE(panel.isVisible());
    panel.bringUp();
    QApplication::setActiveWindow(&host);
    panel.colorEdit()->setFocus();
    QTest::keyClick(panel.colorEdit(), Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());

    // Anywhere on the panel's page.
    QLineEdit elsewhere(&host);
    elsewhere.show();
    panel.bringUp();
    elsewhere.setFocus();
    QTest::keyClick(&elsewhere, Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
    panel.bringUp();
    panel.applyButton()->click();
    // The count covers the whole test: Cancel and both Escapes must have sent nothing, and the one
    // click on the apply button exactly one signal.
    EXPECT_EQ(applied.count(), 1);
}

// %h is a prefix of %hslS and %hex and is listed first on purpose. Filled in that order it would
// leave "0slS" and "0ex" behind. The \r of the format must come out as \n.
TEST(ColorHint, FillsPlaceholdersLongestFirst)
{
    const QColor color(255, 0, 0);
    EXPECT_EQ(FormatColorHint(QStringLiteral("S: %hslS L: %l\rHex: %hex"),
                              {{QStringLiteral("%h"), QStringLiteral("0")},
                               {QStringLiteral("%hslS"), QStringLiteral("255")},
                               {QStringLiteral("%l"), QStringLiteral("128")},
                               {QStringLiteral("%hex"), HexDigits(color)}}),
              QStringLiteral("S: 255 L: 128\nHex: FF0000"));
}

} // namespace
