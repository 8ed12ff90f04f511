#include "next_paint_notifier.h"

#include <QEvent>
#include <QWidget>

NextPaintNotifier::NextPaintNotifier(QWidget &widget, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
{
    m_widget.installEventFilter(this);
}

void NextPaintNotifier::arm()
{
    if (m_armed)
        return;
    m_armed = true;
    if (!m_widget.isVisible())
        notifyFromEventLoop();
}

bool NextPaintNotifier::eventFilter(QObject *watched, QEvent *event)
{
    if (m_armed && watched == &m_widget && event->type() == QEvent::Paint)
        notifyFromEventLoop();
    return QObject::eventFilter(watched, event);
}

// Queued, so that it comes after the paint (and the paints of the widget's
// children in the same pass) rather than before it.
void NextPaintNotifier::notifyFromEventLoop()
{
    m_armed = false;
    QMetaObject::invokeMethod(this, &NextPaintNotifier::painted, Qt::QueuedConnection);
}
