#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Reads the whole of a file the user named. Only regular files are read: a
// pipe or a device could block or never end, and a folder is not a file. On
// failure `error` reads "Cannot open FILE: reason".
bool ReadUserFile(const QString &fileName, QByteArray *bytes, QString *error);

// Writes all of `bytes` to an open file. A write that stops short is retried,
// so that a full disk reports the system's own reason through errorString()
// instead of a short count with no reason at all.
bool WriteAll(QFileDevice &file, const QByteArray &bytes);
