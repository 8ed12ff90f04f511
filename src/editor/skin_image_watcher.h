#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches the images of a skin folder: the pictures in the folder itself and
// in its subfolders ("Screens", "Dialogs", "icons", ...). Files and folders
// are both watched, since image editors often save by renaming a new file
// over the old one. Notifications are gathered until the disk is quiet for a
// moment, then the folders are read again and one signal names every image
// file that appeared, changed or vanished: a whole folder replaced at once
// is one reload, not one per file.
class SkinImageWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SkinImageWatcher(QObject *parent = nullptr);

    // Watches the images below `skinFolder`; empty stops watching.
    void watch(const QString &skinFolder);
    void setSettleTime(int milliseconds) { m_settle.setInterval(milliseconds); }

signals:
    // Absolute paths of the image files that differ from the last look.
    void imagesChanged(const QStringList &files);

private:
    struct FileState
    {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const FileState &) const = default;
    };
    using Snapshot = QHash<QString, FileState>;

    Snapshot scan() const;
    QStringList folders() const;
    void rewatch(const Snapshot &snapshot);
    void settled();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_folder;
    Snapshot m_snapshot;
};
