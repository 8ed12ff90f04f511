#include "editor_session.h"

#include "document/asset_resolver.h"
#include "document/element_path.h"

QString EditorSession::imageFileOf(const CatalogueEntry &entry) const
{
    return AssetResolver::find(state.currentSkinFolder, ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile);
}

QSize ScreenBounds(const QImage &picture, pugi::xml_node section)
{
    if (!picture.isNull())
        return picture.size();
    auto stored = [&section](const char *name, int fallback) {
        bool isNumber = false;
        const int value = ElementText(section.child(name)).toInt(&isNumber);
        return isNumber && value > 0 ? value : fallback;
    };
    return {stored("WIDTH", 800), stored("HEIGHT", 480)};
}
