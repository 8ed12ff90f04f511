#pragma once

#include <QString>

// A name that XML 1.0 allows for an element: "BUTTON1" and "ICONX" are,
// "1X", "#COMMENT" and "BUTTON 1" are not.
bool IsLegalElementName(const QString &name);

// A name an element path can reach: element paths upper-case every piece
// and split at "_", so an element called "Button1" or "BUTTON_1" is out of
// their reach.
bool IsAddressableName(const QString &name);
