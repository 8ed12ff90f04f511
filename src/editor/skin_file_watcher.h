#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Tells when a file may have changed on disk. Editors often save by writing
// a new file and renaming it over the old one, after which a plain file watch
// is lost; the folder is watched too and the file watch renewed. A burst of
// notifications (a save is several) becomes one signal.
class SkinFileWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SkinFileWatcher(QObject *parent = nullptr);

    // Watches `file` instead of the one watched so far; empty stops watching.
    void watch(const QString &file);
    QString file() const { return m_file; }
    // How long notifications are gathered before `changed` is sent.
    void setSettleTime(int milliseconds) { m_settle.setInterval(milliseconds); }

signals:
    void changed();

private:
    void renew();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_file;
};
