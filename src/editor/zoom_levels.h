#pragma once

#include <QSize>

// The magnifications the work area is shown at: whole steps from 25 % to
// 800 %, so that a magnified skin pixel is always a whole block of screen
// pixels. Levels are named by their percentage; 33 % is exactly a third.
namespace ZoomLevels {

constexpr int kActualSize = 100;

// Screen pixels per skin pixel at `percent`.
double scale(int percent);
// The next level up or down from `percent`, which need not be a level; the
// largest and smallest levels stay where they are.
int zoomedIn(int percent);
int zoomedOut(int percent);
// The largest level at which a screen of `screen` pixels fits in `room`
// (at least the smallest level).
int fitting(QSize screen, QSize room);
// The size of a screen of `screen` skin pixels at `percent`, whole screen
// pixels, rounded up so that no skin pixel is cut.
QSize zoomedSize(QSize screen, int percent);

} // namespace ZoomLevels

// Turns the wheel's angle deltas into whole zoom steps: a touchpad sends
// many small deltas, a mouse wheel one of 120 per notch, and both zoom one
// step per 120.
class WheelZoomSteps
{
public:
    // The steps `angleDelta` completes (positive: in, negative: out); the
    // rest waits for the next delta in the same direction.
    int add(int angleDelta);

private:
    int m_pending = 0;
};
