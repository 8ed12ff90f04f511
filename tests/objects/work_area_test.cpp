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
    EXPECT_EQ(button->fontSize(), 11) << "15 pixels at 96 dots per inch";
}

TEST_F(ObjectTest, MemoHoldsTheFirstTabPositionSoPanelsCountFromOne)
{
    EXPECT_TRUE(area->Memo1->isHidden());
    auto *first = new TCSButton(area);
    auto *second = new TCSLabel2(area);
    EXPECT_EQ(first->tabOrder(), 1);
    EXPECT_EQ(second->tabOrder(), 2);
    second->setTabOrder(-4);
    EXPECT_EQ(second->tabOrder(), 0);
    EXPECT_EQ(first->tabOrder(), 2);
    delete second;
    EXPECT_EQ(first->tabOrder(), 1);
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
    logo->raise();
    EXPECT_EQ(area->objects(), (QList<QWidget *>{logo, button, label}));
    EXPECT_EQ(area->Image->pos(), QPoint(0, 0));
    area->clearObjects();
    EXPECT_TRUE(area->objects().isEmpty());
    EXPECT_EQ(area->Image->parentWidget(), area);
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

} // namespace
