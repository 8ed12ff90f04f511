#pragma once

#include "document/screen_catalogue.h"

// The screen or dialog whose section holds the element at `path` (the one
// with the longest section path that is the path or begins it), or null
// when none does.
const CatalogueEntry *CatalogueEntryOfPath(const ScreenCatalogue &catalogue, const QString &path);
