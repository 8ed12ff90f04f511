#include "skin_location.h"

#include "document/asset_resolver.h"

#include <QDir>
#include <QFileInfo>

QString LocateSkinFile(const QString &path, QString *error)
{
    const QFileInfo given(path);
    if (given.isDir()) {
        QString file = AssetResolver::find(path, QStringLiteral("skin.xml"));
        // The resolver finds regular files only; anything else of the name is
        // refused by the load with the reason.
        if (file.isEmpty() && QFileInfo::exists(QDir(path).filePath(QStringLiteral("skin.xml"))))
            file = QDir(path).filePath(QStringLiteral("skin.xml"));
        if (file.isEmpty())
            *error = QStringLiteral("%1: the folder holds no skin.xml").arg(path);
        return file;
    }
    if (!given.exists()) {
        *error = QStringLiteral("%1: no such file or folder").arg(path);
        return {};
    }
    return path;
}
