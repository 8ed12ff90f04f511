#pragma once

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
//
// Setting up the watches takes longer than painting a screen, so an editor
// looks at the folder before it reads any picture and starts watching once
// the pictures are on show: what changed in between is reported then.
class SkinImageWatcher : public QObject
{
    Q_OBJECT

public:
    struct FileState
    {
        qint64 size = -1;
        qint64 modified = 0; // nanoseconds since the epoch
        bool operator==(const FileState &) const = default;
    };
    // Image files by absolute path.
    using Snapshot = QHash<QString, FileState>;

    explicit SkinImageWatcher(QObject *parent = nullptr);

    // The images below `skinFolder` as they are now.
    static Snapshot look(const QString &skinFolder);
    // Watches the images below `skinFolder`; empty stops watching. `seen`
    // is a look taken before the pictures on show were read: every image
    // that differs from it is reported at once.
    void watch(const QString &skinFolder, const Snapshot &seen);
    void setSettleTime(int milliseconds) { m_settle.setInterval(milliseconds); }

signals:
    // Absolute paths of the image files that differ from the last look.
    void imagesChanged(const QStringList &files);

private:
    static QStringList folders(const QString &skinFolder);
    void rewatch(const Snapshot &snapshot);
    void settled();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_folder;
    Snapshot m_snapshot;
};
