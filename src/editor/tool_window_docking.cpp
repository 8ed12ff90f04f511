/*
 * Drags tool windows by their captions and keeps them either floating or in one of two dock sites.
 * An event filter feeds mouse events to captionDrag, which pulls a window out, moves it and drops
 * it on the site under the cursor. Docking done by the toolkit itself arrives through signals and
 * is turned into the same drop and pullOut calls. Which window is docked where is not stored here
 * but asked of the sites each time.
 */
#include "tool_window_docking.h"

#include "editor/dock_site.h"
#include "editor/main_window_layout.h"

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QRubberBand>

namespace {

// How far beyond a site's bounds a drop still reaches it: an empty site has
// no width or no height at all.
constexpr int kSiteReach = 10;

// A top-level window is measured with its frame because move() places the frame; a docked one has
// no frame, so its own corner is mapped to the screen.
QPoint outerTopLeft(const QWidget *window)
{
    return window->isWindow() ? window->frameGeometry().topLeft() : window->mapToGlobal(QPoint(0, 0));
}

} // namespace

// The rubber band has no parent, so it is a top-level widget and its geometry is in screen
// coordinates.
ToolWindowDocking::ToolWindowDocking(QMainWindow &window, MainWindowLayout &layout)
    : m_window(window)
    , m_layout(layout)
    , m_preview(std::make_unique<QRubberBand>(QRubberBand::Rectangle))
{
}

// Defined here, where QRubberBand is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ToolWindowDocking::~ToolWindowDocking() = default;

void ToolWindowDocking::attach(QDockWidget *toolWindow)
{
    if (!toolWindow)
        return;
    toolWindow->installEventFilter(this);
    // Both signals come from inside the toolkit's own docking code, so the
    // window is moved once that code has finished with it.
    const QPointer<QDockWidget> window(toolWindow);
    connect(toolWindow, &QDockWidget::dockLocationChanged, this, [this, window](Qt::DockWidgetArea area) {
        if (area == Qt::NoDockWidgetArea)
            return;
        // The window may be deleted before the queued call runs; the QPointer is then null and the
        // call does nothing.
        QMetaObject::invokeMethod(this, [this, window] {
            if (window)
                dockedByToolkit(window);
        }, Qt::QueuedConnection);
    });
    connect(toolWindow, &QDockWidget::topLevelChanged, this, [this, window](bool floating) {
        if (!floating || !siteOf(window))
            return;
        QMetaObject::invokeMethod(this, [this, window] {
            if (window)
                floatedInSite(window);
        }, Qt::QueuedConnection);
    });
}

DockSite *ToolWindowDocking::siteOf(const QDockWidget *toolWindow) const
{
    for (DockSite *site : {m_layout.DockPanel1, m_layout.DockPanel2}) {
        if (toolWindow && site->dockedWindow() == toolWindow)
            return site;
    }
    return nullptr;
}

DockSite *ToolWindowDocking::siteUnder(const QDockWidget *toolWindow, QPoint position) const
{
    for (DockSite *site : {m_layout.DockPanel1, m_layout.DockPanel2}) {
        // With the margin, a site 0 pixels wide at x = 100 is reached from x = 90 to 109.
        const QRect reach = QRect(site->mapToGlobal(QPoint(0, 0)), site->size())
                                .adjusted(-kSiteReach, -kSiteReach, kSiteReach, kSiteReach);
        const bool takes = site == m_layout.DockPanel1 ? m_layout.DockPanel1DockOver(toolWindow)
                                                       : m_layout.DockPanel2DockOver(toolWindow);
        if (takes && !site->dockedWindow() && reach.contains(position))
            return site;
    }
    return nullptr;
}

bool ToolWindowDocking::drop(QDockWidget *toolWindow, DockSite *site)
{
    // A docked window is refused, so one window cannot end up in both sites.
    if (!toolWindow || siteOf(toolWindow))
        return false;
    if (site == m_layout.DockPanel1)
        return m_layout.DockPanel1DockOver(toolWindow) && m_layout.DockPanel1DockDrop(toolWindow);
    if (site == m_layout.DockPanel2)
        return m_layout.DockPanel2DockOver(toolWindow) && m_layout.DockPanel2DockDrop(toolWindow);
    return false;
}

void ToolWindowDocking::pullOut(QDockWidget *toolWindow, QPoint topLeft)
{
    DockSite *site = siteOf(toolWindow);
    if (!site)
        return;
    if (site == m_layout.DockPanel1)
        m_layout.DockPanel1UnDock();
    else
        m_layout.DockPanel2UnDock();
    // The site is found and the layout's undock handler run before this call, while the window
    // still counts as docked there.
    site->release();
    // A floating window belongs to the main window again, as it did before
    // it docked.
    toolWindow->setParent(&m_window);
    // Floating comes before move(), since a child widget would take the position relative to its
    // parent. Changing the parent hides a widget, hence the show() at the end.
    toolWindow->setFloating(true);
    toolWindow->move(topLeft);
    toolWindow->show();
}

// Runs queued after the toolkit has docked a window, so the area is read afresh: the window may
// have left it since the signal.
void ToolWindowDocking::dockedByToolkit(QDockWidget *toolWindow)
{
    const Qt::DockWidgetArea area = m_window.dockWidgetArea(toolWindow);
    if (area == Qt::NoDockWidgetArea)
        return;
    // Takes the window out of the toolkit's own layout, which also hides it.
    m_window.removeDockWidget(toolWindow);
    // Only the right and bottom edges have a site. Left and top give nullptr, which drop()
    // refuses, so the window floats again.
    DockSite *site = area == Qt::RightDockWidgetArea    ? m_layout.DockPanel1
                     : area == Qt::BottomDockWidgetArea ? m_layout.DockPanel2
                                                        : nullptr;
    if (drop(toolWindow, site))
        return;
    // Refused: the window floats again where it last floated.
    toolWindow->setFloating(true);
    toolWindow->show();
}

void ToolWindowDocking::floatedInSite(QDockWidget *toolWindow)
{
    // Checked again because the call was queued: the window may have been docked back or pulled
    // out in the meantime.
    if (toolWindow->isFloating() && siteOf(toolWindow))
        pullOut(toolWindow, toolWindow->pos());
}

bool ToolWindowDocking::onCaption(const QDockWidget *toolWindow, QPoint position) const
{
    // The caption is what lies above the window's content; a window whose
    // caption the window system draws has none.
    const QWidget *content = toolWindow->widget();
    // Both heights are in the tool window's own coordinates: with the content at y = 22, a press
    // at y = 21 is on the caption and one at 22 is not.
    return content && position.y() < content->y();
}

void ToolWindowDocking::showPreview(DockSite *site)
{
    if (!site) {
        m_preview->hide();
        return;
    }
    const QPoint origin = site->mapToGlobal(QPoint(0, 0));
    // The same margin as in siteUnder, so the band shows the area that accepts the drop and stays
    // visible for an empty site.
    m_preview->setGeometry(QRect(origin, site->size()).adjusted(-kSiteReach, -kSiteReach, kSiteReach, kSiteReach));
    m_preview->show();
}

bool ToolWindowDocking::eventFilter(QObject *watched, QEvent *event)
{
    auto *toolWindow = qobject_cast<QDockWidget *>(watched);
    const QEvent::Type type = event->type();
    if (!toolWindow
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return false;
    // The cast is sound because only the three mouse event types get this far. Double clicks are
    // not among them and reach the toolkit's own handling.
    return captionDrag(toolWindow, static_cast<QMouseEvent *>(event));
}

// Returning true keeps the event from the dock widget, so the toolkit does not start a drag of its
// own. A press only records where it happened; the drag begins once the mouse has travelled the
// platform's drag distance.
bool ToolWindowDocking::captionDrag(QDockWidget *toolWindow, QMouseEvent *mouse)
{
    const QPoint at = mouse->globalPosition().toPoint();
    switch (mouse->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton || !onCaption(toolWindow, mouse->position().toPoint()))
            return false;
        // The offset is taken before any undocking: a press at (510, 305) on a window at (500,
        // 300) gives (10, 5), and a cursor at (700, 400) later puts the corner at (690, 395).
        m_drag = {toolWindow, at, at - outerTopLeft(toolWindow), false};
        return true;
    case QEvent::MouseMove:
        if (m_drag.window != toolWindow || !(mouse->buttons() & Qt::LeftButton))
            return false;
        if (!m_drag.moving) {
            if ((at - m_drag.pressed).manhattanLength() < QApplication::startDragDistance())
                return true;
            m_drag.moving = true;
            // Does nothing for a window that already floats, so both cases share this path.
            pullOut(toolWindow, at - m_drag.offset);
            // A window pulled out is a new top-level window under the
            // button; it keeps following the mouse until the button is up.
            toolWindow->grabMouse();
        }
        toolWindow->move(at - m_drag.offset);
        showPreview(siteUnder(toolWindow, at));
        return true;
    case QEvent::MouseButtonRelease: {
        if (m_drag.window != toolWindow)
            return false;
        const bool moved = m_drag.moving;
        // The drag ends before the drop, with the moved flag saved first: the mouse was grabbed
        // only if the window really moved.
        m_drag = {};
        if (!moved)
            return true;
        toolWindow->releaseMouse();
        m_preview->hide();
        if (DockSite *site = siteUnder(toolWindow, at))
            drop(toolWindow, site);
        return true;
    }
    default:
        return false;
    }
}
