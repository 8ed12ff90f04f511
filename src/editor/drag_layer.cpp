/*
 * Shows a drag by copying pixels from two kept images into the caller's picture, and holds widget
 * painting back with an event filter. Each showAt repairs only what the previous call drew, so all
 * calls need the same picture, starting with the objects at offset zero.
 */
#include "drag_layer.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

DragLayer::DragLayer(const QImage &picture, const QRegion &shape)
    : m_beneath(picture)
    , m_carried(picture.copy(shape.boundingRect()))
    , m_shape(shape)
{
}

QRegion DragLayer::showAt(QPoint offset, QImage &picture)
{
    if (offset == m_shown)
        return {};
    const QRect whole = picture.rect();
    const QRegion was = m_shape.translated(m_shown) & whole;
    const QRegion now = m_shape.translated(offset) & whole;
    m_shown = offset;
    QPainter painter(&picture);
    // Source replaces pixels, alpha included, instead of blending them over the old ones.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &rect : was - now)
        painter.drawImage(rect.topLeft(), m_beneath, rect);
    const QPoint carriedAt = m_shape.boundingRect().topLeft() + offset;
    // With the shape's bounds at (40, 20) and offset (5, 0), pixel (47, 20) comes from (2, 0) of
    // the carried image.
    for (const QRect &rect : now)
        painter.drawImage(rect.topLeft(), m_carried, rect.translated(-carriedAt));
    return was + now;
}

PaintBlock::PaintBlock(const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets) {
        m_blocked.append(widget);
        m_blocked.append(widget->findChildren<QWidget *>());
    }
    for (QWidget *widget : std::as_const(m_blocked)) {
        widget->installEventFilter(this);
        // Qt leaves out what an opaque widget covers from the widgets
        // beneath it; unpainted, it would leave its old pixels there.
        if (widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
            widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
            m_madeSeeThrough.append(widget);
        }
    }
}

PaintBlock::~PaintBlock()
{
    // These are plain pointers, so the widgets must outlive the block.
    for (QWidget *widget : std::as_const(m_madeSeeThrough))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
}

bool PaintBlock::eventFilter(QObject *, QEvent *event)
{
    return event->type() == QEvent::Paint;
}
