/*
 * Draws and drives a colour picker made of a saturation-lightness square and a hue bar. Mouse
 * presses and drags go through pickAt, which turns a position into hue, saturation and lightness
 * and hands the colour to setSelectedColor, the one place that emits colorChanged. Beside the RGB
 * colour the widget keeps the three coordinates, because RGB alone cannot give them back for
 * greys, black or white. Painting and tooltips work from the same rectangles and scaling as
 * picking, so marker, hint and picked colour agree.
 */
#include "slh_color_picker.h"

#include "color_hint.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

const int kHueBarWidth = 14;
const int kSpacing = 6;

// Maps 0..range-1 onto 0..maxValue, rounding down and clamping what lies outside: value 75 in a
// range of 151 with maximum 255 gives 75 * 255 / 150 = 127. A range of one pixel or less gives 0
// instead of dividing by zero.
int scaled(int value, int range, int maxValue)
{
    return range <= 1 ? 0 : qBound(0, value * maxValue / (range - 1), maxValue);
}

} // namespace

SLHColorPicker::SLHColorPicker(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ColorPicker"));
    setMinimumSize(80, 60);
    setCursor(Qt::CrossCursor);
}

void SLHColorPicker::setSelectedColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    // Compared as RGB, so a new hue on a grey counts as no change and raises no signal.
    if (rgb.rgb() == m_color.rgb())
        return;
    m_color = rgb;
    // A grey reports hue -1; the last real hue then stays, and with it the look of the square.
    if (rgb.hslHue() >= 0)
        m_hue = rgb.hslHue();
    m_saturation = rgb.hslSaturation();
    m_lightness = rgb.lightness();
    update();
    emit colorChanged(m_color);
}

QRect SLHColorPicker::squareRect() const
{
    // At least one pixel wide, however narrow the widget gets.
    return QRect(0, 0, qMax(1, width() - kHueBarWidth - kSpacing), height());
}

QRect SLHColorPicker::hueRect() const
{
    return QRect(width() - kHueBarWidth, 0, kHueBarWidth, height());
}

int SLHColorPicker::hueAt(int y) const
{
    return scaled(y, height(), 359);
}

QColor SLHColorPicker::squareColorAt(QPoint pos) const
{
    const QRect square = squareRect();
    return QColor::fromHsl(m_hue, scaled(pos.x(), square.width(), 255),
                           255 - scaled(pos.y(), square.height(), 255));
}

QString SLHColorPicker::hintAt(QPoint pos) const
{
    if (hueRect().contains(pos))
        return FormatColorHint(m_hueHintFormat, {{QStringLiteral("%h"), QString::number(hueAt(pos.y()))}});
    const QColor color = squareColorAt(pos);
    return FormatColorHint(m_slHintFormat, {{QStringLiteral("%hslS"), QString::number(color.hslSaturation())},
                                            {QStringLiteral("%l"), QString::number(color.lightness())},
                                            {QStringLiteral("%h"), QString::number(m_hue)},
                                            {QStringLiteral("%hex"), HexDigits(color)}});
}

bool SLHColorPicker::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), hintAt(help->pos()), this);
        return true;
    }
    return QWidget::event(event);
}

void SLHColorPicker::paintEvent(QPaintEvent *)
{
    const QRect square = squareRect();
    // The square is computed pixel by pixel, so the image is kept until hue or size changes.
    // m_squareHue starts at -1, which no hue equals, so the first paint fills it.
    if (m_squareHue != m_hue || m_square.size() != square.size()) {
        m_square = QImage(square.size(), QImage::Format_RGB32);
        for (int y = 0; y < square.height(); ++y)
            for (int x = 0; x < square.width(); ++x)
                m_square.setPixel(x, y, squareColorAt({x, y}).rgb());
        m_squareHue = m_hue;
    }
    QPainter painter(this);
    painter.drawImage(square.topLeft(), m_square);

    const QRect hue = hueRect();
    QLinearGradient gradient(hue.topLeft(), hue.bottomLeft());
    // Seven stops, 60 degrees apart; the last would be 360, which is outside the HSL hue range, so
    // it is capped at 359.
    for (int step = 0; step <= 6; ++step)
        gradient.setColorAt(step / 6.0, QColor::fromHsl(qMin(359, step * 60), 255, 128));
    painter.fillRect(hue, gradient);

    // Markers: a ring on the selected saturation and lightness, a bar on the hue.
    const int x = m_saturation * (square.width() - 1) / 255;
    // Lightness runs upwards: 255 lies on the top row, 0 on the bottom one.
    const int y = (255 - m_lightness) * (square.height() - 1) / 255;
    painter.setPen(m_lightness > 128 ? Qt::black : Qt::white);
    painter.drawEllipse(QPoint(x, y), 4, 4);
    const int hueY = m_hue * (height() - 1) / 359;
    painter.setPen(Qt::black);
    painter.drawRect(hue.left(), hueY - 1, hue.width() - 1, 2);
}

void SLHColorPicker::pickAt(QPoint pos, Part part)
{
    int hue = m_hue;
    int saturation = m_saturation;
    int lightness = m_lightness;
    if (part == Part::HueBar) {
        hue = hueAt(pos.y());
    } else {
        const QRect square = squareRect();
        saturation = scaled(qBound(0, pos.x(), square.width() - 1), square.width(), 255);
        lightness = 255 - scaled(qBound(0, pos.y(), square.height() - 1), square.height(), 255);
    }
    setSelectedColor(QColor::fromHsl(hue, saturation, lightness));
    // Keep the picker's own coordinates: a grey has no hue of its own.
    m_hue = hue;
    // White and black lose their saturation in RGB. A pick on the top edge at saturation 200 comes
    // back as 0, and the ring would jump to the left without this.
    m_saturation = saturation;
    m_lightness = lightness;
    // Needed even when setSelectedColor returned early: on black, a hue drag changes only m_hue,
    // yet the square must be redrawn.
    update();
}

void SLHColorPicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // The part is fixed at the press, so a drag that leaves the square for the hue bar still
    // changes saturation and lightness, held at the square's edge.
    m_dragging = hueRect().contains(pos) ? Part::HueBar : Part::Square;
    pickAt(pos, m_dragging);
}

void SLHColorPicker::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging != Part::None && (event->buttons() & Qt::LeftButton))
        pickAt(event->position().toPoint(), m_dragging);
    else
        m_dragging = Part::None;
}
