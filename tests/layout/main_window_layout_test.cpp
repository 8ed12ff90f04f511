/*
 * Checks the main window's geometry in pixels as skins of different sizes are opened and two tool
 * windows are docked and undocked. The fixture shows the form, registers two plain dock widgets as
 * its tool windows and stores their recorded docked sizes in the editor state. A test then opens
 * an image, which sizes the work area, and moves the windows with drop() and pullOut() or through
 * Qt's own dock manager, mouse events and float button. The results are read from the two dock
 * panels and the client area, which must stay large enough for whatever is docked.
 */
#include "editor/code_form.h"
#include "editor/dock_site.h"
#include "editor/main_window_layout.h"
#include "editor/tool_window_docking.h"
#include "fixture_skin.h"
#include "objects/work_area.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QMenuBar>
#include <QTest>
#include <QStatusBar>
#include <gtest/gtest.h>

// GoogleTest finds PrintTo through the argument's own namespace, so these two overloads stand in
// the global one beside QRect and QSize. Inside the unnamed namespace below they would not be
// found, and a failure would not print readable numbers.
inline void PrintTo(const QRect &rect, std::ostream *os)
{
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ')';
}

inline void PrintTo(const QSize &size, std::ostream *os)
{
    *os << size.width() << " x " << size.height();
}

namespace {

// Sizes the tool windows recorded when they started to dock.
constexpr int kObjectBarWidth = 176;
// This is above the right site's minimum of 424, so a test can tell whether a low work area gives
// the site the recorded height or only the minimum.
constexpr int kObjectBarHeight = 430;
// One pixel more than 848 + 176 = 1024, so with both windows docked beside the narrowest work area
// the navigation window still decides the client width.
constexpr int kNavigationBarWidth = 1025;
constexpr int kNavigationBarHeight = 350;

// A floating tool window with fixed-size content, like the real ones.
QDockWidget *toolWindow(TCodeForm &form, const QString &name, QSize content, Qt::DockWidgetArea area)
{
    // The form is the parent and therefore owns the window; callers keep only a plain pointer.
    auto *window = new QDockWidget(name, &form);
    window->setObjectName(name);
    // Each window may dock at one edge only, which the tests of refused docking rely on.
    window->setAllowedAreas(area);
    auto *client = new QWidget(window);
    // The fixed content also limits how large the dock widget can become, so a docked window may
    // be smaller than its site.
    client->setFixedSize(content);
    window->setWidget(client);
    window->setFloating(true);
    window->show();
    return window;
}

class MainWindowLayoutTest : public ::testing::Test
{
protected:
    // The form is declared before the layout reference, so the layout it hands out already exists
    // here.
    MainWindowLayoutTest()
        : skin(HomeAndRadioSkin())
        , layout(form.windowLayout())
    {
        form.show();
        objectBar = toolWindow(form, "ObjectToolBar1", {174, 400}, Qt::RightDockWidgetArea);
        navigationBar = toolWindow(form, "NavigationBar1", {1025, 326}, Qt::BottomDockWidgetArea);
        // The layout must know which window is which before a test docks one, because each site
        // accepts only one of them.
        layout.setToolWindows(objectBar, navigationBar);
        EditorState &state = form.state();
        // The recorded sizes are set by hand and differ from the content sizes above, 176 x 430
        // against 174 x 400. The expected numbers therefore do not depend on the frame the
        // platform draws.
        state.objectBarDockWidth = kObjectBarWidth;
        state.objectBarDockHeight = kObjectBarHeight;
        state.navigationBarDockWidth = kNavigationBarWidth;
        state.navigationBarDockHeight = kNavigationBarHeight;
    }

    // The body runs before the members are destroyed, so the window that holds the mouse still
    // exists when it is released.
    ~MainWindowLayoutTest() override
    {
        // A failed drag must not leave the button held for the next test.
        if (QWidget::mouseGrabber())
            QWidget::mouseGrabber()->releaseMouse();
    }

    // Can be called several times in one test to reopen the skin with another image size. It
    // returns void because ASSERT_TRUE needs that; a failed open ends this helper, not the calling
    // test.
    void open(QSize image)
    {
        skin.addImage("Screens/main_off.png", image);
        ASSERT_TRUE(form.openSkin(skin.skinFile())) << prompts.messages.join("\n").toStdString();
    }

    ToolWindowDocking &docking() { return layout.docking(); }
    QSize client() const { return layout.client()->size(); }
    // Where the work area is shown in the client area: its panel.
    QRect workArea() const { return form.findChild<QWidget *>("ImagePanel")->geometry(); }
    QRect site1() const { return layout.DockPanel1->geometry(); }
    QRect site2() const { return layout.DockPanel2->geometry(); }
    // Global coordinates, as siteUnder() and the positions of floating windows use them.
    QPoint clientOrigin() const { return layout.client()->mapToGlobal(QPoint(0, 0)); }
    // What the window adds to its client area: the menu bar above, the
    // status bar below.
    int menuHeight() const { return form.menuWidget()->height() + form.statusBar()->height(); }

    ScriptedPrompts prompts;
    FixtureSkin skin;
    TCodeForm form;
    MainWindowLayout &layout;
    QDockWidget *objectBar = nullptr;
    QDockWidget *navigationBar = nullptr;
};

} // namespace

TEST_F(MainWindowLayoutTest, StartsAtTheDesignedBounds)
{
    EXPECT_EQ(client(), QSize(857, 429));
    EXPECT_EQ(form.size(), QSize(857, 429 + menuHeight()));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the user cannot resize the window";
    EXPECT_EQ(form.pos(), QPoint(91, 0));
    EXPECT_EQ(workArea(), QRect(1, 2, 848, 422));
    EXPECT_EQ(form.workArea()->minimumSize(), QSize(848, 400));
    // An empty site is collapsed in one direction only: the right one has no width but keeps its
    // height, and the lower one has no height but keeps its width.
    EXPECT_EQ(site1(), QRect(847, 0, 0, 424));
    EXPECT_EQ(site2(), QRect(0, 408, 853, 0));
    EXPECT_EQ(layout.DockPanel1->minimumHeight(), 424);
    EXPECT_EQ(layout.DockPanel2->minimumWidth(), 853);
}

// Width and height are raised to the minimum of 848 x 400 independently: 640 x 420 gives 848 x
// 420, 900 x 350 gives 900 x 400, and 300 x 200 is raised in both directions.
TEST_F(MainWindowLayoutTest, OpeningSizesTheWindowToTheImageNeverBelowTheWorkAreasMinimum)
{
    const struct
    {
        QSize image;
        QSize workArea;
    } rows[] = {
        {{300, 200}, {848, 400}},
        {{640, 420}, {848, 420}},
        {{900, 350}, {900, 400}},
        {{800, 480}, {848, 480}},
        {{1024, 600}, {1024, 600}},
        {{1280, 720}, {1280, 720}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("image %1 x %2").arg(row.image.width()).arg(row.image.height()).toStdString());
        open(row.image);
        // The work area starts at (1, 2) before a skin is opened and at the origin afterwards.
        EXPECT_EQ(workArea(), QRect(QPoint(0, 0), row.workArea));
        EXPECT_EQ(client(), row.workArea);
        EXPECT_EQ(form.size(), QSize(row.workArea.width(), row.workArea.height() + menuHeight()));
        // The empty right site stays 424 high for every image. Having no width it does not enlarge
        // the client area, which is only 400 high for the first row.
        EXPECT_EQ(site1(), QRect(row.workArea.width(), 0, 0, 424));
        // The lower site is never narrower than 853: a work area of 848 gives 853, one of 1280
        // gives 1280.
        EXPECT_EQ(site2(), QRect(0, row.workArea.height(), std::max(853, row.workArea.width()), 0));
        // The floating tool windows follow the client area's right edge and
        // the window's bottom edge, below the status bar.
        EXPECT_EQ(objectBar->frameGeometry().left(), clientOrigin().x() + row.workArea.width());
        // Both bottoms are inclusive coordinates, so their difference is the thickness of the
        // frame below the window.
        const int bottomFrame = form.frameGeometry().bottom() - form.geometry().bottom();
        EXPECT_EQ(navigationBar->frameGeometry().top(),
                  clientOrigin().y() + row.workArea.height() + form.statusBar()->height() + bottomFrame);
    }
}

TEST_F(MainWindowLayoutTest, DockingTheObjectToolWindowGivesItTheRightSite)
{
    const struct
    {
        QSize image;
        QRect site;
        QSize client;
    } rows[] = {
        // The site takes the work area's height when that reaches the site's minimum...
        {{800, 480}, {848, 0, kObjectBarWidth, 480}, {848 + kObjectBarWidth, 480}},
        {{1024, 600}, {1024, 0, kObjectBarWidth, 600}, {1024 + kObjectBarWidth, 600}},
        // ...and the window's recorded height when the work area is lower.
        {{848, 400}, {848, 0, kObjectBarWidth, kObjectBarHeight}, {848 + kObjectBarWidth, kObjectBarHeight}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("image %1 x %2").arg(row.image.width()).arg(row.image.height()).toStdString());
        open(row.image);
        ASSERT_TRUE(docking().drop(objectBar, layout.DockPanel1));
        EXPECT_EQ(site1(), row.site);
        EXPECT_EQ(client(), row.client);
        // Docking makes the panel the window's parent, in place of the form.
        EXPECT_EQ(objectBar->parentWidget(), layout.DockPanel1);
        EXPECT_FALSE(objectBar->isFloating());
        // It fills the site as far as its fixed-size content lets it.
        EXPECT_EQ(objectBar->pos(), QPoint(0, 0));
        // The fixed content limits the dock widget, so the expected size is the smaller of site
        // and maximum in each direction.
        EXPECT_EQ(objectBar->size(), row.site.size().boundedTo(objectBar->maximumSize()));
        EXPECT_TRUE(objectBar->isVisible());
        // The window is pulled out so that the next row opens its image with nothing docked.
        docking().pullOut(objectBar, {1200, 10});
    }
}

TEST_F(MainWindowLayoutTest, DockingTheNavigationWindowPutsItBelowTheWorkArea)
{
    open({800, 480});
    ASSERT_TRUE(docking().drop(navigationBar, layout.DockPanel2));
    EXPECT_EQ(site2(), QRect(0, 480, kNavigationBarWidth, kNavigationBarHeight));
    EXPECT_EQ(client(), QSize(kNavigationBarWidth, 480 + kNavigationBarHeight));
    // With nothing docked on the right, the empty site waits at the right edge of the client area,
    // which the navigation window has widened to 1025.
    EXPECT_EQ(site1().left(), kNavigationBarWidth);

    // The object tool window docks beside the work area, above the navigation window.
    ASSERT_TRUE(docking().drop(objectBar, layout.DockPanel1));
    // Once occupied, the right site moves back from 1025 to the work area's edge at 848.
    EXPECT_EQ(site1(), QRect(848, 0, kObjectBarWidth, 480));
    EXPECT_EQ(site2(), QRect(0, 480, kNavigationBarWidth, kNavigationBarHeight));
    // The next check needs this: 1024 is less than 1025, so the object window fits into the width
    // already there and the client area does not grow.
    ASSERT_LT(848 + kObjectBarWidth, kNavigationBarWidth);
    EXPECT_EQ(client(), QSize(kNavigationBarWidth, 480 + kNavigationBarHeight))
        << "the client area keeps showing the whole navigation window";
}

TEST_F(MainWindowLayoutTest, OpeningAnotherSkinKeepsTheDockedWindowsBesideTheWorkArea)
{
    open({800, 480});
    ASSERT_TRUE(docking().drop(objectBar, layout.DockPanel1));
    open({1024, 600});
    EXPECT_EQ(site1().left(), 1024);
    EXPECT_EQ(client(), QSize(1024 + kObjectBarWidth, 600));

    ASSERT_TRUE(docking().drop(navigationBar, layout.DockPanel2));
    // Going back to a smaller image has to pull both sites in again, not only push them outwards.
    open({800, 480});
    EXPECT_EQ(site1().left(), 848);
    EXPECT_EQ(site2().top(), 480);
    EXPECT_EQ(client(), QSize(kNavigationBarWidth, 480 + kNavigationBarHeight));
    EXPECT_TRUE(QRect(QPoint(0, 0), client()).contains(site1()));
}

TEST_F(MainWindowLayoutTest, ASiteRefusesTheOtherWindow)
{
    open({800, 480});
    const QSize before = client();
    const QRect site1Before = site1();
    const QRect site2Before = site2();

    EXPECT_FALSE(docking().drop(navigationBar, layout.DockPanel1));
    EXPECT_FALSE(docking().drop(objectBar, layout.DockPanel2));
    // The toolkit's dock manager docking them at the wrong edges is refused too.
    form.addDockWidget(Qt::RightDockWidgetArea, navigationBar);
    form.addDockWidget(Qt::BottomDockWidgetArea, objectBar);
    // Pending events are run first, so that anything posted in answer to addDockWidget() has
    // happened before the checks.
    QCoreApplication::processEvents();

    for (QDockWidget *window : {objectBar, navigationBar}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(window->isFloating());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(docking().siteOf(window), nullptr);
        // Qt's main window must not keep the window in one of its own dock areas either.
        EXPECT_EQ(form.dockWidgetArea(window), Qt::NoDockWidgetArea);
    }
    EXPECT_EQ(client(), before);
    EXPECT_EQ(site1(), site1Before);
    EXPECT_EQ(site2(), site2Before);
    EXPECT_EQ(layout.DockPanel1->dockedWindow(), nullptr);
    EXPECT_EQ(layout.DockPanel2->dockedWindow(), nullptr);
}

TEST_F(MainWindowLayoutTest, TheDockManagerDocksAWindowIntoTheSiteOfItsEdge)
{
    open({800, 480});
    form.addDockWidget(Qt::RightDockWidgetArea, objectBar);
    QCoreApplication::processEvents();
    EXPECT_EQ(docking().siteOf(objectBar), layout.DockPanel1);
    // The window ends up in the panel, so Qt's own layout reports no area for it although it is
    // docked.
    EXPECT_EQ(form.dockWidgetArea(objectBar), Qt::NoDockWidgetArea);
    EXPECT_EQ(site1(), QRect(848, 0, kObjectBarWidth, 480));
    EXPECT_EQ(client(), QSize(848 + kObjectBarWidth, 480));
}

TEST_F(MainWindowLayoutTest, AWindowDocksOnlyWhenDroppedNearASiteThatTakesIt)
{
    open({800, 480});
    const QPoint rightEdge = clientOrigin() + QPoint(848, 200);
    const QPoint bottomEdge = clientOrigin() + QPoint(300, 480);
    // An empty site has no width to hit, so nearness to its edge counts. Nine pixels inside the
    // edge still finds the site and forty do not; the exact limit is left open between the two.
    EXPECT_EQ(docking().siteUnder(objectBar, rightEdge), layout.DockPanel1);
    EXPECT_EQ(docking().siteUnder(objectBar, rightEdge + QPoint(-9, 0)), layout.DockPanel1);
    EXPECT_EQ(docking().siteUnder(objectBar, rightEdge + QPoint(-40, 0)), nullptr);
    // The place alone is not enough: each edge answers only for the window its site accepts.
    EXPECT_EQ(docking().siteUnder(objectBar, bottomEdge), nullptr);
    EXPECT_EQ(docking().siteUnder(navigationBar, bottomEdge), layout.DockPanel2);
    EXPECT_EQ(docking().siteUnder(navigationBar, rightEdge), nullptr);
}

TEST_F(MainWindowLayoutTest, UndockingOneWindowKeepsTheOther)
{
    const struct
    {
        QSize image;
        int clientHeight; // the work area's height, or the right site's when that is taller
    } rows[] = {
        {{800, 480}, 480},
        {{848, 400}, kObjectBarHeight},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("image %1 x %2").arg(row.image.width()).arg(row.image.height()).toStdString());
        open(row.image);
        ASSERT_TRUE(docking().drop(objectBar, layout.DockPanel1));
        ASSERT_TRUE(docking().drop(navigationBar, layout.DockPanel2));
        // Taken with both windows docked, to show that the right site does not change when the
        // lower one empties.
        const QRect objectSite = site1();

        docking().pullOut(navigationBar, {100, 700});
        EXPECT_TRUE(navigationBar->isFloating());
        EXPECT_EQ(navigationBar->parentWidget(), &form);
        EXPECT_EQ(navigationBar->frameGeometry().topLeft(), QPoint(100, 700));
        EXPECT_EQ(site1(), objectSite);
        EXPECT_EQ(layout.DockPanel1->dockedWindow(), objectBar);
        EXPECT_EQ(site2().height(), 0);
        // For the 848 x 400 image the height stays 430, because the docked object window still
        // needs more than the work area's 400.
        EXPECT_EQ(client().height(), row.clientHeight);

        docking().pullOut(objectBar, {1200, 10});
    }

    // The object tool window leaving while the navigation window stays.
    open({800, 480});
    ASSERT_TRUE(docking().drop(objectBar, layout.DockPanel1));
    ASSERT_TRUE(docking().drop(navigationBar, layout.DockPanel2));
    const QSize before = client();
    docking().pullOut(objectBar, {1200, 10});
    // The emptied site moves to the client's right edge at 1025 and keeps the height of 480 it had
    // while occupied.
    EXPECT_EQ(site1(), QRect(kNavigationBarWidth, 0, 0, 480));
    EXPECT_EQ(site2(), QRect(0, 480, kNavigationBarWidth, kNavigationBarHeight));
    EXPECT_EQ(client(), before);

    // The last window leaving leaves the work area and one pixel.
    docking().pullOut(navigationBar, {100, 700});
    EXPECT_EQ(client(), QSize(848 + 1, 480));
    EXPECT_EQ(site1().left(), 849);
    // Without its window the lower site falls back from 1025 to its minimum width of 853.
    EXPECT_EQ(site2(), QRect(0, 480, 853, 0));
}

TEST_F(MainWindowLayoutTest, ADockedWindowIsDraggedOutByItsCaption)
{
    open({800, 480});
    ASSERT_TRUE(docking().drop(objectBar, layout.DockPanel1));
    // Read before the drag starts, since the window leaves its panel on the way and its place on
    // the screen changes.
    const QPoint docked = objectBar->mapToGlobal(QPoint(0, 0));
    const QPoint caption(20, 4);
    ASSERT_LT(caption.y(), objectBar->widget()->y()) << "the press must land on the caption bar";

    QTest::mousePress(objectBar, Qt::LeftButton, {}, caption);
    // The press and the first move are only one pixel apart in each direction, too little to count
    // as a drag.
    QTest::mouseMove(objectBar, caption + QPoint(1, 1));
    EXPECT_EQ(docking().siteOf(objectBar), layout.DockPanel1) << "a tiny move is not a drag";
    QTest::mouseMove(objectBar, caption + QPoint(150, 60));
    EXPECT_TRUE(objectBar->isFloating());
    // The press point stays under the cursor, so the window moves by exactly the distance from the
    // press, (150, 60).
    EXPECT_EQ(objectBar->frameGeometry().topLeft(), docked + QPoint(150, 60));
    // The window keeps following the mouse, the press staying at the same
    // place on its caption, while the button is held.
    const QPoint next(40, 30);
    // The global point is worked out before the move, because next is relative to a window that
    // then moves itself. Keeping the caption point (20, 4) under the cursor shifts the window by
    // (40, 30) - (20, 4) = (20, 26).
    const QPoint cursor = objectBar->mapToGlobal(next);
    QTest::mouseMove(objectBar, next);
    EXPECT_EQ(objectBar->frameGeometry().topLeft(), cursor - caption);
    QTest::mouseRelease(objectBar, Qt::LeftButton, {}, next);

    EXPECT_EQ(docking().siteOf(objectBar), nullptr);
    EXPECT_EQ(site1().width(), 0);
    // The width is the work area's 848 and the one pixel that remains after the last window has
    // left.
    EXPECT_EQ(client(), QSize(849, 480));
}

TEST_F(MainWindowLayoutTest, ADockedWindowFloatsByItsFloatButton)
{
    open({800, 480});
    ASSERT_TRUE(docking().drop(navigationBar, layout.DockPanel2));
    // This is the object name Qt itself gives the float button in a dock widget's title bar.
    auto *floatButton = navigationBar->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_floatbutton"));
    ASSERT_NE(floatButton, nullptr);
    ASSERT_TRUE(floatButton->isVisible());
    floatButton->click();
    QCoreApplication::processEvents();

    EXPECT_TRUE(navigationBar->isFloating());
    // Floating by the button has to end as pullOut() does, with the form as parent again and the
    // site collapsed.
    EXPECT_EQ(navigationBar->parentWidget(), &form);
    EXPECT_EQ(docking().siteOf(navigationBar), nullptr);
    EXPECT_EQ(site2().height(), 0);
    EXPECT_EQ(client(), QSize(849, 480));
}
