#include "tcs_shape.h"

#include "objects/mouse_input.h"
#include "objects/object_accessibility.h"


#include <algorithm>

TCSShape::TCSShape(QWidget *parent)
    : MouseReportingWidget((EnsureObjectAccessibility(), parent))
{
    // The frame combines with what lies beneath it, so it paints no
    // background of its own (no auto-fill, not opaque).
    setMouseTracking(true);
    FollowEnabledForMouse(this);
}

void TCSShape::setPenMode(QPainter::CompositionMode mode)
{
    m_penMode = mode;
    update();
}

void TCSShape::setPenColor(const QColor &color)
{
    m_penColor = color;
    update();
}

namespace {

// Fills `area` in bands of at most kBandRows rows. A raster operation is
// blended row by row, and Qt hands a blend of more than about a hundred rows
// to its GUI thread pool in pieces: for an object's frame, waking threads and
// waiting for them costs far more than the fill, and a screen has thousands.
void fillInBands(QPainter &painter, const QRect &area, const QColor &color)
{
    constexpr int kBandRows = 64;
    for (int top = area.top(); top <= area.bottom(); top += kBandRows)
        painter.fillRect(QRect(area.left(), top, area.width(), std::min(kBandRows, area.bottom() + 1 - top)), color);
}

} // namespace

void TCSShape::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(m_penMode);
    // Every pixel is combined exactly once, as a raster operation needs:
    // the interior with the brush, then the four edges with the pen.
    if (w > 2 && h > 2)
        fillInBands(painter, QRect(1, 1, w - 2, h - 2), m_brushColor);
    fillInBands(painter, QRect(0, 0, w, 1), m_penColor);
    if (h > 1)
        fillInBands(painter, QRect(0, h - 1, w, 1), m_penColor);
    if (h > 2) {
        fillInBands(painter, QRect(0, 1, 1, h - 2), m_penColor);
        if (w > 1)
            fillInBands(painter, QRect(w - 1, 1, 1, h - 2), m_penColor);
    }
}

void TCSShape::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        FollowEnabledForMouse(this);
    QWidget::changeEvent(event);
}

void TCSShape::pointerPress(const PointerEvent &event)
{
    m_drag.press(this, event.button, event.area);
    raiseMouseDown(event.button, event.modifiers, event.area);
}

void TCSShape::pointerMove(const PointerEvent &event)
{
    m_drag.move(this, event.area);
    raiseMouseMove(event.modifiers, event.area);
}

void TCSShape::pointerRelease(const PointerEvent &event)
{
    m_drag.release(this);
    raiseMouseUp(event.button, event.modifiers, event.area);
}
