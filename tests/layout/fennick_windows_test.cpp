/*
 * Builds the complete set of application windows over temporary settings files and checks how they
 * behave together: menu contents, visibility ticks, dialog placement, docking after a skin is
 * opened, and the remembered window layout. Each test gets a new fixture that constructs the
 * windows and keeps a reference to the main form. Menu items are looked up by their exact titles
 * and triggered, so a test takes the same path as a click. The layout memory test saves from the
 * fixture's windows and restores into a second set built over the same two ini files.
 */
#include "app/fennick_windows.h"
#include "app/help_windows.h"
#include "app/key_table.h"
#include "app/window_layout_memory.h"
#include "editor/code_form.h"
#include "editor/dock_site.h"
#include "editor/main_window_layout.h"
#include "editor/tool_window_docking.h"
#include "fennick_version.h"
#include "qt_printers.h"
#include "scripted_prompts.h"
#include "settings/folder_locations.h"
#include "toolwindows/navigation_bar.h"

#include <QStatusBar>
#include "toolwindows/object_tool_bar.h"

#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The titles of a menu's items, in order.
QStringList itemTitles(const QList<QAction *> &actions)
{
    QStringList titles;
    for (const QAction *action : actions) {
        // Separators have no title of their own, so they are left out; the tests fix the order of
        // the items but not where the dividing lines stand.
        if (!action->isSeparator())
            titles.append(action->text());
    }
    return titles;
}

class FennickWindowsTest : public ::testing::Test
{
protected:
    // The two lambdas open the ini files on demand through settings(), which needs m_dir. They may
    // run while windows is still being constructed, so m_dir has to be declared before it.
    FennickWindowsTest()
        : windows(PathStore([this] { return settings("folders.ini"); }, [this] { return settings("install.ini"); }))
        , form(windows.CodeForm())
    {
    }

    // The workspace folders live in a temporary folder, never in the user's configuration.
    std::unique_ptr<QSettings> settings(const QString &file) const
    {
        // Each call opens its own QSettings object. Qt lets objects on the same file in one
        // process see each other's changes, so a value stored through one is visible to the next.
        return std::make_unique<QSettings>(m_dir.filePath(file), QSettings::IniFormat);
    }

    // Titles are compared with their ampersands, so "&File" matches and "File" does not. A title
    // without a match gives null.
    QMenu *menu(const QString &title) const
    {
        for (QAction *action : form.menuBar()->actions()) {
            if (action->text() == title)
                return action->menu();
        }
        return nullptr;
    }

    // The menu must exist, since the result of menu() is used directly. Only a missing item is
    // answered with null.
    QAction *item(const QString &menuTitle, const QString &itemTitle) const
    {
        for (QAction *action : menu(menuTitle)->actions()) {
            if (action->text() == itemTitle)
                return action;
        }
        return nullptr;
    }

    // Members are built from top to bottom and destroyed in reverse: the folder exists before any
    // window asks for settings and is removed only after the windows are gone. The form reference
    // comes last because it is bound to a part of windows.
    QTemporaryDir m_dir;
    ScriptedPrompts prompts;
    FennickWindows windows;
    TCodeForm &form;
};

} // namespace

TEST_F(FennickWindowsTest, TheMenuBarHoldsItsMenusAndItemsInOrder)
{
    // The display name and the form's title carry different version texts. Both are literals here,
    // so a version change has to be made in this test as well.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Fennick V0.60");
    EXPECT_EQ(form.windowTitle(), "Fennick Editor V0.601");
    EXPECT_EQ(itemTitles(form.menuBar()->actions()),
              (QStringList{"&File", "&Edit", "&View", "&Arrange", "&Template", "&Setup", "&Windows", "&Help"}));
    EXPECT_EQ(itemTitles(menu("&File")->actions()),
              (QStringList{"&Open", "Open &Recent", "&Save", "Save &As", "&Compare", "E&xit"}));
    // "&Open" and "&Compare" are submenus rather than commands, which is why their own actions are
    // listed through menu().
    EXPECT_EQ(itemTitles(item("&File", "&Open")->menu()->actions()), QStringList{"&Skin"});
    EXPECT_EQ(itemTitles(item("&File", "&Compare")->menu()->actions()),
              (QStringList{"With &Saved", "With &Revision…", "With &Other Skin…"}));
    EXPECT_EQ(itemTitles(menu("&Edit")->actions()), (QStringList{"&Undo", "&Redo", "Select &All", "&Copy", "Paste &Properties", "Paste Properties &Here"}));
    EXPECT_EQ(itemTitles(menu("&View")->actions()),
              (QStringList{"Zoom &In", "Zoom &Out", "&Actual Size", "&Fit", "&Snap", "&Preview"}));
    EXPECT_EQ(itemTitles(menu("&Arrange")->actions()),
              (QStringList{"Align &Left", "Centre &Horizontally", "Align &Right", "Align &Top", "Centre &Vertically",
                           "Align &Bottom", "&Distribute Horizontally", "Distribut&e Vertically", "Same &Width",
                           "Same Hei&ght", "&Same Size", "Relative T&o"}));
    EXPECT_EQ(itemTitles(menu("&Template")->actions()), (QStringList{"Export", "Import"}));
    EXPECT_EQ(itemTitles(menu("&Setup")->actions()), QStringList{"Workspace Settings"});
    EXPECT_EQ(itemTitles(menu("&Windows")->actions()), (QStringList{"Object Bar", "Navigation Bar", "&Next Screen",
                                                                    "&Previous Screen", "Selection &Outline", "&Arrange Toolbar", "Object &List", "&History"}));
    EXPECT_EQ(itemTitles(menu("&Help")->actions()), (QStringList{"&Keyboard Shortcuts", "&About Fennick"}));
    // These three items start ticked when there are no stored settings.
    for (const QString title : {"Object Bar", "Navigation Bar", "Selection &Outline"}) {
        SCOPED_TRACE(title.toStdString());
        EXPECT_TRUE(item("&Windows", title)->isCheckable());
        EXPECT_TRUE(item("&Windows", title)->isChecked());
    }
}

TEST_F(FennickWindowsTest, TheWindowsMenuShowsAndHidesTheToolWindows)
{
    const struct
    {
        const char *item;
        QDockWidget *window;
    } rows[] = {
        {"Object Bar", &windows.ObjectToolBar1()},
        {"Navigation Bar", &windows.NavigationBar1()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.item);
        QAction *check = item("&Windows", row.item);
        // The window has to be visible at the start, because the first trigger is expected to hide
        // it and the second to show it.
        ASSERT_TRUE(row.window->isVisible());
        // trigger() also flips the tick of a checkable action, as a click does, so the tick and
        // the visibility are checked as a pair after each step.
        check->trigger();
        EXPECT_FALSE(row.window->isVisible());
        EXPECT_FALSE(check->isChecked());
        check->trigger();
        EXPECT_TRUE(row.window->isVisible());
        EXPECT_TRUE(check->isChecked());

        // Closed by its own close button, the window clears its tick; the
        // next click shows it again.
        row.window->close();
        EXPECT_FALSE(check->isChecked());
        check->trigger();
        EXPECT_TRUE(row.window->isVisible());
        EXPECT_TRUE(check->isChecked());
    }
}

TEST_F(FennickWindowsTest, WorkspaceSettingsShowsTheDialogCentredWithoutBlocking)
{
    item("&Setup", "Workspace Settings")->trigger();
    TFolderLocations &dialog = windows.FolderLocations();
    ASSERT_TRUE(dialog.isVisible());
    // A dialog that is not modal leaves the main window usable while it is open.
    EXPECT_FALSE(dialog.isModal());
    const QRect main = form.frameGeometry();
    const QRect own = dialog.frameGeometry();
    // Each width is halved on its own before subtracting. With widths 856 and 401 that gives 428 -
    // 200 = 228, while halving the difference of 455 would give 227, so the order of the divisions
    // matters by a pixel.
    EXPECT_EQ(own.topLeft(), QPoint(main.left() + main.width() / 2 - own.width() / 2,
                                    main.top() + main.height() / 2 - own.height() / 2));
}

TEST_F(FennickWindowsTest, TheToolWindowsFollowAnOpenAndDockIntoTheMainWindow)
{
    ASSERT_TRUE(form.openSkin(FENNICK_SAMPLES_DIR "/Garnet Sample/skin.xml")) << prompts.messages.join("\n").toStdString();
    TObjectToolBar1 &objectBar = windows.ObjectToolBar1();
    TNavigationBar1 &navigationBar = windows.NavigationBar1();
    EXPECT_EQ(objectBar.ImageWidth->text(), "800");
    EXPECT_EQ(objectBar.ImageHeight->text(), "480");
    // The wait comes before the lookup because a finished open is not taken to mean that the
    // thumbnails are there.
    navigationBar.waitForThumbnails();
    EXPECT_NE(navigationBar.thumbnail("Screen_24"), nullptr);
    // Floating below the window, the navigation window leaves the status bar in sight.
    const QWidget *status = form.statusBar();
    // The point (0, height) is the first row below the status bar, so the navigation window may
    // start exactly there.
    EXPECT_GE(navigationBar.frameGeometry().top(), status->mapToGlobal(QPoint(0, status->height())).y());

    // Docked with the sizes the windows recorded themselves.
    MainWindowLayout &layout = form.windowLayout();
    // The outer size is taken while the window still floats, since docking changes its frame and
    // the site is expected to have the floating width.
    const QSize objectBarOuter = objectBar.frameGeometry().size();
    ASSERT_TRUE(layout.docking().drop(&objectBar, layout.DockPanel1));
    // The image is 800 wide but the site starts at 848, the least width the work area takes. Its
    // height is the image's 480.
    EXPECT_EQ(layout.DockPanel1->geometry(), QRect(848, 0, objectBarOuter.width(), 480));
    EXPECT_EQ(layout.client()->size(), QSize(848 + objectBarOuter.width(), 480));

    ASSERT_TRUE(layout.docking().drop(&navigationBar, layout.DockPanel2));
    EXPECT_EQ(layout.DockPanel2->geometry().topLeft(), QPoint(0, 480));
    EXPECT_EQ(layout.DockPanel2->width(), navigationBar.widget()->width());
    // The client area has to grow until the whole lower site fits inside it.
    EXPECT_TRUE(QRect(QPoint(0, 0), layout.client()->size()).contains(layout.DockPanel2->geometry()));
    EXPECT_FALSE(objectBar.isFloating());
    EXPECT_FALSE(navigationBar.isFloating());
}

TEST_F(FennickWindowsTest, TheNextStartRestoresWhereTheWindowsStoodWhenTheyFitAScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The offset is added to the screen's own corner, so the place is on the screen even when the
    // available area does not start at (0, 0).
    const QPoint floatingAt = screen.topLeft() + QPoint(40, 30);
    windows.NavigationBar1().move(floatingAt);
    // The bar is visible at first, so one trigger hides it. The saved layout then holds one hidden
    // window and one moved window.
    item("&Windows", "Object Bar")->trigger();
    ASSERT_TRUE(windows.ObjectToolBar1().isHidden());
    WindowLayoutMemory::save(windows);

    {
        // The second set lives in its own block and is destroyed before the next save, while the
        // fixture's windows stay alive throughout.
        FennickWindows next(PathStore([this] { return settings("folders.ini"); }, [this] { return settings("install.ini"); }));
        WindowLayoutMemory::restore(next);
        EXPECT_TRUE(next.ObjectToolBar1().isHidden());
        EXPECT_FALSE(next.CodeForm().objectBarVisibleAction()->isChecked());
        EXPECT_EQ(next.NavigationBar1().frameGeometry().topLeft(), floatingAt);
    }

    // A place no screen shows any more is ignored.
    windows.NavigationBar1().move(screen.bottomRight() + QPoint(5000, 5000));
    WindowLayoutMemory::save(windows);
    FennickWindows next(PathStore([this] { return settings("folders.ini"); }, [this] { return settings("install.ini"); }));
    // The start position is read before the restore, as it is the value that must survive when the
    // saved place is rejected.
    const QPoint startUp = next.NavigationBar1().pos();
    WindowLayoutMemory::restore(next);
    EXPECT_EQ(next.NavigationBar1().pos(), startUp);
}

// The README's key table is the one Help > Keyboard Shortcuts shows, and it
// names every shortcut the menus have: a shortcut added without a line in
// the table fails here.
TEST_F(FennickWindowsTest, TheKeyTableNamesEveryMenuShortcutAndHelpShowsIt)
{
    const QString table = KeyTable::markdown();
    ASSERT_FALSE(table.isEmpty());
    // The list works as a queue: an action is taken from the front and the items of its submenu
    // are added at the back, so nested menus of any depth are reached.
    QList<QAction *> actions = form.menuBar()->actions();
    QStringList missing;
    while (!actions.isEmpty()) {
        QAction *action = actions.takeFirst();
        if (action->menu())
            actions.append(action->menu()->actions());
        // An action may have several key sequences, and each needs its own entry in the table.
        // Actions without shortcuts skip this loop.
        for (const QKeySequence &shortcut : action->shortcuts()) {
            // The backticks make the match exact: a plain search for Ctrl+S would also be
            // satisfied by Ctrl+Shift+S. PortableText keeps the spelling the same on every
            // platform.
            const QString key = QLatin1Char('`') + shortcut.toString(QKeySequence::PortableText) + QLatin1Char('`');
            if (!table.contains(key))
                missing << key + QStringLiteral(" (") + action->text() + QLatin1Char(')');
        }
    }
    // The missing keys are collected first, so one failure names them all.
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();

    item("&Help", "&Keyboard Shortcuts")->trigger();
    auto *window = form.findChild<KeyboardShortcutsWindow *>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(window->browser()->toPlainText().contains("Ctrl+PgDown")) << window->browser()->toPlainText().toStdString();

    // The box is built directly and its text read without showing it.
    const AboutBox about(&form);
    const QString text = about.text() + about.informativeText();
    EXPECT_TRUE(text.contains(QStringLiteral("Fennick %1").arg(kFennickVersion))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Built with Qt " QT_VERSION_STR))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Licence"))) << text.toStdString();
}
