/*
 * Keeps at most one entry on Qt's stack of override cursors, using one flag shared by the three
 * methods.
 */
#include "screen_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool g_overrideHeld = false;
}

void ScreenCursor::set(Qt::CursorShape shape)
{
    // Qt stacks override cursors; a second push would outlive the single pop in restore.
    if (g_overrideHeld) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
        return;
    }
    QGuiApplication::setOverrideCursor(QCursor(shape));
    g_overrideHeld = true;
}

void ScreenCursor::restore()
{
    if (!g_overrideHeld)
        return;
    QGuiApplication::restoreOverrideCursor();
    g_overrideHeld = false;
}

bool ScreenCursor::isSet()
{
    return g_overrideHeld;
}
