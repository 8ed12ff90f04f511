#pragma once

#include <QPoint>

class QWidget;

// The three ways a drag changes an object's bounds. `screen` is the cursor's
// screen position taken from the mouse event.

// A move step with edge memory: each axis moves by the cursor's motion since
// `anchor` unless that would leave the parent, in which case the object rests
// on the edge; `anchor` follows only a step that was applied unclamped.
void MoveStepWithEdgeMemory(QWidget *object, QPoint &anchor, QPoint screen);

// A move step that follows the cursor: move by the motion since `anchor`,
// then clamp into the parent; `anchor` always becomes `screen`.
void MoveStepFollowing(QWidget *object, QPoint &anchor, QPoint screen);

// Shift-drag resize: the bottom-right corner follows the cursor; a dimension
// whose coordinate is `limit` or less keeps its previous value.
void ResizeStep(QWidget *object, QPoint screen, int limit);
