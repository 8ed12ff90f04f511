#include "recent_skins.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("RecentSkins");

QSettings editorSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Fennick"), QStringLiteral("Editor"));
}

} // namespace

QStringList RecentSkins::files() const
{
    return editorSettings().value(kKey).toStringList().mid(0, kLimit);
}

void RecentSkins::add(const QString &file)
{
    QStringList list = files();
    list.removeAll(file);
    list.prepend(file);
    store(list.mid(0, kLimit));
}

void RecentSkins::remove(const QString &file)
{
    QStringList list = files();
    list.removeAll(file);
    store(list);
}

QString RecentSkins::lastFolder() const
{
    const QStringList list = files();
    return list.isEmpty() ? QString() : QFileInfo(list.first()).absolutePath();
}

void RecentSkins::store(const QStringList &files)
{
    editorSettings().setValue(kKey, files);
}
