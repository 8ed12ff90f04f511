#include "tool_window_docking.h"

#include "editor/dock_site.h"
#include "editor/main_window_layout.h"

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>

ToolWindowDocking::ToolWindowDocking(QMainWindow &window, MainWindowLayout &layout)
    : m_window(window)
    , m_layout(layout)
{
}

void ToolWindowDocking::attach(QDockWidget *toolWindow)
{
    if (!toolWindow)
        return;
    toolWindow->installEventFilter(this);
    // Both signals come from inside the toolkit's own docking code, so the
    // window is moved once that code has finished with it.
    connect(toolWindow, &QDockWidget::dockLocationChanged, this, [this, toolWindow](Qt::DockWidgetArea area) {
        if (area != Qt::NoDockWidgetArea)
            QMetaObject::invokeMethod(this, [this, toolWindow] { dockedByToolkit(toolWindow); }, Qt::QueuedConnection);
    });
    connect(toolWindow, &QDockWidget::topLevelChanged, this, [this, toolWindow](bool floating) {
        if (floating && siteOf(toolWindow))
            QMetaObject::invokeMethod(this, [this, toolWindow] { floatedInSite(toolWindow); }, Qt::QueuedConnection);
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

bool ToolWindowDocking::drop(QDockWidget *toolWindow, DockSite *site)
{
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
    site->release();
    // A floating window belongs to the main window, whose dock manager
    // drags it and offers the edges to dock it again.
    toolWindow->setParent(&m_window);
    toolWindow->setFloating(true);
    toolWindow->move(topLeft);
    toolWindow->show();
}

void ToolWindowDocking::dockedByToolkit(QDockWidget *toolWindow)
{
    const Qt::DockWidgetArea area = m_window.dockWidgetArea(toolWindow);
    if (area == Qt::NoDockWidgetArea)
        return;
    // The dock manager has put the window into the main window's own dock
    // area; it belongs in the dock site of that edge instead.
    m_window.removeDockWidget(toolWindow);
    DockSite *site = area == Qt::RightDockWidgetArea    ? m_layout.DockPanel1
                     : area == Qt::BottomDockWidgetArea ? m_layout.DockPanel2
                                                        : nullptr;
    if (drop(toolWindow, site))
        return;
    // Refused: the window floats again where it was before it docked.
    toolWindow->setFloating(true);
    toolWindow->show();
}

void ToolWindowDocking::floatedInSite(QDockWidget *toolWindow)
{
    if (toolWindow->isFloating() && siteOf(toolWindow))
        pullOut(toolWindow, toolWindow->pos());
}

bool ToolWindowDocking::onCaption(const QDockWidget *toolWindow, QPoint position) const
{
    const QWidget *content = toolWindow->widget();
    return !content || position.y() < content->y();
}

bool ToolWindowDocking::eventFilter(QObject *watched, QEvent *event)
{
    auto *toolWindow = qobject_cast<QDockWidget *>(watched);
    if (!toolWindow)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !siteOf(toolWindow) || !onCaption(toolWindow, mouse->position().toPoint()))
            return false;
        m_drag = {toolWindow, mouse->globalPosition().toPoint(), mouse->position().toPoint(), false};
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_drag.window != toolWindow || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPoint at = mouse->globalPosition().toPoint();
        if (!m_drag.pulledOut) {
            if ((at - m_drag.pressed).manhattanLength() < QApplication::startDragDistance())
                return true;
            pullOut(toolWindow, at - m_drag.offset);
            m_drag.pulledOut = true;
            // The window under the button is a new top-level window now; it
            // keeps following the mouse until the button comes up.
            toolWindow->grabMouse();
        }
        toolWindow->move(at - m_drag.offset);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_drag.window != toolWindow)
            return false;
        if (m_drag.pulledOut)
            toolWindow->releaseMouse();
        m_drag = {};
        return true;
    default:
        return false;
    }
}
