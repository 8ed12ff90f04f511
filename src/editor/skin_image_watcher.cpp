#include "skin_image_watcher.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QStringList kImagePatterns = {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                    QStringLiteral("*.gif"), QStringLiteral("*.bmp")};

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

void SkinImageWatcher::watch(const QString &skinFolder)
{
    m_settle.stop();
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_folder = skinFolder.isEmpty() ? QString() : QDir(skinFolder).absolutePath();
    m_snapshot = scan();
    rewatch(m_snapshot);
}

QStringList SkinImageWatcher::folders() const
{
    if (m_folder.isEmpty())
        return {};
    QStringList result{m_folder};
    const QDir dir(m_folder);
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        result.append(dir.filePath(sub));
    return result;
}

SkinImageWatcher::Snapshot SkinImageWatcher::scan() const
{
    Snapshot snapshot;
    for (const QString &folder : folders()) {
        const QFileInfoList files =
            QDir(folder).entryInfoList(kImagePatterns, QDir::Files | QDir::NoDotAndDotDot);
        for (const QFileInfo &file : files)
            snapshot.insert(file.absoluteFilePath(), {file.size(), file.lastModified()});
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
    QStringList paths = folders();
    paths += snapshot.keys();
    if (!paths.isEmpty())
        m_watcher.addPaths(paths);
}

void SkinImageWatcher::settled()
{
    const Snapshot now = scan();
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
