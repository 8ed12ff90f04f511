/*
 * Turns a left press and the moves after it into steps of MoveStepWithEdgeMemory, which updates
 * the stored anchor itself for the next move.
 */
#include "child_drag.h"

#include "drag_steps.h"

#include <QWidget>

void ChildDrag::press(QWidget *child, Qt::MouseButton button, QPoint area)
{
    if (button == Qt::LeftButton) {
        m_leftPressed = true;
        child->setCursor(Qt::PointingHandCursor);
        m_anchor = area;
    } else if (button == Qt::RightButton) {
        m_rightPressed = true;
    }
}

void ChildDrag::move(QWidget *child, QPoint area)
{
    if (m_leftPressed)
        MoveStepWithEdgeMemory(child, m_anchor, area);
}

void ChildDrag::release(QWidget *child)
{
    // No button is passed in, so one release clears both flags.
    m_leftPressed = false;
    m_rightPressed = false;
    child->unsetCursor();
}
