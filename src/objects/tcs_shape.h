#pragma once

#include "objects/child_drag.h"
#include "objects/mouse_reporting_widget.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

// An object's frame: a rectangle as large as the object, drawn with a raster
// operation over whatever lies beneath it. With the default mode each pixel
// becomes the drawing colour AND NOT the pixel beneath, so the outline is
// black and the interior shows the inverse of the screen image.
class TCSShape : public MouseReportingWidget
{
    Q_OBJECT
public:
    explicit TCSShape(QWidget *parent = nullptr);

    void pointerPress(const PointerEvent &event) override;
    void pointerMove(const PointerEvent &event) override;
    void pointerRelease(const PointerEvent &event) override;

    // The raster operation of both the outline and the interior:
    // RasterOp_SourceAndNotDestination (default) or RasterOp_SourceXorDestination.
    QPainter::CompositionMode penMode() const { return m_penMode; }
    void setPenMode(QPainter::CompositionMode mode);
    QColor penColor() const { return m_penColor; }   // black by default
    void setPenColor(const QColor &color);
    QColor brushColor() const { return m_brushColor; } // white by default

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPainter::CompositionMode m_penMode = QPainter::RasterOp_SourceAndNotDestination;
    QColor m_penColor = Qt::black;
    QColor m_brushColor = Qt::white;
    ChildDrag m_drag;
};
