#include "recovery_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>

RecoveryStore::RecoveryStore()
    : RecoveryStore(defaultFolder())
{
}

RecoveryStore::RecoveryStore(const QString &folder)
    : m_folder(folder)
{
}

QString RecoveryStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

QString RecoveryStore::workingCopyFile(const QString &id) const
{
    return m_folder + QLatin1Char('/') + id + QStringLiteral(".xml");
}

QString RecoveryStore::noteFile(const QString &id) const
{
    return m_folder + QLatin1Char('/') + id + QStringLiteral(".json");
}

QString RecoveryStore::lockFile(const QString &id) const
{
    return m_folder + QLatin1Char('/') + id + QStringLiteral(".lock");
}

RecoveryEntry RecoveryStore::readNote(const QString &id) const
{
    QFile note(noteFile(id));
    if (!note.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject object = QJsonDocument::fromJson(note.readAll()).object();
    RecoveryEntry entry{id, object.value(QStringLiteral("skin")).toString(),
                        QDateTime::fromString(object.value(QStringLiteral("saved")).toString(), Qt::ISODateWithMs)};
    if (entry.skinFile.isEmpty())
        return {};
    return entry;
}

QList<RecoveryEntry> RecoveryStore::abandoned() const
{
    QList<RecoveryEntry> entries;
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const QString id = name.chopped(5);
        if (!QFile::exists(workingCopyFile(id)))
            continue;
        // The lock of a run that is gone is stale: taking it over proves the
        // run ended without cleaning up. A live run keeps its lock.
        QLockFile lock(lockFile(id));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        const RecoveryEntry entry = readNote(id);
        if (entry.isValid())
            entries.append(entry);
    }
    std::sort(entries.begin(), entries.end(),
              [](const RecoveryEntry &a, const RecoveryEntry &b) { return a.savedAt < b.savedAt; });
    return entries;
}

QByteArray RecoveryStore::workingCopy(const RecoveryEntry &entry) const
{
    QFile file(workingCopyFile(entry.id));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RecoveryStore::discard(const QString &id) const
{
    QFile::remove(workingCopyFile(id));
    QFile::remove(noteFile(id));
    QFile::remove(lockFile(id));
}
