#include "editor_session.h"

#include "document/asset_resolver.h"

QString EditorSession::imageFileOf(const CatalogueEntry &entry) const
{
    return AssetResolver::find(state.currentSkinFolder, ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile);
}
