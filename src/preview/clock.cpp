/*
 * Makes a clock that reads the current local time at every call.
 */
#include "clock.h"

Clock SystemClock()
{
    return [] { return QDateTime::currentDateTime(); };
}
