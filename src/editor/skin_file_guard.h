#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Remembers the skin file as it was opened or last saved, so that a save
// never silently replaces a version written by another program, and an
// outside change is reported once, not at every notification. Versions are
// compared by their bytes; the modification time is left out on purpose: a
// file that was only touched, or copied back unchanged, holds nothing a save
// could destroy.
class SkinFileGuard
{
public:
    // `bytes` are what the editor has just read from `file` or written to
    // it: the version it knows. Taken from the bytes rather than from the
    // disk, so that a change made by another program straight after is
    // still seen as one. Kept as they are, without a copy: the buffer they
    // were read into or written from, which for a UTF-8 skin the document
    // holds anyway.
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
    // The bytes of the file now; none when it cannot be read.
    std::optional<QByteArray> onDisk() const;

    QString m_file;
    QByteArray m_known;
    std::optional<QByteArray> m_acknowledged; // none: nothing but the known version
};
