/*
 * Walks both catalogue lists and keeps the longest matching section path; the added underscore
 * lets "A_1" take "A_1_B" but not "A_12".
 */
#include "catalogue_entry_of_path.h"

const CatalogueEntry *CatalogueEntryOfPath(const ScreenCatalogue &catalogue, const QString &path)
{
    const CatalogueEntry *best = nullptr;
    for (const auto *list : {&catalogue.screens(), &catalogue.dialogs()})
        for (const CatalogueEntry &entry : *list)
            if ((path == entry.path || path.startsWith(entry.path + QLatin1Char('_')))
                && (!best || entry.path.size() > best->path.size()))
                best = &entry;
    return best;
}
