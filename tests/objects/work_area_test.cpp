/*
 * Builds objects on the fixture's work area and reads back their fonts, tab positions, listing
 * order, visibility and drawn pixels. An object joins by becoming a child of the area, in its
 * constructor or through a later setParent, and then shares the area's numbering and clearing.
 * Mouse behaviour is driven by press, moveTo and release on the area, in that order, while a
 * MouseLog attached to an object records what reached it.
 */
#include "object_fixture.h"

#include "objects/show_icons.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"

#include <QPlainTextEdit>

namespace {

TEST_F(ObjectTest, CaptionsStartFromTheWorkAreasFont)
{
    EXPECT_EQ(area->font().family(), QStringLiteral("Century Gothic"));
    EXPECT_EQ(area->font().pixelSize(), 15);
    EXPECT_TRUE(area->font().bold());
    auto *button = new TCSButton(area);
    auto *label = new TCSLabel2(area);
    EXPECT_EQ(button->Label1->font(), area->font());
    EXPECT_EQ(label->Label1->font(), area->font());
    // A point is 1/72 inch, so the caption measures 15 * 72 / 96 = 11.25 points, and fontSize()
    // reports the whole number 11.
    EXPECT_EQ(button->fontSize(), 11) << "15 pixels at 96 dots per inch";
}

TEST_F(ObjectTest, MemoHoldsTheFirstTabPositionSoPanelsCountFromOne)
{
    EXPECT_TRUE(area->Memo1->isHidden());
    auto *first = new TCSButton(area);
    auto *second = new TCSLabel2(area);
    EXPECT_EQ(first->tabOrder(), 1);
    EXPECT_EQ(second->tabOrder(), 2);
    // A position below zero counts as 0. From Memo1 at 0, first at 1 and second at 2, moving
    // second to the front pushes first to 2; deleting second closes the gap again.
    second->setTabOrder(-4);
    EXPECT_EQ(second->tabOrder(), 0);
    EXPECT_EQ(first->tabOrder(), 2);
    delete second;
    EXPECT_EQ(first->tabOrder(), 1);
    // An object made without a parent gets its position when it is attached, here the next one
    // after Memo1 and first.
    auto *late = new TCSButton;
    late->setParent(area);
    EXPECT_EQ(late->tabOrder(), 2);
    EXPECT_EQ(area->objects(), (QList<QWidget *>{first, late}));
}

TEST_F(ObjectTest, ObjectsAreListedInCreationOrderAndClearingKeepsTheBackground)
{
    auto *logo = new TCSIcon(area);
    auto *button = new TCSButton(area);
    auto *label = new TCSLabel2(area);
    // Raising reorders the area's Qt children, so the check below shows that objects() does not
    // follow the stacking order.
    logo->raise();
    EXPECT_EQ(area->objects(), (QList<QWidget *>{logo, button, label}));
    EXPECT_EQ(area->Image->pos(), QPoint(0, 0));
    area->clearObjects();
    EXPECT_TRUE(area->objects().isEmpty());
    EXPECT_EQ(area->Image->parentWidget(), area);
    // Memo1 survives the clearing and still holds position 0, so numbering restarts at 1.
    auto *next = new TCSButton(area);
    EXPECT_EQ(next->tabOrder(), 1);
    EXPECT_EQ(area->objects(), QList<QWidget *>{next});
}

TEST_F(ObjectTest, TheBackgroundTakesItsPicturesSizeAndNoPresses)
{
    QPixmap screen(320, 200);
    screen.fill(Qt::darkBlue);
    area->Image->setPicture(screen);
    EXPECT_EQ(area->Image->geometry(), QRect(0, 0, 320, 200));
    auto *button = new TCSButton(area);
    button->setGeometry(10, 10, 40, 30);
    button->show();
    MouseLog log;
    log.attach(button);
    // This point lies on the picture but outside the button, which covers x 10 to 49 and y 10 to
    // 39. The drag must neither move the picture nor reach the button.
    press(area, QPoint(100, 100));
    moveTo(area, QPoint(120, 120));
    release(area, QPoint(120, 120));
    EXPECT_EQ(area->Image->pos(), QPoint(0, 0));
    EXPECT_TRUE(log.entries.isEmpty());
}

TEST_F(ObjectTest, TheIconSwitchReachesButtonsAndIconPicturesOfTheWorkAreaOnly)
{
    auto *button = new TCSButton(area);
    auto *icon = new TCSIcon(area);
    icon->IsIcon = true;
    auto *logo = new TCSIcon(area);
    auto *menu = new TCSMenu(area);
    auto *menuButton = new TCSButton(menu);
    // Switched off first, so that a ShowIcons(area, true) reaching down into the menu would turn
    // it on and be noticed.
    menuButton->setIconEnable(false);
    logo->show();

    ShowIcons(area, true);
    EXPECT_TRUE(button->iconEnable());
    EXPECT_FALSE(icon->isHidden());
    EXPECT_FALSE(menuButton->iconEnable());
    ShowIcons(area, false);
    EXPECT_FALSE(button->iconEnable());
    EXPECT_TRUE(icon->isHidden());
    EXPECT_FALSE(logo->isHidden());
    EXPECT_TRUE(area->Image->isVisible());
}

TEST_F(ObjectTest, DestroyingAnObjectInTheMiddleOfItsDragRestoresTheScreenCursor)
{
    auto *button = new TCSButton(area);
    button->setGeometry(10, 10, 60, 40);
    button->show();
    press(area, QPoint(20, 20));
    moveTo(area, QPoint(30, 20));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // The drag is still open: the button dies before its release arrives. The override cursor
    // belongs to the whole application, so one left behind would outlast the button.
    area->clearObjects();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    release(area, QPoint(30, 20));
}

TEST_F(ObjectTest, ADisabledObjectCannotBePressed)
{
    auto *button = new TCSButton(area);
    button->setGeometry(10, 10, 60, 40);
    button->setButtonText(QStringLiteral("Off"));
    button->show();
    button->setEnabled(false);
    MouseLog log;
    log.attach(button);
    press(area, QPoint(20, 20));
    moveTo(area, QPoint(40, 40));
    release(area, QPoint(40, 40));
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_EQ(button->pos(), QPoint(10, 10));
}

// Over a red screen a frame's outline is black and its interior cyan, and a
// text label's caption lies under its frame: a yellow caption shows blue.
// The device draws neither outline nor interior.
TEST_F(ObjectTest, TheDevicePreviewDrawsNoFramesAndTurningItOffRestoresThePicture)
{
    QPixmap screen(400, 300);
    screen.fill(Qt::red);
    area->Image->setPicture(screen);
    auto *label = new TCSLabel2(area);
    label->setGeometry(20, 20, 200, 40);
    label->setFontSize(20);
    label->setFontColor(Qt::yellow);
    label->setLabelText(QStringLiteral("WMWMWM"));
    label->show();
    auto *button = new TCSButton(area);
    button->setGeometry(20, 100, 120, 50);
    button->setButtonText(QStringLiteral("PLAY"));
    button->setFontColor(Qt::white); // over its frame: not to be taken for the outline
    button->show();
    const QImage editor = area->grab().toImage();
    ASSERT_EQ(editor.pixel(20, 20), qRgb(0, 0, 0));
    ASSERT_EQ(editor.pixel(20, 100), qRgb(0, 0, 0));

    area->setDevicePreview(true);
    EXPECT_TRUE(area->devicePreview());
    const QImage device = area->grab().toImage();
    int captionPixels = 0;
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x) {
            // A frame shows the inverse of what lies under it, so yellow (255, 255, 0) was (0, 0,
            // 255) in the editor picture. Blended edge pixels are not exactly yellow and are
            // skipped.
            if (device.pixel(x, y) == qRgb(255, 255, 0)) {
                ++captionPixels;
                ASSERT_EQ(editor.pixel(x, y), qRgb(0, 0, 255)) << x << ',' << y;
            }
            if (editor.pixel(x, y) == qRgb(0, 0, 0) || editor.pixel(x, y) == qRgb(0, 255, 255)) {
                ASSERT_EQ(device.pixel(x, y), qRgb(255, 0, 0)) << "frame left at " << x << ',' << y;
            }
        }
    // Keeps the loop from passing merely because no caption was drawn.
    EXPECT_GT(captionPixels, 20);
    auto *late = new TCSButton(area);
    late->setGeometry(200, 200, 60, 30);
    late->show();
    EXPECT_EQ(area->grab().toImage().pixel(200, 200), qRgb(255, 0, 0)) << "a button made during the preview";
    // Removed so that the last picture can be compared with the first one pixel by pixel.
    delete late;
    // The frame still takes the presses.
    MouseLog log;
    log.attach(label);
    press(area, QPoint(150, 50));
    release(area, QPoint(150, 50));
    EXPECT_EQ(log.count('d'), 1);

    area->setDevicePreview(false);
    EXPECT_FALSE(area->devicePreview());
    EXPECT_EQ(area->grab().toImage(), editor);
}

} // namespace
