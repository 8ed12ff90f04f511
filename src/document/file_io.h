#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Reads the whole of a file the user named. Only regular files are read: a
// pipe or a device could block or never end, and a folder is not a file. On
// failure `error` reads "Cannot open FILE: reason".
bool ReadUserFile(const QString &fileName, QByteArray *bytes, QString *error);

// Opens `file` for writing and writes all of `bytes` to it, for a commit()
// after. Qt's write buffer hides a write that stops short: the commit then
// succeeds and puts a truncated file in place (a small skin on a full disk
// was cut short this way). Written unbuffered, a short write is seen and
// retried, and the system's own reason ("No space left on device") is left in
// errorString().
bool OpenAndWriteAll(QSaveFile &file, const QByteArray &bytes);
