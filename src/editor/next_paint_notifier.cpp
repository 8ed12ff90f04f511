#include "next_paint_notifier.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

NextPaintNotifier::NextPaintNotifier(QWidget &widget, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
{
}

void NextPaintNotifier::arm()
{
    if (m_armed)
        return;
    m_armed = true;
    if (!m_widget.isVisible()) {
        notifyFromEventLoop();
        return;
    }
    // The children come and go with every screen; the application sees the
    // paints of all of them, and only while a paint is awaited.
    QCoreApplication::instance()->installEventFilter(this);
}

bool NextPaintNotifier::eventFilter(QObject *watched, QEvent *event)
{
    if (m_armed && event->type() == QEvent::Paint && isPartOfWidget(watched))
        notifyFromEventLoop();
    return QObject::eventFilter(watched, event);
}

bool NextPaintNotifier::isPartOfWidget(QObject *object) const
{
    if (!object->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(object);
    return widget == &m_widget || m_widget.isAncestorOf(widget);
}

// Queued, so that it comes after the paint (and the paints of the rest of
// the widget in the same pass) rather than before it.
void NextPaintNotifier::notifyFromEventLoop()
{
    m_armed = false;
    QCoreApplication::instance()->removeEventFilter(this);
    QMetaObject::invokeMethod(this, &NextPaintNotifier::painted, Qt::QueuedConnection);
}
