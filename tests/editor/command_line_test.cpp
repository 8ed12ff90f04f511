/*
 * Starts the built editor binary as a child process once per table row, then checks its exit code
 * and a fragment of its output and error streams. Rows cover options, bad arguments and skin paths
 * that are good or missing; good paths are recognised by getting as far as the display error.
 */
#include "fennick_version.h"
#include "qt_printers.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The editor's own command line, read before any window system is touched:
// these run without a display.
TEST(CommandLine, HelpVersionAndMistakesAnswerWithoutADisplay)
{
    QTemporaryDir empty;
    const QString sample = QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample");
    // Kept in a named variable because the table stores only the pointer from constData(), which
    // must stay valid through the loop.
    const QByteArray version = QByteArray("fennick ") + kFennickVersion + '\n';
    const struct
    {
        QStringList arguments;
        int code;
        const char *out;
        const char *err;
    } cases[] = {
        {{"--help"}, 0, "Usage: fennick [options] [skin]", ""},
        {{"-h"}, 0, "--version", ""},
        {{"--version"}, 0, version.constData(), ""},
        {{"--bogus"}, 2, "", "fennick: Unknown option 'bogus'."},
        {{"a/skin.xml", "b/skin.xml"}, 2, "", "fennick: give at most one skin"},
        {{"some/skin.xml"}, 2, "", "fennick: some/skin.xml: no such file or folder"},
        {{empty.path()}, 2, "", "the folder holds no skin.xml"},
        // A skin's folder is as good as its skin.xml: both get as far as the display.
        {{sample}, 2, "", "no display found"},
        {{sample + "/skin.xml"}, 2, "", "no display found"},
    };
    for (const auto &c : cases) {
        QProcess fennick;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without this, a run on a desktop would open the editor for the sample rows and it would
        // not exit by itself.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        fennick.setProcessEnvironment(environment);
        fennick.start(QStringLiteral(FENNICK_EDITOR_BINARY), c.arguments);
        // Exit code and streams are complete only once the process has ended, so a failed start or
        // a ten second timeout stops the test here.
        ASSERT_TRUE(fennick.waitForFinished(10000)) << c.arguments.join(' ').toStdString();
        const QString out = QString::fromUtf8(fennick.readAllStandardOutput());
        const QString err = QString::fromUtf8(fennick.readAllStandardError());
        EXPECT_EQ(fennick.exitCode(), c.code) << c.arguments.join(' ').toStdString() << "\n" << err.toStdString();
        EXPECT_TRUE(out.contains(c.out)) << out.toStdString();
        EXPECT_TRUE(err.contains(c.err)) << err.toStdString();
    }
}
