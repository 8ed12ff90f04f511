/*
 * Turns a command line into one command's run and an exit code. The first word selects help, the
 * version or a command from the owned list; the remaining words are parsed against that command's
 * options, and the command runs only once its argument count fits. Requested help goes to standard
 * output, while help shown because of a mistake goes to the error stream. Whatever the outcome,
 * standard output is flushed and checked last, which can turn a success into a failure.
 */
#include "skin_tool.h"

#include "skintool/check_command.h"
#include "skintool/diff_command.h"
#include "skintool/export_template_command.h"
#include "skintool/import_template_command.h"
#include "skintool/list_command.h"
#include "skintool/render_command.h"
#include "skintool/screens_command.h"
#include "skintool/set_all_command.h"

#include "fennick_version.h"
#include "support/file_io.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {

const QCommandLineOption kHelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                     QStringLiteral("Show this help."));

// Joins the names with one dash for a single letter and two for longer ones, so kHelpOption gives
// "-h, --help". An option with the value name PATH gets " <PATH>" appended.
QString optionSynopsis(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" <%1>").arg(option.valueName());
    return text;
}

const QCommandLineOption kVersionOption(QStringLiteral("version"), QStringLiteral("Show the version."));

// Tested before the command lookup, so a command named "help" could not be reached.
bool isHelpWord(const QString &word)
{
    return word == QLatin1String("-h") || word == QLatin1String("--help") || word == QLatin1String("help");
}

} // namespace

SkinTool::SkinTool()
{
    // The order here is the order of the command list in the tool's help.
    m_commands.push_back(std::make_unique<ScreensCommand>());
    m_commands.push_back(std::make_unique<ListCommand>());
    m_commands.push_back(std::make_unique<RenderCommand>());
    m_commands.push_back(std::make_unique<CheckCommand>());
    m_commands.push_back(std::make_unique<SetAllCommand>());
    m_commands.push_back(std::make_unique<ExportTemplateCommand>());
    m_commands.push_back(std::make_unique<ImportTemplateCommand>());
    m_commands.push_back(std::make_unique<DiffCommand>());
}

SkinTool::~SkinTool() = default;

QString SkinTool::version()
{
    return QString::fromLatin1(kFennickVersion);
}

const SkinToolCommand *SkinTool::command(const QString &name) const
{
    // The match is exact, case included. The pointer stays owned by m_commands, so it is valid
    // only while the tool lives.
    for (const auto &candidate : m_commands)
        if (candidate->name() == name)
            return candidate.get();
    return nullptr;
}

QString SkinTool::toolHelp() const
{
    QString text;
    QTextStream help(&text);
    help << "Usage: " << programName() << " COMMAND [ARGUMENTS]\n\n"
         << "Checks, lists, renders and changes Torvane skins without a display.\n"
         << "SKIN is a skin.xml file or the folder that holds it.\n\nCommands:\n";
    // leftJustified() pads but does not cut, so a name of 18 characters or more would run into its
    // summary.
    for (const auto &command : m_commands)
        help << "  " << command->name().leftJustified(18) << command->summary() << '\n';
    help << "\nOptions:\n";
    for (const QCommandLineOption &option : {kHelpOption, kVersionOption})
        help << "  " << optionSynopsis(option).leftJustified(18) << option.description() << '\n';
    help << "\nSKIN is \"-\" to read skin.xml from standard input (its images are then looked up in the\n"
         << "current folder) for every command that does not save the skin.\n"
         << "\nExit status, the same for every command: 0 success; 1 check found problems, or the\n"
         << "command could not do its work, writing all of its output included; 2 a usage mistake,\n"
         << "or input that cannot be read (skins, templates and standard input are read up to "
         << MaxInputText() << ").\n"
         << "\nRun \"" << programName() << " COMMAND --help\" for a command's arguments.\n";
    return text;
}

QString SkinTool::commandHelp(const SkinToolCommand &command) const
{
    QString text;
    QTextStream help(&text);
    help << "Usage: " << programName() << ' ' << command.name() << ' ' << command.usage() << "\n\n"
         << command.summary() << "\n\n";
    if (!command.description().isEmpty())
        help << command.description() << "\n\n";
    help << "Options:\n";
    // The help option is added here because runCommand() gives it to the parser itself and does
    // not take it from the command's own list.
    QList<QCommandLineOption> options = command.options();
    options.append(kHelpOption);
    // The extra space keeps a gap even when a synopsis fills or exceeds the 24 columns.
    for (const QCommandLineOption &option : options)
        help << "  " << optionSynopsis(option).leftJustified(24) << ' ' << option.description() << '\n';
    return text;
}

int SkinTool::run(const QStringList &commandLine, ToolOutput &io) const
{
    QString command;
    const int code = runCommand(commandLine, io, &command);
    QString reason;
    // Done after failures as well, since this also flushes what is still buffered in the stream.
    if (io.finishOut(&reason))
        return code;
    io.err << programName() << (command.isEmpty() ? QString() : QLatin1Char(' ') + command)
           << ": cannot write to standard output: " << reason << '\n';
    // Only a success is changed: 0 becomes 1, while a usage mistake stays 2 although its output
    // was lost too.
    return code == ExitOk ? ExitFailed : code;
}

int SkinTool::runCommand(const QStringList &commandLine, ToolOutput &io, QString *commandName) const
{
    // Drops the program name. An empty command line also ends up here with no words and gets the
    // usage exit code.
    const QStringList words = commandLine.mid(1);
    if (words.isEmpty()) {
        io.err << toolHelp();
        return ExitUsage;
    }
    // Only the first word counts, so "help check" prints the tool's help and ignores the rest.
    if (isHelpWord(words.first())) {
        io.out << toolHelp();
        return ExitOk;
    }
    if (words.first() == QLatin1String("--") + kVersionOption.names().constFirst()) {
        io.out << programName() << ' ' << version() << '\n';
        return ExitOk;
    }
    const SkinToolCommand *chosen = command(words.first());
    if (!chosen) {
        io.err << programName() << ": unknown command \"" << words.first() << "\"\n\n" << toolHelp();
        return ExitUsage;
    }

    *commandName = chosen->name();
    const QString prefix = programName() + QLatin1Char(' ') + chosen->name() + QStringLiteral(": ");
    QCommandLineParser parser;
    parser.addOption(kHelpOption);
    parser.addOptions(chosen->options());
    // parse() takes the first element for the program name and skips it, so the prefix fills that
    // place; without it the command's first argument would be lost. Unlike process(), parse()
    // reports a mistake by returning false and does not exit the process.
    if (!parser.parse(QStringList{prefix} + words.mid(1))) {
        io.err << prefix << parser.errorText() << "\nRun \"" << programName() << ' ' << chosen->name()
               << " --help\" for its arguments.\n";
        return ExitUsage;
    }
    // Comes before the argument count, so "check --help" works without a skin. An unknown option
    // beside it has already been refused above.
    if (parser.isSet(kHelpOption)) {
        io.out << commandHelp(*chosen);
        return ExitOk;
    }
    // Asked only after parsing, because the options given can change which arguments are expected.
    const QStringList expected = chosen->argumentsFor(parser);
    if (parser.positionalArguments().size() != expected.size()) {
        io.err << prefix << "expects " << expected.join(QLatin1Char(' ')) << " but was given "
               << parser.positionalArguments().size() << " argument(s)\nUsage: " << programName() << ' '
               << chosen->name() << ' ' << chosen->usage() << '\n';
        return ExitUsage;
    }
    return chosen->run(parser, io);
}
