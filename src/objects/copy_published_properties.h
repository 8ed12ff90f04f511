#pragma once

class QObject;

// Copies every property the source's class publishes onto the destination's
// property of the same name, in ascending order of name. Copied: numbers,
// characters, booleans, enumerations and flags, texts (never the name),
// colours, fonts, pictures, geometry, object references (shared, the skin
// document included) and the mouse handlers (so the destination fires the
// same handler). Everything else is skipped, the element reference among it.
void CopyPublishedProperties(const QObject *source, QObject *destination);
