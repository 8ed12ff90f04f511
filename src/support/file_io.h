#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QIODevice;
class QSaveFile;

// The most a skin, a template or standard input may hold. Real skins are a
// few hundred kilobytes; a larger input is refused before it is read, so a
// mistaken file or an endless stream never takes the machine's memory.
constexpr qint64 kMaxInputBytes = qint64(64) << 20;
// The limit as the messages give it.
QString MaxInputText();

// Reads the whole of a file the user named. Only regular files are read: a
// pipe or a device could block or never end, and a folder is not a file.
// A file larger than kMaxInputBytes is refused. On failure `error` reads
// "Cannot open FILE: reason".
bool ReadUserFile(const QString &fileName, QByteArray *bytes, QString *error);
// Reads `device` to its end, refusing more than kMaxInputBytes without
// reading the rest; `name` names it in `error`.
bool ReadBounded(QIODevice &device, const QString &name, QByteArray *bytes, QString *error);

// Why `fileName` cannot be read or written as a file: a folder, a pipe, a
// device, a socket, a symbolic link that leads nowhere or in a loop. Empty
// when it is a regular file or does not exist.
QString NotAFileReason(const QString &fileName);

// Puts `bytes` in place of `fileName` whole: they are written to a new file
// beside it, flushed to the disk and renamed over the old one, so a full
// disk, a size limit or a kill at any moment leaves the old file or the new
// one, never a mix. A file is never written over in place: a folder that
// takes no new files refuses the write. Anything there that is not a regular
// file is refused rather than replaced. `permissions`, when given, are the
// new file's from its creation; otherwise it keeps the old file's. On
// failure `error` reads "Cannot write FILE: reason".
bool ReplaceFile(const QString &fileName, const QByteArray &bytes, QString *error,
                 QFileDevice::Permissions permissions = {});

// Writes an output the user named (fennick-skin -o, Template > Export). A
// regular file, or none, is replaced whole as ReplaceFile does; a pipe or a
// character device (a terminal, /dev/null, this process's own standard
// output) is written into, since replacing it would take it from whoever
// reads it; a folder, a socket or a block device is refused.
bool WriteOutputFile(const QString &fileName, const QByteArray &bytes, QString *error);

// What WriteOutputFile does with `fileName`.
enum class OutputKind {
    File,    // replaced whole (or created)
    Stream,  // written into as it is
    Refused, // not written; `why` says what it is
};
OutputKind OutputKindOf(const QString &fileName, QString *why);
// Writes all of `bytes` into the pipe or device `fileName` (OutputKind::Stream).
bool WriteIntoStream(const QString &fileName, const QByteArray &bytes, QString *error);

// Opens `file` for writing and writes all of `bytes` to it, for a commit()
// after. Qt's write buffer hides a write that stops short: the commit then
// succeeds and puts a truncated file in place (a small skin on a full disk
// was cut short this way). Written unbuffered, a short write is seen and
// retried, and the system's own reason ("No space left on device") is left in
// errorString().
bool OpenAndWriteAll(QSaveFile &file, const QByteArray &bytes);
