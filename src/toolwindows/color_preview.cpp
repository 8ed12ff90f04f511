/*
 * Paints one colour as a framed swatch and signals only real changes of it.
 */
#include "color_preview.h"

#include <QPainter>

ColorPreview::ColorPreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ColorPreview"));
}

void ColorPreview::setColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    // rgb() leaves out alpha, so a change of transparency alone is ignored.
    if (rgb.rgb() == m_color.rgb())
        return;
    m_color = rgb;
    update();
    emit colorChanged(m_color);
}

void ColorPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel past its rectangle at the right and bottom.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
