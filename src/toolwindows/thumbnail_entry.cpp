#include "thumbnail_entry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

ThumbnailEntry::ThumbnailEntry(const QString &name, const QString &helpKeyword, QWidget *parent)
    : QWidget(parent)
    , m_helpKeyword(helpKeyword)
{
    setObjectName(name);
    setToolTip(name);
}

void ThumbnailEntry::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void ThumbnailEntry::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    update();
}

void ThumbnailEntry::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Stretched proportionally into the entry, from its top-left corner.
    const QRect picture(QPoint(0, 0), m_picture.isNull() ? size() : m_picture.size().scaled(size(), Qt::KeepAspectRatio));
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picture, m_picture);
    }
    if (m_shown) {
        // Drawn over the picture's edge: the entries stand too close for a
        // frame outside it.
        const int width = 3;
        painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), width, Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(picture.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
    }
}

void ThumbnailEntry::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    if (m_pressed)
        emit pressed(objectName());
}

void ThumbnailEntry::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    const QString name = objectName();
    // What a click starts may ask a question, and while it waits the
    // browser may be rebuilt without this entry.
    const QPointer<ThumbnailEntry> alive(this);
    if (rect().contains(event->position().toPoint()))
        emit clicked(name);
    if (alive)
        emit released(name);
}
