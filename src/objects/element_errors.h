#pragma once

#include "document/skin_error.h"

// A malformed value met while reading one element: the message starts with
// the element's path, so the user knows where to look.
class ElementError : public SkinError
{
public:
    ElementError(const QString &path, const QString &message)
        : SkinError(path + QStringLiteral(": ") + message) {}
};

// Runs a read of the element at `path`. A malformed value's message then
// names that element; one already naming an element inside it keeps the
// more precise path.
template <typename Read>
void ReadingElement(const QString &path, Read &&read)
{
    try {
        read();
    } catch (const ElementError &) {
        throw;
    } catch (const SkinError &error) {
        throw ElementError(path, error.message());
    }
}
