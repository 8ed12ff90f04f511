/*
 * Finds a catalogue entry's image file and works out the size of a screen.
 */
#include "editor_session.h"

#include "document/element_path.h"
#include "support/asset_resolver.h"

QString EditorSession::imageFileIn(const QString &skinFolder, const CatalogueEntry &entry)
{
    return AssetResolver::find(skinFolder, ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile);
}

QSize ScreenBounds(const QImage &picture, pugi::xml_node section)
{
    if (!picture.isNull())
        return picture.size();
    auto stored = [&section](const char *name, int fallback) {
        bool isNumber = false;
        const int value = ElementText(section.child(name)).toInt(&isNumber);
        // Width and height fall back separately: a WIDTH of 0 or "abc" gives 800 while a HEIGHT of
        // 600 is kept.
        return isNumber && value > 0 ? value : fallback;
    };
    return {stored("WIDTH", 800), stored("HEIGHT", 480)};
}
