#pragma once

#include <QString>

// Several screens show one document section over different background images.
// True when the object described by `text` does not belong on the variant
// `screenKey` ("Screen_12", "Dialog_13") and is to be left out.
//
// `text` is a text label's element path or a button element's serialised XML;
// patterns in angle brackets match element tags, so they only ever catch
// buttons. Screens the rules do not name keep every object.
bool HiddenOnScreen(const QString &text, const QString &screenKey);

// True when some rule leaves objects out on `screenKey`: on any other screen
// there is no need to make the text HiddenOnScreen reads.
bool HasHiddenObjects(const QString &screenKey);
