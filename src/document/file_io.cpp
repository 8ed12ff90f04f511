/*
 * Reads and writes whole files, reporting failure by return value; the writer leaves commit() to
 * its caller, so that the target can be replaced once all the bytes have been accepted.
 */
#include "file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool ReadUserFile(const QString &fileName, QByteArray *bytes, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("Cannot open %1: %2").arg(fileName, reason);
        return false;
    };
    const QFileInfo info(fileName);
    if (info.isDir())
        return fail(QStringLiteral("it is a folder, not a file"));
    // A name that does not exist passes this test, so that open() below supplies the reason.
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("it is not a regular file (a pipe, a device or a socket), so it is not read"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    *bytes = file.readAll();
    // readAll() has no failure result of its own, so error() tells a broken read from a short or
    // empty file.
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return true;
}

bool OpenAndWriteAll(QSaveFile &file, const QByteArray &bytes)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        // Zero counts as failure too, or the loop might never end.
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}
