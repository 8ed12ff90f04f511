/*
 * Keeps an event filter on one object at a time and, on each move, resize, show or hide, emits
 * what shown() returns at that moment.
 */
#include "selection_follower.h"

#include <QEvent>
#include <QWidget>

SelectionFollower::SelectionFollower(QWidget *workArea)
    : QObject(workArea)
    , m_workArea(workArea)
{
}

void SelectionFollower::follow(QWidget *object)
{
    // Without this, a formerly selected object would go on triggering signals.
    if (m_object)
        m_object->removeEventFilter(this);
    m_object = object;
    if (m_object)
        m_object->installEventFilter(this);
    refresh();
}

QWidget *SelectionFollower::shown() const
{
    // The QPointer turns null when the object is destroyed, so no dangling pointer is tested.
    const bool present = m_object && m_object->isVisible() && m_workArea->isAncestorOf(m_object);
    return present ? m_object.data() : nullptr;
}

bool SelectionFollower::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        refresh();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void SelectionFollower::refresh()
{
    emit objectChanged(shown());
}
