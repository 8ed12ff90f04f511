#include "skin_location.h"

#include "support/asset_resolver.h"

#include <QFileInfo>

QString LocateSkinFile(const QString &path, QString *error)
{
    const QFileInfo given(path);
    if (given.isDir()) {
        const ResolvedAsset skin = AssetResolver::resolve(path, QStringLiteral("skin.xml"));
        // The resolver finds regular files only; anything else of the name is
        // refused by the load with the reason.
        const QString file = skin.found() ? skin.path : skin.notAFilePath;
        if (file.isEmpty())
            *error = QStringLiteral("%1: the folder holds no skin.xml").arg(path);
        return file;
    }
    // A symbolic link that leads nowhere or round in a loop "exists" as a
    // link: the load says which.
    if (!given.exists() && !given.isSymLink()) {
        *error = QStringLiteral("%1: no such file or folder").arg(path);
        return {};
    }
    return path;
}
