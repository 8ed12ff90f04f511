/*
 * Keeps a list of file paths under one settings key, read afresh on each call and written back
 * whole by store().
 */
#include "recent_skins.h"

#include <QFileInfo>

namespace {

const QString kKey = QStringLiteral("RecentSkins");

} // namespace

RecentSkins::RecentSkins()
    : m_settings(QSettings::UserScope, QStringLiteral("Fennick"), QStringLiteral("Editor"))
{
}

QStringList RecentSkins::files() const
{
    return m_settings.value(kKey).toStringList().mid(0, kLimit);
}

void RecentSkins::add(const QString &file)
{
    QStringList list = files();
    // Removing first keeps a reopened file from appearing twice; with 8 entries, a new one makes 9
    // and the last is cut.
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
    m_settings.setValue(kKey, files);
}
