#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// Recovery files of unsaved work, kept in the user's data folder, never
// beside a skin, in a folder readable by the user alone. Each run that has
// unsaved edits keeps one entry: the working copy's exact bytes ("<id>.xml"),
// a note naming the skin it belongs to ("<id>.json"), a lock held while the
// run lives ("<id>.lock") and, while a later copy could not be written, an
// empty mark ("<id>.outdated"). An entry whose lock is free was left by a run
// that did not end normally.
struct RecoveryEntry
{
    QString id;
    QString skinFile;   // the skin.xml the working copy belongs to
    QDateTime savedAt;  // when the working copy was last written
    bool outdated = false; // a later copy failed: edits after savedAt are not in it

    bool isValid() const { return !id.isEmpty(); }
};

class RecoveryStore
{
public:
    // The store below the user's data folder, the same for every version.
    RecoveryStore();
    explicit RecoveryStore(const QString &folder);

    QString folder() const { return m_folder; }
    QString workingCopyFile(const QString &id) const;
    QString noteFile(const QString &id) const;
    QString lockFile(const QString &id) const;
    QString outdatedMark(const QString &id) const;
    // Creates the folder, readable by the user alone, or makes an existing
    // one so. False, with `error` saying why, when it cannot.
    bool makeFolder(QString *error) const;

    // Entries whose run is gone (killed, crashed, power cut), oldest first.
    // Entries of runs still alive, and half-written ones, are left out.
    QList<RecoveryEntry> abandoned() const;
    // The working copy's bytes; empty when it cannot be read.
    QByteArray workingCopy(const RecoveryEntry &entry) const;
    // Removes an entry's files.
    void discard(const QString &id) const;

    // "fennick/recovery" in the user's data folder: on Linux
    // ~/.local/share/fennick/recovery.
    static QString defaultFolder();

private:
    RecoveryEntry readNote(const QString &id) const;

    QString m_folder;
};
