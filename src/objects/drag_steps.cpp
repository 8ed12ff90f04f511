/*
 * Applies one mouse step at a time to a widget's position or size. Both move functions add the
 * cursor's distance from the anchor to the current position, clamp to the parent's size and hand
 * the anchor back by reference for the next step. ResizeStep keeps no state and applies no parent
 * limit.
 */
#include "drag_steps.h"

#include "objects/pointer_input.h"

#include <QWidget>

namespace {

// The parent's size; an object without a parent is not limited.
QSize parentSize(const QWidget *object)
{
    const QWidget *parent = object->parentWidget();
    return parent ? parent->size() : QSize(INT_MAX / 2, INT_MAX / 2);
}

} // namespace

void MoveStepWithEdgeMemory(QWidget *object, QPoint &anchor, QPoint area)
{
    const QSize limits = parentSize(object);
    // Both distances are taken before either axis is handled: the vertical branch may set `anchor`
    // to `area`, after which dx would come out as 0.
    const int dx = area.x() - anchor.x();
    const int dy = area.y() - anchor.y();

    const int top = object->y() + dy;
    // With y = 5 and dy = -8, top is -3: the object rests at 0 and this branch leaves the anchor
    // where it was.
    if (top <= 0) {
        object->move(object->x(), 0);
    } else if (top + object->height() > limits.height()) {
        object->move(object->x(), limits.height() - object->height());
    } else {
        object->move(object->x(), top);
        anchor = area;
    }

    const int left = object->x() + dx;
    if (left <= 0) {
        object->move(0, object->y());
    } else if (left + object->width() > limits.width()) {
        object->move(limits.width() - object->width(), object->y());
    } else {
        object->move(left, object->y());
        anchor = area;
    }
}

void MoveStepFollowing(QWidget *object, QPoint &anchor, QPoint area)
{
    const QSize limits = parentSize(object);
    int left = object->x() + area.x() - anchor.x();
    int top = object->y() + area.y() - anchor.y();
    if (top < 1)
        top = 0;
    else if (top + object->height() > limits.height())
        top = limits.height() - object->height();
    if (left < 1)
        left = 0;
    else if (left + object->width() > limits.width())
        left = limits.width() - object->width();
    object->move(left, top);
    anchor = area;
}

void ResizeStep(QWidget *object, QPoint area, int limit)
{
    const QPoint corner = FromArea(object, area);
    // With a limit of 20, a corner at x = 21 gives width 21, while x = 20 keeps the current width;
    // height is decided separately.
    const int width = corner.x() > limit ? corner.x() : object->width();
    const int height = corner.y() > limit ? corner.y() : object->height();
    object->resize(width, height);
}
