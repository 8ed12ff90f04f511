#include "skin_image_watcher.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <functional>
#include <sys/stat.h>

namespace {

bool isImageName(const QString &name)
{
    for (const char *suffix : {".png", ".jpg", ".jpeg", ".gif", ".bmp"})
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

// Calls `visit` with the name and status of everything in `folder` but
// hidden entries, a symbolic link followed; a folder that cannot be read
// has nothing in it. One status call per entry, relative to the open folder.
void forEachEntry(const QString &folder, const std::function<void(const QString &, const struct stat &)> &visit)
{
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    while (const dirent *entry = readdir(dir)) {
        struct stat status;
        if (entry->d_name[0] != '.' && fstatat(dirfd(dir), entry->d_name, &status, 0) == 0)
            visit(QFile::decodeName(entry->d_name), status);
    }
    closedir(dir);
}

} // namespace

SkinImageWatcher::SkinImageWatcher(QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(300);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, &SkinImageWatcher::settled);
}

void SkinImageWatcher::watch(const QString &skinFolder, const Snapshot &seen)
{
    m_settle.stop();
    m_folder = skinFolder.isEmpty() ? QString() : QDir(skinFolder).absolutePath();
    m_snapshot = seen;
    settled();
}

QStringList SkinImageWatcher::folders(const QString &skinFolder)
{
    if (skinFolder.isEmpty())
        return {};
    QStringList result{skinFolder};
    forEachEntry(skinFolder, [&](const QString &name, const struct stat &status) {
        if (S_ISDIR(status.st_mode))
            result.append(skinFolder + QLatin1Char('/') + name);
    });
    return result;
}

// Read with the system's calls rather than QFileInfo: a look happens on
// every open, and turning each file's time into a local QDateTime cost more
// than the rest of the look together.
SkinImageWatcher::Snapshot SkinImageWatcher::look(const QString &skinFolder)
{
    Snapshot snapshot;
    for (const QString &folder : folders(skinFolder.isEmpty() ? QString() : QDir(skinFolder).absolutePath())) {
        forEachEntry(folder, [&](const QString &name, const struct stat &status) {
            if (S_ISREG(status.st_mode) && isImageName(name))
                snapshot.insert(folder + QLatin1Char('/') + name,
                                {qint64(status.st_size),
                                 qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec});
        });
    }
    return snapshot;
}

// Every watch is set up afresh: a file replaced by a rename is a new file
// under the old name, and a watch on the old one would hear nothing more.
void SkinImageWatcher::rewatch(const Snapshot &snapshot)
{
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    QStringList paths = folders(m_folder);
    paths += snapshot.keys();
    if (!paths.isEmpty())
        m_watcher.addPaths(paths);
}

void SkinImageWatcher::settled()
{
    const Snapshot now = look(m_folder);
    QStringList changed;
    for (auto it = now.constBegin(); it != now.constEnd(); ++it)
        if (m_snapshot.value(it.key()) != it.value())
            changed.append(it.key());
    for (auto it = m_snapshot.constBegin(); it != m_snapshot.constEnd(); ++it)
        if (!now.contains(it.key()))
            changed.append(it.key());
    m_snapshot = now;
    rewatch(now);
    if (!changed.isEmpty()) {
        changed.sort();
        emit imagesChanged(changed);
    }
}
