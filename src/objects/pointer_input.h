#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// One mouse action on the work area as the objects see it. The position is
// in the work area's pixels, which are the skin's pixels whatever the zoom.
struct PointerEvent
{
    Qt::MouseButton button = Qt::NoButton; // the button pressed or released; none for a move
    Qt::KeyboardModifiers modifiers;
    QPoint area;
};

// What a part of the work area that takes the mouse implements: a skin
// object, or a frame, caption or picture inside one. The work area's input
// finds the part under the cursor and calls it; a part never reads mouse
// events for itself.
class PointerTarget
{
public:
    virtual void pointerPress(const PointerEvent &event) = 0;
    virtual void pointerMove(const PointerEvent &event) = 0;
    virtual void pointerRelease(const PointerEvent &event) = 0;

protected:
    ~PointerTarget() = default;
};

// The work area `widget` lies on (the widget's window when it lies on none),
// and conversions between its pixels and the widget's own.
const QWidget *AreaOf(const QWidget *widget);
QPoint FromArea(const QWidget *widget, QPoint area);
QPoint ToArea(const QWidget *widget, QPoint local);
