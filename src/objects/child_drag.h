#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// The drag state of an object's frame or caption: a left press anchors a
// drag of the child inside its object, each move is a step with edge memory,
// and a release ends it.
class ChildDrag
{
public:
    void press(QWidget *child, Qt::MouseButton button, QPoint area);
    void move(QWidget *child, QPoint area);
    void release(QWidget *child);

private:
    bool m_leftPressed = false;
    bool m_rightPressed = false;
    QPoint m_anchor;
};
