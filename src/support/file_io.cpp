#include "file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

#ifdef Q_OS_UNIX
// What is at `fileName`, following symbolic links. False when nothing is:
// `code` then holds why (ENOENT for a plain absence, ELOOP for a loop).
bool statOf(const QString &fileName, struct stat *info, int *code)
{
    if (::stat(QFile::encodeName(fileName).constData(), info) == 0)
        return true;
    *code = errno;
    return false;
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe (FIFO)");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

mode_t modeOf(QFileDevice::Permissions permissions)
{
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto &[permission, bit] : bits)
        if (permissions & permission)
            mode |= bit;
    return mode;
}

// Whether `info` is the file this process's standard output goes to, as
// "/dev/stdout" names it.
bool isStandardOutput(const struct stat &info)
{
    struct stat out {};
    return ::fstat(STDOUT_FILENO, &out) == 0 && out.st_dev == info.st_dev && out.st_ino == info.st_ino;
}
#endif

// Why writing `fileName` failed, as the user can act on it.
QString writeFailure(const QString &fileName, const QString &reason)
{
    QFileInfo target(fileName);
    // A save through a symbolic link replaces the file it leads to.
    if (target.isSymLink() && target.exists())
        target = QFileInfo(target.canonicalFilePath());
    const QFileInfo folder(target.absolutePath());
    QString why = reason;
    if (!folder.exists())
        why = QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    else if (!folder.isWritable() && !target.exists())
        why = QStringLiteral("the folder %1 takes no new files and the file does not exist yet").arg(folder.filePath());
    else if (!folder.isWritable() && !target.isWritable())
        why = QStringLiteral("the folder %1 takes no new files and the file itself is read-only").arg(folder.filePath());
    else if (!folder.isWritable())
        why = QStringLiteral("the folder %1 takes no new files. A file is only ever replaced whole, never written over "
                             "in place, so that a write that fails halfway cannot damage it: save it in another "
                             "folder (File > Save As)")
                  .arg(folder.filePath());
    return QStringLiteral("Cannot write %1: %2").arg(fileName, why);
}

// Writes all of `bytes`: a write that stops short is retried, and one that
// fails leaves the system's reason in errorString().
bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = device.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

} // namespace

QString MaxInputText()
{
    return QStringLiteral("%1 MB").arg(kMaxInputBytes >> 20);
}

QString NotAFileReason(const QString &fileName)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    int code = 0;
    if (statOf(fileName, &info, &code)) {
        if (S_ISREG(info.st_mode))
            return {};
        if (S_ISDIR(info.st_mode))
            return QStringLiteral("it is a folder, not a file");
        return QStringLiteral("it is not a regular file but %1").arg(kindOf(info.st_mode));
    }
    if (code == ELOOP)
        return QStringLiteral("it is a symbolic link that leads round in a loop");
    return {};
#else
    const QFileInfo info(fileName);
    if (info.isDir())
        return QStringLiteral("it is a folder, not a file");
    if (info.exists() && !info.isFile())
        return QStringLiteral("it is not a regular file");
    return {};
#endif
}

bool ReadBounded(QIODevice &device, const QString &name, QByteArray *bytes, QString *error)
{
    QByteArray read;
    constexpr qint64 kChunk = qint64(1) << 20;
    for (;;) {
        // One byte past the limit tells a stream that is too long from one
        // that ends exactly at it.
        const qint64 wanted = std::min(kChunk, kMaxInputBytes + 1 - read.size());
        const qsizetype before = read.size();
        read.resize(before + wanted);
        const qint64 count = device.read(read.data() + before, wanted);
        read.resize(before + std::max<qint64>(count, 0));
        if (count < 0) {
            if (error)
                *error = QStringLiteral("Cannot read %1: %2").arg(name, device.errorString());
            return false;
        }
        if (read.size() > kMaxInputBytes) {
            if (error)
                *error = QStringLiteral("Cannot read %1: it holds more than %2, the most a skin or a template may "
                                        "have")
                             .arg(name, MaxInputText());
            return false;
        }
        if (count == 0 && (device.atEnd() || !device.isSequential() || !device.waitForReadyRead(-1)))
            break;
    }
    *bytes = std::move(read);
    return true;
}

bool ReadUserFile(const QString &fileName, QByteArray *bytes, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("Cannot open %1: %2").arg(fileName, reason);
        return false;
    };
    const QString notAFile = NotAFileReason(fileName);
    if (!notAFile.isEmpty())
        return fail(notAFile.endsWith(QLatin1String("not a file")) ? notAFile
                                                                    : notAFile + QStringLiteral(", so it is not read"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    if (file.size() > kMaxInputBytes)
        return fail(QStringLiteral("it holds %1 bytes, more than the %2 a skin or a template may have")
                        .arg(file.size())
                        .arg(MaxInputText()));
    QString why;
    if (!ReadBounded(file, fileName, bytes, &why)) {
        if (error)
            *error = why;
        return false;
    }
    return true;
}

bool OpenAndWriteAll(QSaveFile &file, const QByteArray &bytes)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, bytes);
}

bool ReplaceFile(const QString &fileName, const QByteArray &bytes, QString *error, QFileDevice::Permissions permissions)
{
    const QString notAFile = NotAFileReason(fileName);
    if (!notAFile.isEmpty()) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2, so it is not replaced").arg(fileName, notAFile);
        return false;
    }
    QSaveFile file(fileName);
    // Never setDirectWriteFallback(true): writing over the file in place
    // empties it first, and a full disk or a kill then leaves it cut short.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString reason;
#ifdef Q_OS_UNIX
    // Before a byte is written, so that a private file is never readable by
    // others, not even while it is being written.
    if (written && permissions && ::fchmod(file.handle(), modeOf(permissions)) != 0) {
        written = false;
        reason = systemReason(errno);
    }
#endif
    written = written && writeAll(file, bytes);
#ifdef Q_OS_UNIX
    // The rename must not come before the bytes are on the disk, or a power
    // cut could leave an empty file in the old one's place. QSaveFile syncs,
    // but goes on to rename whatever the sync says.
    if (written && ::fsync(file.handle()) != 0) {
        written = false;
        reason = systemReason(errno);
    }
#endif
    if (written && file.commit())
        return true;
    if (reason.isEmpty())
        reason = file.errorString();
    file.cancelWriting();
    if (error)
        *error = writeFailure(fileName, reason);
    return false;
}

OutputKind OutputKindOf(const QString &fileName, QString *why)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    int code = 0;
    if (!statOf(fileName, &info, &code)) {
        if (code != ELOOP)
            return OutputKind::File;
        *why = QStringLiteral("it is a symbolic link that leads round in a loop");
        return OutputKind::Refused;
    }
    if (S_ISREG(info.st_mode))
        return isStandardOutput(info) ? OutputKind::Stream : OutputKind::File;
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
        return OutputKind::Stream;
    *why = S_ISDIR(info.st_mode) ? QStringLiteral("it is a folder, not a file")
                                 : QStringLiteral("it is %1, which is neither a file nor a stream to write into")
                                       .arg(kindOf(info.st_mode));
    return OutputKind::Refused;
#else
    const QString notAFile = NotAFileReason(fileName);
    if (notAFile.isEmpty())
        return OutputKind::File;
    *why = notAFile;
    return OutputKind::Refused;
#endif
}

bool WriteIntoStream(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QFile stream(fileName);
    bool opened = false;
#ifdef Q_OS_UNIX
    // Standard output itself is written through its own descriptor: opened
    // afresh, a regular file would be written from its start, over what the
    // process has written to it already.
    struct stat info {};
    int code = 0;
    if (statOf(fileName, &info, &code) && isStandardOutput(info)) {
        std::fflush(stdout);
        opened = stream.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    } else
#endif
        opened = stream.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (opened && writeAll(stream, bytes))
        return true;
    if (error)
        *error = QStringLiteral("Cannot write %1: %2").arg(fileName, stream.errorString());
    return false;
}

bool WriteOutputFile(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QString why;
    switch (OutputKindOf(fileName, &why)) {
    case OutputKind::File:
        return ReplaceFile(fileName, bytes, error);
    case OutputKind::Stream:
        return WriteIntoStream(fileName, bytes, error);
    case OutputKind::Refused:
        break;
    }
    if (error)
        *error = QStringLiteral("Cannot write %1: %2, so it is not written").arg(fileName, why);
    return false;
}
