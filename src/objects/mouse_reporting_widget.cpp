/*
 * Forwards mouse events to the installed handlers, with this control as sender and the position
 * converted by FromArea; without a handler the event is dropped.
 */
#include "mouse_reporting_widget.h"

MouseReportingWidget::MouseReportingWidget(QWidget *parent)
    : QWidget(parent)
{
}

void MouseReportingWidget::raiseMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint area)
{
    if (const MouseButtonHandler handler = OnMouseDown)
        handler(this, button, modifiers, FromArea(this, area));
}

void MouseReportingWidget::raiseMouseMove(Qt::KeyboardModifiers modifiers, QPoint area)
{
    if (const MouseMoveHandler handler = OnMouseMove)
        handler(this, modifiers, FromArea(this, area));
}

void MouseReportingWidget::raiseMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint area)
{
    if (const MouseButtonHandler handler = OnMouseUp)
        handler(this, button, modifiers, FromArea(this, area));
}
