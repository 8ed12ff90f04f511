#pragma once

#include <QScrollArea>

class CanvasView;
class TWorkArea;

// The main window's place for the work area (its ImagePanel): the canvas,
// scrolled when the zoomed screen is larger than the window can be.
class CanvasPanel : public QScrollArea
{
    Q_OBJECT

public:
    CanvasPanel(TWorkArea &area, QWidget *parent);

    CanvasView &canvas() const { return *m_canvas; }

    // The panel's size that shows the whole canvas, or as much of it as fits
    // in `room` with the scroll bars it then needs.
    QSize sizeFor(QSize room) const;
    // Zooms to `percent`, keeping the skin point under the panel point
    // `anchor` (in the panel's viewport) where it is.
    void zoomAbout(int percent, QPointF anchor);

signals:
    void zoomChanged(int percent);

private:
    CanvasView *m_canvas;
};
