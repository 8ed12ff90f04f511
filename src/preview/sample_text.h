#pragma once

#include "preview/clock.h"

#include <QString>

// The representative text a caption shows in place of its bare element name,
// so that fonts and fits can be judged while editing: a menu word, a keyboard
// key, a speed, the current time. Only ever displayed, never written back.
//
// `elementName` is the last piece of the object's element path ("BUTTON1"),
// `screenKey` the screen on show ("Screen_0", "Dialog_15"). Names compare
// exactly; a name no rule knows comes back unchanged. `clock` is read at most
// once, and only for the texts made from the date and time.
QString SampleText(const QString &elementName, const QString &screenKey, const Clock &clock);
