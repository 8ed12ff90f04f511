#include "document/skin_document.h"
#include "document/skin_template.h"
#include "fifo_reader.h"
#include "qt_printers.h"
#include "support/file_io.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

mode_t typeOf(const QString &fileName)
{
    struct stat info {};
    return lstat(QFile::encodeName(fileName).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// A socket file bound at `fileName` while alive.
class SocketFile
{
public:
    explicit SocketFile(const QString &fileName)
        : m_fd(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(fileName);
        std::memcpy(address.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof address.sun_path - 1));
        m_bound = bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~SocketFile() { close(m_fd); }
    bool bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

} // namespace

// An output named by the user is written into when it is a pipe or a
// device, and never replaced by a regular file; what is neither a file nor a
// stream is refused and left as it is.
TEST(FileIo, OutputsThatAreNotRegularFilesAreWrittenIntoOrRefusedNeverReplaced)
{
    QTemporaryDir dir;
    const QByteArray bytes = "SCREENS_MAIN\r\n<MAIN/>\r\n";
    const struct
    {
        const char *what;
        std::function<QString(const QString &folder)> make; // returns the output's name; empty to skip
        mode_t type;
        bool written;
        QString message; // in the error, when refused or failed
    } cases[] = {
        {"a FIFO", [](const QString &folder) {
             const QString fifo = folder + "/out.xlt";
             return mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 ? fifo : QString();
         },
         S_IFIFO, true, {}},
        {"a character device that takes everything",
         [](const QString &folder) {
             // A node of our own, never the system's: a save that replaced
             // /dev/null would break the machine.
             const QString device = folder + "/null";
             return mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? device : QString();
         },
         S_IFCHR, true, {}},
        {"a character device that is always full",
         [](const QString &folder) {
             const QString device = folder + "/full";
             return mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? device : QString();
         },
         S_IFCHR, false, "No space left on device"},
        {"a socket", [](const QString &folder) { return folder + "/socket"; }, S_IFSOCK, false,
         "it is a socket, which is neither a file nor a stream to write into, so it is not written"},
        {"a folder",
         [](const QString &folder) {
             QDir(folder).mkdir("sub");
             return folder + "/sub";
         },
         S_IFDIR, false, "it is a folder, not a file"},
        {"a symbolic link in a loop",
         [](const QString &folder) {
             QFile::link(folder + "/b", folder + "/a");
             QFile::link(folder + "/a", folder + "/b");
             return folder + "/a";
         },
         S_IFLNK, false, "it is a symbolic link that leads round in a loop"},
    };
    int index = 0;
    for (const auto &c : cases) {
        const QString folder = dir.filePath(QString::number(index++));
        QDir().mkpath(folder);
        const QString output = c.make(folder);
        if (output.isEmpty()) {
            // mknod needs privileges the tests may not have.
            std::printf("skipped \"%s\": it cannot be made here\n", c.what);
            continue;
        }
        std::unique_ptr<SocketFile> socket;
        if (c.type == S_IFSOCK) {
            socket = std::make_unique<SocketFile>(output);
            ASSERT_TRUE(socket->bound());
        }
        std::unique_ptr<FifoReader> reader;
        if (c.type == S_IFIFO)
            reader = std::make_unique<FifoReader>(output);
        QString error;
        EXPECT_EQ(WriteOutputFile(output, bytes, &error), c.written) << c.what << ": " << error;
        if (reader) {
            EXPECT_EQ(reader->take(), bytes) << c.what;
        }
        EXPECT_TRUE(error.startsWith("Cannot write " + output + ": ") || c.written) << c.what << ": " << error;
        EXPECT_TRUE(error.contains(c.message)) << c.what << ": " << error;
        EXPECT_EQ(typeOf(output), c.type) << c.what;
        // No half-written file is left beside it either.
        for (const QString &entry :
             QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            EXPECT_FALSE(entry.startsWith(QFileInfo(output).fileName() + '.')) << c.what << ": " << entry;
    }
}

// Template > Export and a skin's Save As go through the same paths: the
// export writes into a pipe, a save replaces only a regular file.
TEST(FileIo, TemplateExportWritesIntoAPipeAndASaveNeverReplacesOne)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText("<SKIN><SCREENS><MAIN><X>1</X></MAIN></SCREENS></SKIN>", nullptr));

    FifoReader reader(fifo);
    QString error;
    EXPECT_TRUE(SkinTemplate::exportToFile(doc, "SCREENS_MAIN", fifo, &error)) << error;
    EXPECT_EQ(reader.take(), SkinTemplate::exportText(doc, "SCREENS_MAIN"));
    EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));

    EXPECT_FALSE(doc.save(fifo, &error));
    EXPECT_EQ(error, "Cannot write " + fifo + ": it is not a regular file but a pipe (FIFO), so it is not replaced");
    EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));
}

// A file larger than the limit is refused before it is read; one exactly at
// it is read. The files are sparse, so they take no room on the disk.
TEST(FileIo, InputLargerThanTheLimitIsRefusedNamingTheLimit)
{
    QTemporaryDir dir;
    const QString atLimit = dir.filePath("at-limit.xml");
    const QString overLimit = dir.filePath("over-limit.xml");
    for (const auto &[file, size] : {std::pair{atLimit, kMaxInputBytes}, std::pair{overLimit, kMaxInputBytes + 1}}) {
        QFile sparse(file);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(size));
    }
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(ReadUserFile(atLimit, &bytes, &error)) << error;
    EXPECT_EQ(bytes.size(), kMaxInputBytes);
    bytes.clear();
    EXPECT_FALSE(ReadUserFile(overLimit, &bytes, &error));
    EXPECT_EQ(error, QStringLiteral("Cannot open %1: it holds %2 bytes, more than the 64 MB a skin or a template may have")
                         .arg(overLimit)
                         .arg(kMaxInputBytes + 1));
    EXPECT_TRUE(bytes.isEmpty());

    SkinDocument doc;
    EXPECT_FALSE(doc.load(overLimit, &error));
    EXPECT_TRUE(error.contains("more than the 64 MB")) << error;
    SkinTemplate section;
    EXPECT_FALSE(section.load(overLimit, &error));
    EXPECT_TRUE(error.contains("more than the 64 MB")) << error;
}

// A stream is read up to the limit and no further: a stream that never ends
// is refused as soon as it passes it.
TEST(FileIo, AStreamIsReadUpToTheLimit)
{
    const struct
    {
        qint64 size;
        bool read;
    } cases[] = {{0, true}, {5, true}, {kMaxInputBytes, true}, {kMaxInputBytes + 1, false}};
    for (const auto &c : cases) {
        QByteArray source(c.size, 'x');
        QBuffer buffer(&source);
        buffer.open(QIODevice::ReadOnly);
        QByteArray bytes;
        QString error;
        EXPECT_EQ(ReadBounded(buffer, "<stdin>", &bytes, &error), c.read) << c.size;
        EXPECT_EQ(bytes.size(), c.read ? c.size : 0) << c.size;
        EXPECT_EQ(error, c.read ? QString()
                                : QStringLiteral("Cannot read <stdin>: it holds more than 64 MB, the most a skin or a "
                                                 "template may have"))
            << c.size;
    }
}

// What stands in place of a file to read is named for what it is.
TEST(FileIo, WhatIsNotAFileIsNamedForWhatItIs)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.xml");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile::link(dir.filePath("b.xml"), dir.filePath("a.xml"));
    QFile::link(dir.filePath("a.xml"), dir.filePath("b.xml"));
    writeAll(dir.filePath("skin.xml"), "<SKIN/>");
    const struct
    {
        QString file;
        QString reason;
    } cases[] = {
        {fifo, "it is not a regular file but a pipe (FIFO), so it is not read"},
        {dir.path(), "it is a folder, not a file"},
        {dir.filePath("a.xml"), "it is a symbolic link that leads round in a loop, so it is not read"},
        {"/dev/zero", "it is not a regular file but a character device, so it is not read"},
        {dir.filePath("none.xml"), "No such file or directory"},
    };
    for (const auto &c : cases) {
        QByteArray bytes;
        QString error;
        EXPECT_FALSE(ReadUserFile(c.file, &bytes, &error)) << c.file;
        EXPECT_EQ(error, "Cannot open " + c.file + ": " + c.reason);
    }
    QByteArray bytes;
    EXPECT_TRUE(ReadUserFile(dir.filePath("skin.xml"), &bytes, nullptr));
    EXPECT_EQ(bytes, "<SKIN/>");
}

// A private file is never readable by others, whatever the umask, and a
// replaced file keeps its mode otherwise.
TEST(FileIo, AReplacedFileKeepsItsModeOrTakesThePrivateOneAsked)
{
    QTemporaryDir dir;
    const mode_t saved = umask(022);
    const QString kept = dir.filePath("kept.xml");
    writeAll(kept, "old");
    chmod(QFile::encodeName(kept).constData(), 0640);
    QString error;
    EXPECT_TRUE(ReplaceFile(kept, "new", &error)) << error;
    const QString privateFile = dir.filePath("private.xml");
    EXPECT_TRUE(ReplaceFile(privateFile, "new", &error, QFile::ReadOwner | QFile::WriteOwner)) << error;
    umask(saved);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(kept).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    ASSERT_EQ(stat(QFile::encodeName(privateFile).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(readAll(privateFile), "new");
}
