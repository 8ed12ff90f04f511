#pragma once

#include "editor/tool_window_link.h"

#include <QString>

class TCSMenu;
class TWorkArea;

// The object filter walk over the work area's objects and the menu strip's
// buttons. `boxes` are the six filter boxes as they are after the click
// being handled; `state` is the new state of the box clicked; objects whose
// name contains a non-empty `exclusion` are left alone. Modes:
// "CheckButtons" and "CheckLabels" show or hide outlines, "CheckButtonFont"
// and "CheckLabelFont" captions, "CheckMenu" the menu strip; then every
// button and text label is enabled unless both of its kind's boxes are clear,
// in which case it takes `state`. Writes nothing to the document.
void ApplyObjectFilter(TWorkArea *workArea, TCSMenu *menuStrip, const ObjectFilters &boxes, bool state,
                       const QString &mode, const QString &exclusion);
