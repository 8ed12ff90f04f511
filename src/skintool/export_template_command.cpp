/*
 * Copies one section of a skin into a template, as a file or on standard output. run first makes
 * sure a destination was given, then opens the skin and turns the SECTION argument into an element
 * path, which SkinTemplate exports from the loaded document. Problems with the arguments or the
 * skin end as usage errors, failed writes as ordinary failures.
 */
#include "export_template_command.h"

#include "document/skin_template.h"
#include "skintool/skin_input.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {

const QCommandLineOption kOutputOption({QStringLiteral("o"), QStringLiteral("output")},
                                       QStringLiteral("The template file to write (required); - writes it to "
                                                      "standard output."),
                                       QStringLiteral("FILE"));

} // namespace

QString ExportTemplateCommand::summary() const
{
    return QStringLiteral("Write one section of a skin to a template file (.xlt).");
}

QString ExportTemplateCommand::description() const
{
    return QStringLiteral(
        "SECTION is a catalogue key such as Screen_0 or Dialog_15, or an element path such as\n"
        "SCREENS_MAIN. The file holds the section's path on line 1 and its XML below, as the\n"
        "editor's Template > Export writes it; it is written atomically. A FILE that is a pipe or a\n"
        "device, such as /dev/stdout, is written into, never replaced.");
}

QStringList ExportTemplateCommand::arguments() const
{
    return {QStringLiteral("SKIN"), QStringLiteral("SECTION")};
}

QList<QCommandLineOption> ExportTemplateCommand::options() const
{
    return {kOutputOption};
}

int ExportTemplateCommand::run(const QCommandLineParser &parser, ToolOutput &io) const
{
    // The parser treats -o as optional, so its absence is caught here, before the skin is read.
    if (!parser.isSet(kOutputOption)) {
        io.err << "fennick-skin export-template: the template file is missing: give -o FILE.xlt\n";
        return ExitUsage;
    }
    const QStringList args = parser.positionalArguments();
    const QString output = parser.value(kOutputOption);
    SkinInput skin;
    QString section;
    QString error;
    // The order matters: sectionPath works on the skin that open has just loaded.
    if (!skin.open(args[0], &error) || !skin.sectionPath(args[1], &section, &error)) {
        io.err << "fennick-skin export-template: " << error << '\n';
        return ExitUsage;
    }
    // The success line below is skipped on this path, as it would end up in the same stream as the
    // template.
    if (output == QLatin1String("-")) {
        if (!io.writeOut(SkinTemplate::exportText(skin.document(), section), &error)) {
            io.err << "fennick-skin export-template: cannot write to standard output: " << error << '\n';
            return ExitFailed;
        }
        return ExitOk;
    }
    if (!SkinTemplate::exportToFile(skin.document(), section, output, &error)) {
        io.err << "fennick-skin export-template: " << error << '\n';
        return ExitFailed;
    }
    // section is the resolved path, so a key given as SECTION is echoed as the element path it
    // stood for.
    io.out << "Exported " << section << " of " << skin.file() << " to " << output << '\n';
    return ExitOk;
}
