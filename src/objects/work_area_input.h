#pragma once

#include "objects/pointer_input.h"

#include <QPointer>

class QMouseEvent;
class QWidget;

// The one place mouse input on the work area goes through. Whoever shows the
// work area (the work area itself when it is on the screen, or a magnified
// view of it) hands each action over in the work area's pixels; the input
// finds the part under the cursor and calls it. A press holds its part until
// every button is up, so a drag stays with what it started on.
class WorkAreaInput
{
public:
    explicit WorkAreaInput(QWidget &area);

    void press(const PointerEvent &event);
    void move(const PointerEvent &event);
    void release(const PointerEvent &event);

    // The widget that takes the mouse at `area` (a frame, caption or object),
    // null over the bare background.
    QWidget *widgetAt(QPoint area) const;
    // The part a drag is held by, or the one under the cursor between drags.
    QWidget *current() const { return m_current; }
    bool dragging() const { return m_held != Qt::NoButton; }

    // The same from a mouse event the work area receives on the screen.
    static PointerEvent fromMouseEvent(const QMouseEvent &event);

private:
    PointerTarget *targetOf(QWidget *widget) const;

    QWidget &m_area;
    QPointer<QWidget> m_current;
    Qt::MouseButtons m_held;
};
