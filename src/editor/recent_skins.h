#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The skins opened last, newest first, kept in the user's configuration
// between runs. A long-lived list writes its changes to disk later, from the
// event loop, instead of at once: an open should not wait for the disk.
class RecentSkins
{
public:
    RecentSkins();

    static constexpr int kLimit = 8;

    QStringList files() const;
    // Puts `file` first, dropping an older entry of it and the oldest beyond
    // the limit.
    void add(const QString &file);
    void remove(const QString &file);
    // The folder of the skin opened last, or nothing when none was.
    QString lastFolder() const;

private:
    void store(const QStringList &files);

    QSettings m_settings;
};
