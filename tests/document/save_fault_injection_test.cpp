// Saves under injected failures: this test binary puts its own write, fsync,
// open, link and rename in front of the C library's, so that the n-th call a
// save makes fails (with a full disk's, an I/O error's or a quota's errno) or
// a write stops short. For every n, and random edits and sizes, the file
// holds the old bytes or the new ones, never anything else; a save says it
// succeeded exactly when the new bytes are there, and never when the sync
// that puts them on the disk failed; nothing is left beside the file.
//
// Built without the sanitizers, which put their own versions of these calls
// in front of the C library.

#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/skin_template.h"
#include "qt_printers.h"
#include "support/file_io.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

enum class Call { Write, Sync, Open, Link, Rename };

// What the wrappers do on the thread that armed them; other threads (the
// document's listing, the test framework) are left alone.
struct Injection
{
    bool armed = false;
    int calls = 0;      // calls seen since arming
    int failAt = 0;     // the call that fails, counting from 1; 0 for none
    int error = 0;      // its errno
    int shortenAt = 0;  // the write that writes less than asked, counting calls
    bool failed = false;      // the failure was injected
    Call failedCall = Call::Write;
    int syncs = 0;            // syncs seen, the failed one included
    bool firstSyncFailed = false;
};
thread_local Injection injection;

// Whether this call is to fail, and with which errno; a short write is
// told by `shorten`.
int decide(Call call, bool *shorten = nullptr)
{
    if (!injection.armed)
        return 0;
    ++injection.calls;
    if (call == Call::Sync)
        ++injection.syncs;
    if (injection.calls == injection.failAt) {
        injection.failed = true;
        injection.failedCall = call;
        injection.firstSyncFailed = call == Call::Sync && injection.syncs == 1;
        return injection.error;
    }
    if (shorten)
        *shorten = injection.calls == injection.shortenAt;
    return 0;
}

template<typename Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The C library's `next(arguments...)`, unless this call is the one to
// fail.
template<typename Next, typename... Arguments>
int failOrCall(Call call, Next next, Arguments... arguments)
{
    if (const int error = decide(call)) {
        errno = error;
        return -1;
    }
    return next(arguments...);
}

mode_t modeArgument(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void *buffer, size_t count)
{
    static const auto next = real<ssize_t (*)(int, const void *, size_t)>("write");
    bool shorten = false;
    if (const int error = decide(Call::Write, &shorten)) {
        errno = error;
        return -1;
    }
    return next(fd, buffer, shorten && count > 1 ? count / 2 : count);
}

int fsync(int fd)
{
    return failOrCall(Call::Sync, real<int (*)(int)>("fsync"), fd);
}

int fdatasync(int fd)
{
    return failOrCall(Call::Sync, real<int (*)(int)>("fdatasync"), fd);
}

#define FENNICK_OPEN_WRAPPER(name)                                                                                    \
    int name(const char *path, int flags, ...)                                                                        \
    {                                                                                                                 \
        static const auto next = real<int (*)(const char *, int, ...)>(#name);                                        \
        va_list arguments;                                                                                            \
        va_start(arguments, flags);                                                                                   \
        const mode_t mode = modeArgument(flags, arguments);                                                           \
        va_end(arguments);                                                                                            \
        if (const int error = (flags & O_ACCMODE) != O_RDONLY ? decide(Call::Open) : 0) {                             \
            errno = error;                                                                                            \
            return -1;                                                                                                \
        }                                                                                                             \
        return next(path, flags, mode);                                                                               \
    }
FENNICK_OPEN_WRAPPER(open)
FENNICK_OPEN_WRAPPER(open64)

#define FENNICK_OPENAT_WRAPPER(name)                                                                                  \
    int name(int folder, const char *path, int flags, ...)                                                            \
    {                                                                                                                 \
        static const auto next = real<int (*)(int, const char *, int, ...)>(#name);                                   \
        va_list arguments;                                                                                            \
        va_start(arguments, flags);                                                                                   \
        const mode_t mode = modeArgument(flags, arguments);                                                           \
        va_end(arguments);                                                                                            \
        if (const int error = (flags & O_ACCMODE) != O_RDONLY ? decide(Call::Open) : 0) {                             \
            errno = error;                                                                                            \
            return -1;                                                                                                \
        }                                                                                                             \
        return next(folder, path, flags, mode);                                                                       \
    }
FENNICK_OPENAT_WRAPPER(openat)
FENNICK_OPENAT_WRAPPER(openat64)

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    return failOrCall(Call::Link, real<int (*)(int, const char *, int, const char *, int)>("linkat"), fromFolder, from,
                      toFolder, to, flags);
}

int rename(const char *from, const char *to)
{
    return failOrCall(Call::Rename, real<int (*)(const char *, const char *)>("rename"), from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    return failOrCall(Call::Rename, real<int (*)(int, const char *, int, const char *)>("renameat"), fromFolder, from,
                      toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    return failOrCall(Call::Rename, real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2"),
                      fromFolder, from, toFolder, to, flags);
}

} // extern "C"

namespace {

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `save` with the n-th call failing (0: none) and the m-th write
// stopping short (0: none); returns how many calls it made.
template<typename Save>
int underInjection(int failAt, int error, int shortenAt, Save save)
{
    injection = {};
    injection.failAt = failAt;
    injection.error = error;
    injection.shortenAt = shortenAt;
    injection.armed = true;
    save();
    injection.armed = false;
    return injection.calls;
}

// A skin of `buttons` buttons, with every other byte of it left as written.
QByteArray skinOf(int buttons, QRandomGenerator &random)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<SKIN>\r\n\t<SCREENS>\r\n\t\t<MAIN>\r\n\t\t\t<BUTTONS>\r\n";
    for (int i = 1; i <= buttons; ++i)
        text += "\t\t\t\t<BUTTON" + QByteArray::number(i) + "><X>" + QByteArray::number(random.bounded(800))
                + "</X><FONTNAME>Tahoma</FONTNAME></BUTTON" + QByteArray::number(i) + ">\r\n";
    return text + "\t\t\t</BUTTONS>\r\n\t\t</MAIN>\r\n\t</SCREENS>\r\n</SKIN>\r\n";
}

struct Operation
{
    const char *name;
    // Writes the new version of `file` from `document`; false with `error`
    // set when it failed.
    bool (*write)(const SkinDocument &document, const QString &file, QString *error);
};

const Operation kOperations[] = {
    {"save", [](const SkinDocument &document, const QString &file, QString *error) { return document.save(file, error); }},
    {"template export",
     [](const SkinDocument &document, const QString &file, QString *error) {
         return SkinTemplate::exportToFile(document, "SCREENS_MAIN", file, error);
     }},
};

} // namespace

TEST(SaveFaultInjection, EveryFailingCallLeavesTheOldOrTheNewBytesAndALostWriteIsAFailure)
{
    QRandomGenerator random(30);
    const int errors[] = {ENOSPC, EIO, EDQUOT, EFBIG};
    int failedSaves = 0;
    int savesTried = 0;
    for (int round = 0; round < 12; ++round) {
        // Sizes from a few hundred bytes to over a megabyte, past any buffer.
        const int buttons = round % 3 == 0 ? 5 : round % 3 == 1 ? 500 : 8000;
        const QByteArray original = skinOf(buttons, random);
        SkinDocument document;
        ASSERT_TRUE(document.loadFromText(original, nullptr));
        WriteChildText(document, FindElement(document, "SCREENS_MAIN_BUTTONS_BUTTON1"), "X",
                       QString::number(round + 1000));
        SetAllElementsText(document, document.root(), round % 2 ? "A Longer Font Name" : "F", "FONTNAME");
        for (const Operation &operation : kOperations) {
            QTemporaryDir dir;
            const QString file = dir.filePath("skin.xml");
            const auto reset = [&] {
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(original) == original.size());
            };
            reset();
            QString error;
            const int calls = underInjection(0, 0, 0, [&] { ASSERT_TRUE(operation.write(document, file, &error)) << error; });
            const QByteArray written = readAll(file);
            ASSERT_NE(written, original);
            ASSERT_GT(calls, 2) << "the wrappers see no call: is the C library's write reached some other way?";
            // Every call in turn fails, and some writes stop short.
            for (int failAt = 1; failAt <= calls + 1; ++failAt) {
                reset();
                const int errorCode = errors[random.bounded(int(std::size(errors)))];
                const int shortenAt = random.bounded(2) ? random.bounded(1, calls + 1) : 0;
                bool saved = false;
                error.clear();
                underInjection(failAt, errorCode, shortenAt, [&] { saved = operation.write(document, file, &error); });
                const QByteArray after = readAll(file);
                const QString what = QStringLiteral("%1 of %2 bytes, call %3 of %4 failing with %5 (%6)")
                                         .arg(operation.name)
                                         .arg(original.size())
                                         .arg(failAt)
                                         .arg(calls)
                                         .arg(QString::fromLocal8Bit(strerror(errorCode)))
                                         .arg(error);
                ++savesTried;
                EXPECT_TRUE(after == original || after == written) << what << ": " << after.size() << " bytes left";
                EXPECT_EQ(saved, after == written) << what;
                if (!saved) {
                    ++failedSaves;
                    EXPECT_TRUE(error.startsWith("Cannot write " + file + ": ")) << what;
                }
                // A sync that did not put the bytes on the disk is never a
                // success. (A failed write may be one: a write that stopped
                // short is retried, and the retry may get the rest there.)
                if (injection.failed && injection.firstSyncFailed) {
                    EXPECT_FALSE(saved) << what;
                }
                EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                          QStringList{"skin.xml"})
                    << what;
            }
        }
    }
    EXPECT_GT(failedSaves, savesTried / 4);
}
