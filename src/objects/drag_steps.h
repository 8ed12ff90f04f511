#pragma once

#include <QPoint>

class QWidget;

// The three ways a drag changes an object's bounds. `area` is the cursor's
// position in the work area's pixels.

// A move step with edge memory: each axis moves by the cursor's motion since
// `anchor` unless that would leave the parent, in which case the object rests
// on the edge; `anchor` follows only a step that was applied unclamped.
void MoveStepWithEdgeMemory(QWidget *object, QPoint &anchor, QPoint area);

// A move step that follows the cursor: move by the motion since `anchor`,
// then clamp into the parent; `anchor` always becomes `area`.
void MoveStepFollowing(QWidget *object, QPoint &anchor, QPoint area);

// What a resize leaves at least: a width or height above these, in pixels.
constexpr int kPanelResizeLimit = 20;   // buttons, text labels, mixer rows
constexpr int kPictureResizeLimit = 5;  // pictures

// Shift-drag resize: the bottom-right corner follows the cursor; a dimension
// whose coordinate is `limit` or less keeps its previous value.
void ResizeStep(QWidget *object, QPoint area, int limit);
