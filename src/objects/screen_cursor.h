#pragma once

#include <Qt>

// The application-wide cursor shown while an object is dragged. Only one
// override is ever held: setting it again changes the shape, and restoring
// drops the override whatever was set before.
class ScreenCursor
{
public:
    static void set(Qt::CursorShape shape);
    static void restore();
    static bool isSet();
};
