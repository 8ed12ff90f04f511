#include "thumbnail_entry.h"

#include <QMouseEvent>
#include <QPainter>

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

void ThumbnailEntry::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    // Stretched proportionally into the entry, from its top-left corner.
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), fitted), m_picture);
}

void ThumbnailEntry::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ThumbnailEntry::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked(objectName());
}
