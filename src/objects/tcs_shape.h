#pragma once

#include "objects/child_drag.h"
#include "objects/mouse_handlers.h"
#include "objects/pointer_input.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

// An object's frame: a rectangle as large as the object, drawn with a raster
// operation over whatever lies beneath it. With the default mode each pixel
// becomes the drawing colour AND NOT the pixel beneath, so the outline is
// black and the interior shows the inverse of the screen image.
class TCSShape : public QWidget, public PointerTarget
{
    Q_OBJECT
    Q_PROPERTY(MouseButtonHandler OnMouseDown READ mouseDownHandler WRITE setMouseDownHandler)
    Q_PROPERTY(MouseButtonHandler OnMouseUp READ mouseUpHandler WRITE setMouseUpHandler)
    Q_PROPERTY(MouseMoveHandler OnMouseMove READ mouseMoveHandler WRITE setMouseMoveHandler)

public:
    explicit TCSShape(QWidget *parent = nullptr);

    void pointerPress(const PointerEvent &event) override;
    void pointerMove(const PointerEvent &event) override;
    void pointerRelease(const PointerEvent &event) override;

    MouseButtonHandler OnMouseDown;
    MouseButtonHandler OnMouseUp;
    MouseMoveHandler OnMouseMove;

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
    // Property accessors: a handler cannot be compared, so the properties
    // cannot name the members directly.
    MouseButtonHandler mouseDownHandler() const { return OnMouseDown; }
    void setMouseDownHandler(const MouseButtonHandler &handler) { OnMouseDown = handler; }
    MouseButtonHandler mouseUpHandler() const { return OnMouseUp; }
    void setMouseUpHandler(const MouseButtonHandler &handler) { OnMouseUp = handler; }
    MouseMoveHandler mouseMoveHandler() const { return OnMouseMove; }
    void setMouseMoveHandler(const MouseMoveHandler &handler) { OnMouseMove = handler; }

    QPainter::CompositionMode m_penMode = QPainter::RasterOp_SourceAndNotDestination;
    QColor m_penColor = Qt::black;
    QColor m_brushColor = Qt::white;
    ChildDrag m_drag;
};
