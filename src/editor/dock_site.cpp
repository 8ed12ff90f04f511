/*
 * Fits the docked window to the panel in take() and again at every resize.
 */
#include "dock_site.h"

#include <QDockWidget>

DockSite::DockSite(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
}

void DockSite::take(QDockWidget *window)
{
    m_window = window;
    window->setParent(this);
    window->setGeometry(rect());
    // setParent() hides a widget, so it has to be shown again.
    window->show();
}

void DockSite::release()
{
    m_window = nullptr;
}

void DockSite::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_window)
        m_window->setGeometry(rect());
}
