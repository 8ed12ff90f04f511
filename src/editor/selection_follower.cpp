#include "selection_outline.h"

#include <QEvent>
#include <QPainter>

SelectionOutline::SelectionOutline(QWidget *workArea)
    : QWidget(workArea)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    workArea->installEventFilter(this);
    hide();
}

void SelectionOutline::follow(QWidget *object)
{
    if (m_object)
        m_object->removeEventFilter(this);
    m_object = object;
    if (m_object)
        m_object->installEventFilter(this);
    refresh();
}

void SelectionOutline::setEnabledByUser(bool enabled)
{
    m_enabled = enabled;
    refresh();
}

bool SelectionOutline::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ChildAdded:
        refresh();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SelectionOutline::refresh()
{
    QWidget *workArea = parentWidget();
    const bool present = m_object && m_object->isVisible() && workArea->isAncestorOf(m_object);
    emit objectChanged(present ? m_object.data() : nullptr);
    const bool visible = m_enabled && present;
    setVisible(visible);
    if (!visible)
        return;
    setGeometry(workArea->rect());
    // Objects created after the outline (a screen load) would cover it.
    raise();
    update();
}

void SelectionOutline::paintEvent(QPaintEvent *)
{
    if (!m_object)
        return;
    const QRect box(m_object->mapTo(parentWidget(), QPoint(0, 0)), m_object->size());
    QPainter painter(this);
    const QRect frame = box.adjusted(-1, -1, 0, 0);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(0, 200, 255), 1, Qt::DashLine));
    painter.drawRect(frame);
}
