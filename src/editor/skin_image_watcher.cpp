#include "skin_image_watcher.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <filesystem>
#include <functional>

namespace {

bool isImageName(const QString &name)
{
    for (const char *suffix : {".png", ".jpg", ".jpeg", ".gif", ".bmp"})
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

// Calls `visit` with the name and entry of everything in `folder` but hidden
// entries; a folder that cannot be read has nothing in it.
void forEachEntry(const QString &folder,
                  const std::function<void(const QString &, const std::filesystem::directory_entry &)> &visit)
{
    std::error_code error;
    std::filesystem::directory_iterator it(QFile::encodeName(folder).toStdString(), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const QString name = QFile::decodeName(it->path().filename().native().c_str());
        if (!name.startsWith(QLatin1Char('.')))
            visit(name, *it);
    }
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
    forEachEntry(skinFolder, [&](const QString &name, const std::filesystem::directory_entry &entry) {
        std::error_code error;
        if (entry.is_directory(error))
            result.append(skinFolder + QLatin1Char('/') + name);
    });
    return result;
}

// Read with the standard library rather than QFileInfo: a look happens on
// every open, and turning each file's time into a local QDateTime cost more
// than the rest of the look together.
SkinImageWatcher::Snapshot SkinImageWatcher::look(const QString &skinFolder)
{
    Snapshot snapshot;
    for (const QString &folder : folders(skinFolder.isEmpty() ? QString() : QDir(skinFolder).absolutePath())) {
        forEachEntry(folder, [&](const QString &name, const std::filesystem::directory_entry &entry) {
            std::error_code error;
            if (!isImageName(name) || !entry.is_regular_file(error))
                return;
            const auto size = entry.file_size(error);
            const auto modified = entry.last_write_time(error);
            if (!error)
                snapshot.insert(folder + QLatin1Char('/') + name,
                                {qint64(size), qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                          modified.time_since_epoch())
                                                          .count())});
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
