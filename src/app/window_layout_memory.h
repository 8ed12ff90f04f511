#pragma once

class FennickWindows;

// Where the windows stood when the editor last closed: the main window's
// place and, for each tool window, whether it was docked, floating (and
// where) or hidden. Kept in the user's configuration; a place that no
// screen shows any more is ignored, so the windows keep their start-up
// layout instead.
class WindowLayoutMemory
{
public:
    static void save(const FennickWindows &windows);
    static void restore(FennickWindows &windows);
};
