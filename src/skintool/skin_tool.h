#pragma once

#include "skintool/skin_tool_command.h"

#include <memory>
#include <vector>

// fennick-skin: checks, lists, renders and changes skins without a display.
// run() takes the whole command line (program name first) and returns the
// process's exit code; it never exits the process itself, so tests drive it
// in-process. Output that did not reach standard output (a full disk, a
// closed stream) makes a command that succeeded exit with 1.
class SkinTool
{
public:
    SkinTool();
    ~SkinTool();

    int run(const QStringList &commandLine, ToolOutput &io) const;

    static QString programName() { return QStringLiteral("fennick-skin"); }
    static QString version();

private:
    // run() but for the last check of standard output; `commandName` gets
    // the command that ran, if any.
    int runCommand(const QStringList &commandLine, ToolOutput &io, QString *commandName) const;
    const SkinToolCommand *command(const QString &name) const;
    QString toolHelp() const;
    QString commandHelp(const SkinToolCommand &command) const;

    std::vector<std::unique_ptr<SkinToolCommand>> m_commands;
};
