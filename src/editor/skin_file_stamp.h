#pragma once

#include <QByteArray>
#include <QString>

// What identifies the content of a file on disk: its size and a hash of its
// bytes. The modification time is left out on purpose: a file that was only
// touched, or copied back unchanged, holds nothing a save could destroy.
// A missing file has an invalid stamp.
struct SkinFileStamp
{
    qint64 size = -1;
    QByteArray hash;

    static SkinFileStamp of(const QString &file);
    static SkinFileStamp ofBytes(const QByteArray &bytes);
    bool exists() const { return size >= 0; }
    bool sameContent(const SkinFileStamp &other) const;
};

// Remembers the skin file as it was opened or last saved, so that a save
// never silently replaces a version written by another program, and an
// outside change is reported once, not at every notification.
class SkinFileGuard
{
public:
    // `bytes` are what the editor has just read from `file` or written to
    // it: the version it knows. Taken from the bytes rather than from the
    // disk, so that a change made by another program straight after is
    // still seen as one.
    void remember(const QString &file, const QByteArray &bytes);
    QString file() const { return m_file; }

    // The file on disk holds other bytes than the ones opened or last saved.
    // A file that was removed counts as unchanged: saving recreates it.
    bool changedOnDisk() const;
    // An outside change the user has not been told about yet.
    bool hasNewOutsideChange() const;
    // The user has been told about the change on disk now.
    void acknowledgeOutsideChange();

private:
    QString m_file;
    SkinFileStamp m_known;
    SkinFileStamp m_acknowledged;
};
