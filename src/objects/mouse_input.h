#pragma once

#include <QWidget>

// A disabled child control takes no mouse input: presses over it reach the
// control beneath, its object. Called at creation and on every change of the
// enabled state (a parent's change included).
inline void FollowEnabledForMouse(QWidget *control)
{
    control->setAttribute(Qt::WA_TransparentForMouseEvents, !control->isEnabled());
}
