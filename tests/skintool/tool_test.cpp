/*
 * Covers what the commands have in common: help texts, usage mistakes, and running without a
 * display. The first three tests call the tool in-process, and the last starts the real executable
 * because it needs an environment of its own. Help goes to standard output with code 0, while
 * mistakes go to standard error with code 2.
 */
#include "skin_fixture.h"

#include "qt_printers.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Both help tests loop over this list, so a command added here is checked by both.
const QStringList kCommands{"screens", "list", "render", "check", "set-all", "export-template", "import-template"};

} // namespace

TEST(SkinTool, HelpListsEveryCommand)
{
    for (const QString &word : QStringList{"--help", "-h", "help"}) {
        const ToolRun run = RunTool({word});
        EXPECT_EQ(run.code, 0) << word.toStdString();
        // The spaces around the name match it as an entry of its own in the indented list, not as
        // part of a longer word such as "checking".
        for (const QString &command : kCommands)
            EXPECT_TRUE(run.out.contains("  " + command + " ")) << command.toStdString();
    }
}

TEST(SkinTool, EveryCommandHasItsOwnHelp)
{
    for (const QString &command : kCommands) {
        // No SKIN is given, yet the code must be 0: help takes precedence over the check for
        // missing arguments.
        const ToolRun run = RunTool({command, "--help"});
        EXPECT_EQ(run.code, 0) << command.toStdString();
        EXPECT_TRUE(run.out.startsWith("Usage: fennick-skin " + command + " SKIN")) << run.out;
        EXPECT_TRUE(run.out.contains("--help")) << run.out;
        EXPECT_TRUE(run.err.isEmpty()) << run.err;
    }
}

TEST(SkinTool, UsageMistakesFailWithAMessageOnStandardError)
{
    SkinFixture skin;
    const QByteArray before = skin.fileBytes();
    // The first row has no command at all. It gets the usage text too, but as an error: on
    // standard error and with code 2.
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{}, "Usage: fennick-skin COMMAND"},
        {{"frobnicate"}, "unknown command \"frobnicate\""},
        {{"check"}, "expects SKIN but was given 0 argument(s)"},
        {{"check", skin.skinFile(), "extra"}, "expects SKIN but was given 2 argument(s)"},
        {{"check", "--bogus", skin.skinFile()}, "Unknown option 'bogus'"},
        {{"set-all", skin.skinFile(), "FONTNAME"}, "expects SKIN NAME VALUE"},
        {{"set-all", skin.skinFile(), "FONTNAME", "Tahoma", "--section"}, "Missing value after '--section'"},
        {{"export-template", skin.skinFile(), "Screen_0"}, "give -o FILE.xlt"},
    };
    for (const auto &c : cases) {
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err;
        EXPECT_TRUE(run.out.isEmpty()) << run.out;
    }
    // One comparison after the loop is enough, since a change made by any row would still be in
    // the file.
    EXPECT_EQ(skin.fileBytes(), before);
}

TEST(SkinTool, TheProgramRunsWithoutADisplay)
{
    SkinFixture skin;
    QProcess tool;
    // A copy for the child process only. The test's own environment may name a platform or
    // display, and inheriting those would hide a dependence on them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    tool.setProcessEnvironment(environment);
    tool.start(FENNICK_SKIN_EXECUTABLE, {"check", skin.folder()});
    // ASSERT, because exit status and code mean nothing while the program is still running.
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // The fixture's skin is sound as built, so `check` has to finish its work and say so, not
    // merely start.
    EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardOutput()).contains("no problems found"));
}
