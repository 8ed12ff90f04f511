// Where fennick-skin's output goes: standard output that cannot take it is a
// failure, outputs that are pipes or devices are written into and never
// replaced, and input is bounded.

#include "skin_fixture.h"

#include "document/skin_template.h"
#include "fifo_reader.h"
#include "qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The documented limit of what a skin, a template or standard input may hold.
constexpr qint64 kInputLimit = qint64(64) << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

struct Redirected
{
    int code = -1;
    QString err;
};

// Runs the real program with its standard output sent to `output` and its
// standard input read from `input` (when given); `shell` wraps the command
// in "sh -c" (with "$@" standing for the program and its arguments).
Redirected runRedirected(const QStringList &arguments, const QString &output, const QString &input = {},
                         const QString &shell = {})
{
    QProcess tool;
    if (!output.isEmpty())
        tool.setStandardOutputFile(output);
    if (!input.isEmpty())
        tool.setStandardInputFile(input);
    if (shell.isEmpty())
        tool.start(FENNICK_SKIN_EXECUTABLE, arguments);
    else
        tool.start("sh", QStringList{"-c", shell, "sh", FENNICK_SKIN_EXECUTABLE} + arguments);
    Redirected run;
    if (!tool.waitForFinished(120000))
        return run;
    run.code = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -2;
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

mode_t typeOf(const QString &fileName)
{
    struct stat info {};
    return lstat(QFile::encodeName(fileName).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

} // namespace

// "… >/dev/full" is a failure with the system's reason, whatever wrote to
// standard output; with somewhere to go the same commands succeed.
TEST(Output, StandardOutputThatCannotBeWrittenIsAFailure)
{
    if (!QFileInfo("/dev/full").isWritable())
        GTEST_SKIP() << "there is no /dev/full to write to";
    SkinFixture skin;
    const QString xlt = skin.folder() + "main.xlt";
    QFile file(xlt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SkinTemplate::exportText(skin.document(), "SCREENS_MAIN"));
    file.close();
    const QList<QStringList> commands = {
        {"list", skin.folder(), "--screen", "Screen_0"},
        {"check", skin.folder()},
        {"set-all", skin.folder(), "FONTSIZE", "12"},
        {"import-template", skin.folder(), xlt},
        {"export-template", skin.folder(), "Screen_0", "-o", "-"},
        {"render", skin.folder(), "--screen", "Screen_0", "-o", "-"},
        {"--help"},
        {"--version"},
        {"check", "--help"},
    };
    for (const QStringList &arguments : commands) {
        const Redirected full = runRedirected(arguments, "/dev/full");
        EXPECT_EQ(full.code, 1) << arguments.join(' ') << "\n" << full.err;
        EXPECT_TRUE(full.err.contains(": cannot write to standard output: No space left on device\n"))
            << arguments.join(' ') << "\n" << full.err;
        const Redirected null = runRedirected(arguments, "/dev/null");
        EXPECT_EQ(null.code, 0) << arguments.join(' ') << "\n" << null.err;
    }
}

// -o names a pipe, a device, a socket or standard output itself: the pipe
// and the device are written into, the socket is refused, and none of them
// is replaced by a regular file.
TEST(Output, OutputsThatAreNotRegularFilesAreNeverReplaced)
{
    SkinFixture skin;
    const QByteArray templateBytes = SkinTemplate::exportText(skin.document(), "SCREENS_MAIN");
    const QStringList exportTo{"export-template", skin.folder(), "Screen_0", "-o"};
    const QStringList renderTo{"render", skin.folder(), "--screen", "Screen_0", "-o"};
    const struct
    {
        const char *what;
        QStringList arguments;
        std::function<QString(const QString &folder)> make; // empty when it cannot be made here
        mode_t type;
        int code;
        QString message;
    } cases[] = {
        {"export into a FIFO", exportTo,
         [](const QString &folder) {
             const QString fifo = folder + "fifo.xlt";
             return mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 ? fifo : QString();
         },
         S_IFIFO, 0, "Exported SCREENS_MAIN"},
        {"render into a FIFO", renderTo,
         [](const QString &folder) {
             const QString fifo = folder + "fifo.png";
             return mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 ? fifo : QString();
         },
         S_IFIFO, 0, "Rendered 1 image"},
        {"export into a full device", exportTo,
         [](const QString &folder) {
             const QString device = folder + "full";
             return mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? device : QString();
         },
         S_IFCHR, 1, "No space left on device"},
        {"render into a full device", renderTo,
         [](const QString &folder) {
             const QString device = folder + "full";
             return mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? device : QString();
         },
         S_IFCHR, 1, "No space left on device"},
        {"render into a device that takes everything", renderTo,
         [](const QString &folder) {
             const QString device = folder + "null";
             return mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? device : QString();
         },
         S_IFCHR, 0, "Rendered 1 image"},
        {"export into a folder", exportTo,
         [](const QString &folder) {
             QDir(folder).mkdir("sub.xlt");
             return folder + "sub.xlt";
         },
         S_IFDIR, 1, "it is a folder, not a file"},
        {"render into a folder", renderTo,
         [](const QString &folder) {
             QDir(folder).mkdir("sub.png");
             return folder + "sub.png";
         },
         S_IFDIR, 1, "it is a folder, not a file"},
    };
    for (const auto &c : cases) {
        const QString output = c.make(skin.folder());
        if (output.isEmpty()) {
            std::printf("skipped \"%s\": it cannot be made here (mknod needs privileges)\n", c.what);
            continue;
        }
        std::unique_ptr<FifoReader> reader;
        if (c.type == S_IFIFO)
            reader = std::make_unique<FifoReader>(output);
        const ToolRun run = RunTool(c.arguments + QStringList{output});
        EXPECT_EQ(run.code, c.code) << c.what << "\n" << run.err;
        EXPECT_TRUE((run.out + run.err).contains(c.message)) << c.what << "\n" << run.out << run.err;
        if (reader) {
            const QByteArray read = reader->take();
            if (c.arguments.first() == "export-template") {
                EXPECT_EQ(read, templateBytes) << c.what;
            } else {
                EXPECT_TRUE(read.startsWith("\x89PNG")) << c.what;
            }
        }
        EXPECT_EQ(typeOf(output), c.type) << c.what;
        QFile::remove(output);
        QDir(skin.folder()).rmdir(output);
    }
}

// "-o /dev/stdout" writes what "-o -" writes, whether standard output is a
// pipe or a file, and never replaces the file it goes to.
TEST(Output, DevStdoutWritesWhatADashWrites)
{
    SkinFixture skin;
    for (const QString &command : {QString("export-template"), QString("render")}) {
        const QStringList arguments = command == "render" ? QStringList{"render", skin.folder(), "--screen", "Screen_0"}
                                                          : QStringList{"export-template", skin.folder(), "Screen_0"};
        const ProgramRun dash = RunProgram(arguments + QStringList{"-o", "-"});
        ASSERT_EQ(dash.code, 0) << dash.err;
        ASSERT_FALSE(dash.out.isEmpty());

        const ProgramRun piped = RunProgram(arguments + QStringList{"-o", "/dev/stdout"});
        EXPECT_EQ(piped.code, 0) << command << ": " << piped.err;
        EXPECT_TRUE(piped.out.startsWith(dash.out)) << command;

        const QString file = skin.folder() + "stdout.bin";
        QFile::remove(file);
        const Redirected toFile = runRedirected(arguments + QStringList{"-o", "/dev/stdout"}, file);
        EXPECT_EQ(toFile.code, 0) << command << ": " << toFile.err;
        EXPECT_TRUE(FileBytes(file).startsWith(dash.out)) << command;
        // The message after it follows the output, in the same file.
        EXPECT_TRUE(FileBytes(file).endsWith(" to /dev/stdout\n")) << command;
    }
}

// Input that never ends, or that passes the limit, is refused at once with
// a message that names the limit, and nothing is written.
TEST(Output, InputIsBoundedAndTheLimitIsNamed)
{
    SkinFixture skin;
    const QString large = skin.folder() + "large.xml";
    {
        QFile sparse(large);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(kInputLimit + 1));
    }
    const QByteArray before = skin.fileBytes();
    // Limits the address space, so that a tool that read without a bound
    // fails in seconds rather than taking the machine's memory; not under
    // AddressSanitizer, which reserves far more address space than that.
    const QString limited = kUnderAddressSanitizer ? QStringLiteral("exec \"$@\"")
                                                   : QStringLiteral("ulimit -v 4000000; exec \"$@\"");
    const struct
    {
        QStringList arguments;
        QString input;
        QString message;
    } cases[] = {
        {{"check", "-"}, "/dev/zero", "fennick-skin check: Cannot read <stdin>: it holds more than 64 MB"},
        {{"list", "-", "--screen", "Screen_0"}, "/dev/zero", "Cannot read <stdin>: it holds more than 64 MB"},
        {{"import-template", skin.folder(), "-"}, "/dev/zero", "Cannot read <stdin>: it holds more than 64 MB"},
        {{"check", large}, {}, "it holds 67108865 bytes, more than the 64 MB a skin or a template may have"},
        {{"import-template", skin.folder(), large}, {}, "more than the 64 MB"},
    };
    for (const auto &c : cases) {
        const Redirected run = runRedirected(c.arguments, {}, c.input, limited);
        EXPECT_EQ(run.code, 2) << c.arguments.join(' ') << "\n" << run.err.left(2000);
        EXPECT_TRUE(run.err.contains(c.message)) << c.arguments.join(' ') << "\n" << run.err.left(2000);
        EXPECT_EQ(skin.fileBytes(), before) << c.arguments.join(' ');
    }
}
