#include "skin_file_watcher.h"

#include <QFileInfo>

SkinFileWatcher::SkinFileWatcher(QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(300);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, [this] {
        renew();
        emit changed();
    });
}

void SkinFileWatcher::watch(const QString &file)
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_settle.stop();
    m_file = file;
    if (!file.isEmpty())
        m_watcher.addPath(QFileInfo(file).absolutePath());
    renew();
}

// A file replaced by a rename is another file under the same name: the watch
// is set up again so that it follows the new one.
void SkinFileWatcher::renew()
{
    if (m_file.isEmpty())
        return;
    if (m_watcher.files().contains(m_file))
        m_watcher.removePath(m_file);
    if (QFileInfo::exists(m_file))
        m_watcher.addPath(m_file);
}
