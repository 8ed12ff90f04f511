#include "recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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
    // Not the application's own data folder, whose name holds the version
    // ("Fennick V0.60"): an editor of another version must find what this
    // one left.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fennick/recovery");
}

bool RecoveryStore::makeFolder(QString *error) const
{
    // Created private, as are its files: a working copy is as private as the
    // skin it came from, and that may be readable by its owner only.
    constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QStringList missing;
    for (QString folder = QDir::cleanPath(m_folder); !QFileInfo::exists(folder); folder = QFileInfo(folder).path()) {
        missing.prepend(folder);
        if (QFileInfo(folder).path() == folder)
            break;
    }
    for (const QString &folder : std::as_const(missing)) {
#ifdef Q_OS_UNIX
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
            *error = QStringLiteral("the folder %1 cannot be created: %2")
                         .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
#else
        if (!QDir().mkdir(folder, kPrivate) && !QFileInfo(folder).isDir()) {
            *error = QStringLiteral("the folder %1 cannot be created").arg(folder);
            return false;
        }
#endif
    }
    const QFileInfo folder(m_folder);
    if (!folder.isDir()) {
        *error = QStringLiteral("%1 is not a folder").arg(m_folder);
        return false;
    }
    // A folder an earlier version made readable by all is closed now.
    constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                           | QFile::WriteOther | QFile::ExeOther;
    if ((folder.permissions() & kOthers) && !QFile::setPermissions(m_folder, kPrivate)) {
        *error = QStringLiteral("the folder %1 cannot be made private").arg(m_folder);
        return false;
    }
    return true;
}

QString RecoveryStore::outdatedMark(const QString &id) const
{
    return m_folder + QLatin1Char('/') + id + QStringLiteral(".outdated");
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
                        QDateTime::fromString(object.value(QStringLiteral("saved")).toString(), Qt::ISODateWithMs),
                        QFile::exists(outdatedMark(id))};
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
    QFile::remove(outdatedMark(id));
    QFile::remove(lockFile(id));
}
