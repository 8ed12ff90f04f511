/*
 * Puts the canvas into a scroll area and turns wheel steps into zoom levels. They go through
 * zoomAbout(), which rescales the canvas first and then sets the scroll bars to hold the anchor;
 * sizeFor() only computes a size and changes nothing.
 */
#include "canvas_panel.h"

#include "editor/canvas_view.h"

#include <QScrollBar>
#include <QStyle>
#include <cmath>

CanvasPanel::CanvasPanel(TWorkArea &area, QWidget *parent)
    : QScrollArea(parent)
    , m_canvas(new CanvasView(area))
{
    setObjectName(QStringLiteral("ImagePanel"));
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The arrow keys move objects; the panel scrolls by its bars and the wheel.
    setFocusPolicy(Qt::NoFocus);
    setWidget(m_canvas);
    connect(m_canvas, &CanvasView::wheelZoom, this, [this](int steps, QPointF at) {
        int percent = m_canvas->zoom();
        for (; steps > 0; --steps)
            percent = ZoomLevels::zoomedIn(percent);
        for (; steps < 0; ++steps)
            percent = ZoomLevels::zoomedOut(percent);
        zoomAbout(percent, m_canvas->mapTo(viewport(), at));
    });
}

QSize CanvasPanel::sizeFor(QSize room) const
{
    const QSize canvas = m_canvas->size();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = canvas.boundedTo(room);
    // A bar along one side takes room from the other.
    if (canvas.width() > room.width())
        size.setHeight(std::min(room.height(), canvas.height() + bar));
    // A 400 x 900 canvas in a 1000 x 600 room with 16-pixel bars gets 416 x 600.
    if (canvas.height() > size.height())
        size.setWidth(std::min(room.width(), canvas.width() + bar));
    return size;
}

void CanvasPanel::zoomAbout(int percent, QPointF anchor)
{
    // Taken before setZoom(), while the canvas still has the zoom the anchor was seen at.
    const QPointF skin = m_canvas->toSkin(m_canvas->mapFrom(viewport(), anchor));
    m_canvas->setZoom(percent);
    emit zoomChanged(percent);
    const QPointF view = m_canvas->toView(skin);
    // A point at 300 on the canvas, under an anchor at 100, needs a scroll value of 200.
    horizontalScrollBar()->setValue(int(std::lround(view.x() - anchor.x())));
    verticalScrollBar()->setValue(int(std::lround(view.y() - anchor.y())));
}
