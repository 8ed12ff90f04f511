#pragma once

#include "objects/mouse_handlers.h"
#include "objects/pointer_input.h"

#include <QWidget>

// A control on the work area that tells the editor about the mouse through
// three handlers. They are published properties, so a copied object (the
// mixer rows' sliders) fires the same handlers as its source.
class MouseReportingWidget : public QWidget, public PointerTarget
{
    Q_OBJECT
    Q_PROPERTY(MouseButtonHandler OnMouseDown READ mouseDownHandler WRITE setMouseDownHandler)
    Q_PROPERTY(MouseButtonHandler OnMouseUp READ mouseUpHandler WRITE setMouseUpHandler)
    Q_PROPERTY(MouseMoveHandler OnMouseMove READ mouseMoveHandler WRITE setMouseMoveHandler)

public:
    explicit MouseReportingWidget(QWidget *parent = nullptr);

    MouseButtonHandler OnMouseDown;
    MouseButtonHandler OnMouseUp;
    MouseMoveHandler OnMouseMove;

protected:
    // Each calls its handler, when there is one, with `area` (the cursor in
    // the work area's pixels) turned into this control's pixels. The handler
    // runs from a copy, so that one that destroys this control (a rebuild of
    // the screen) does not destroy itself while it runs.
    void raiseMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint area);
    void raiseMouseMove(Qt::KeyboardModifiers modifiers, QPoint area);
    void raiseMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint area);

private:
    // A handler cannot be compared, so the properties cannot name the
    // members directly.
    MouseButtonHandler mouseDownHandler() const { return OnMouseDown; }
    void setMouseDownHandler(const MouseButtonHandler &handler) { OnMouseDown = handler; }
    MouseButtonHandler mouseUpHandler() const { return OnMouseUp; }
    void setMouseUpHandler(const MouseButtonHandler &handler) { OnMouseUp = handler; }
    MouseMoveHandler mouseMoveHandler() const { return OnMouseMove; }
    void setMouseMoveHandler(const MouseMoveHandler &handler) { OnMouseMove = handler; }
};
