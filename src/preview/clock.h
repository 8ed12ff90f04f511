#pragma once

#include <QDateTime>
#include <functional>

// The source of the local date and time. Passed in so that texts made from
// the clock can be produced at a fixed time.
using Clock = std::function<QDateTime()>;

// The machine's local clock.
Clock SystemClock();
