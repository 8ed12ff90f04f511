/*
 * Writes the places of the main window and the two tool windows to the user's settings and puts
 * them back. Both directions walk the same toolWindows() list, so a key, its window, its dock site
 * and its menu item stay matched. restore() acts on a stored position only when onSomeScreen()
 * accepts it, and leaves a window as it stands when no stored place applies.
 */
#include "window_layout_memory.h"

#include "app/fennick_windows.h"
#include "editor/code_form.h"
#include "editor/dock_site.h"
#include "editor/main_window_layout.h"
#include "toolwindows/navigation_bar.h"
#include "toolwindows/object_tool_bar.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace {

QSettings editorSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Fennick"), QStringLiteral("Editor"));
}

const QString kMainWindow = QStringLiteral("Layout/MainWindow");

// Whether a window placed at `frame` would show at least its top-left
// corner and its caption on one of the screens.
bool onSomeScreen(const QRect &frame)
{
    // At most 100 by 20 pixels of the frame must lie wholly inside one screen's available area. On
    // a single screen 1920 wide, a 600 wide frame at x = 1900 needs pixels up to 1999 and is
    // refused. The lower bound of 1 keeps the rectangle valid for a frame without width.
    const QRect caption(frame.topLeft(), QSize(qMax(1, qMin(frame.width(), 100)), 20));
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(caption))
            return true;
    return false;
}

struct ToolWindowEntry
{
    const char *key;
    QDockWidget *window;
    DockSite *site;
    // A member function pointer, as each window docks through a different method of the layout.
    bool (MainWindowLayout::*dock)(QDockWidget *);
    QAction *menuItem;
};

QList<ToolWindowEntry> toolWindows(const FennickWindows &windows)
{
    TCodeForm &form = windows.CodeForm();
    MainWindowLayout &layout = form.windowLayout();
    return {{"ObjectBar", &windows.ObjectToolBar1(), layout.DockPanel1, &MainWindowLayout::DockPanel1DockDrop,
             form.objectBarVisibleAction()},
            {"NavigationBar", &windows.NavigationBar1(), layout.DockPanel2, &MainWindowLayout::DockPanel2DockDrop,
             form.navigationBarVisibleAction()}};
}

} // namespace

void WindowLayoutMemory::save(const FennickWindows &windows)
{
    QSettings settings = editorSettings();
    settings.setValue(kMainWindow, windows.CodeForm().frameGeometry().topLeft());
    for (const ToolWindowEntry &entry : toolWindows(windows)) {
        const QString key = QStringLiteral("Layout/") + QString::fromLatin1(entry.key);
        // Hidden is tested first, so a hidden window that still sits in its dock site is stored as
        // hidden.
        const QString place = entry.window->isHidden()                     ? QStringLiteral("hidden")
                              : entry.site->dockedWindow() == entry.window ? QStringLiteral("docked")
                                                                           : QStringLiteral("floating");
        settings.setValue(key + QStringLiteral("/Place"), place);
        settings.setValue(key + QStringLiteral("/Geometry"), entry.window->frameGeometry());
    }
}

void WindowLayoutMemory::restore(FennickWindows &windows)
{
    QSettings settings = editorSettings();
    const QPoint main = settings.value(kMainWindow).toPoint();
    // A missing key reads as the point (0, 0), so contains() is what keeps a first run from moving
    // the window to the corner.
    if (settings.contains(kMainWindow)
        && onSomeScreen(QRect(main, windows.CodeForm().frameGeometry().size())))
        windows.CodeForm().move(main);
    for (const ToolWindowEntry &entry : toolWindows(windows)) {
        const QString key = QStringLiteral("Layout/") + QString::fromLatin1(entry.key);
        const QString place = settings.value(key + QStringLiteral("/Place")).toString();
        // The size only serves the screen test; a floating window gets its corner back and keeps
        // its own size.
        const QRect frame = settings.value(key + QStringLiteral("/Geometry")).toRect();
        if (place == QLatin1String("docked"))
            (windows.CodeForm().windowLayout().*entry.dock)(entry.window);
        else if (place == QLatin1String("floating") && onSomeScreen(frame))
            entry.window->move(frame.topLeft());
        else if (place == QLatin1String("hidden")) {
            entry.window->hide();
            entry.menuItem->setChecked(false);
        }
    }
}
