#include "work_area_input.h"

#include <QMouseEvent>
#include <QWidget>

WorkAreaInput::WorkAreaInput(QWidget &area)
    : m_area(area)
{
}

PointerEvent WorkAreaInput::fromMouseEvent(const QMouseEvent &event)
{
    return {event.button(), event.modifiers(), event.position().toPoint()};
}

PointerTarget *WorkAreaInput::targetOf(QWidget *widget) const
{
    return widget ? dynamic_cast<PointerTarget *>(widget) : nullptr;
}

QWidget *WorkAreaInput::widgetAt(QPoint area) const
{
    // The deepest widget there that takes the mouse, then up to the first
    // part that handles it: a frame over its label, a label over its button.
    // A disabled part passes the mouse on, as a disabled widget does.
    for (QWidget *widget = m_area.childAt(area); widget && widget != &m_area; widget = widget->parentWidget()) {
        if (targetOf(widget) && widget->isEnabled())
            return widget;
    }
    return nullptr;
}

void WorkAreaInput::press(const PointerEvent &event)
{
    if (m_held == Qt::NoButton)
        m_current = widgetAt(event.area);
    m_held |= event.button;
    if (PointerTarget *target = targetOf(m_current))
        target->pointerPress(event);
}

void WorkAreaInput::move(const PointerEvent &event)
{
    if (m_held == Qt::NoButton)
        m_current = widgetAt(event.area);
    if (PointerTarget *target = targetOf(m_current))
        target->pointerMove(event);
}

void WorkAreaInput::release(const PointerEvent &event)
{
    m_held &= ~event.button;
    const QPointer<QWidget> released = m_current;
    if (PointerTarget *target = targetOf(released))
        target->pointerRelease(event);
}
