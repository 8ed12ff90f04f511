/*
 * Puts the section held by a template into a skin and saves the result. run loads both inputs
 * completely before it changes the document in memory, and the save comes last, so a failure in
 * applying the section ends the run before anything is saved. Unusable input gives the usage
 * status; a failed change or save gives the failure status.
 */
#include "import_template_command.h"

#include "document/skin_error.h"
#include "document/skin_template.h"
#include "skintool/skin_input.h"

#include <QCommandLineParser>
#include <QTextStream>

QString ImportTemplateCommand::summary() const
{
    return QStringLiteral("Replace a section of a skin by the section of a template file (.xlt).");
}

QString ImportTemplateCommand::description() const
{
    return QStringLiteral(
        "The section named on the template's first line is replaced (or added when the skin lacks\n"
        "it), as the editor's Template > Import does. The template is read in full first: a bad\n"
        "template changes nothing. The skin is saved atomically, never written over in place. FILE.xlt\n"
        "is - to read the template from standard input.");
}

QStringList ImportTemplateCommand::arguments() const
{
    return {QStringLiteral("SKIN"), QStringLiteral("FILE.xlt")};
}

int ImportTemplateCommand::run(const QCommandLineParser &parser, ToolOutput &io) const
{
    const QStringList args = parser.positionalArguments();
    SkinTemplate section;
    SkinInput skin;
    QString error;
    const bool fromStandardInput = args[1] == SkinInput::standardInput();
    const QString templateName = fromStandardInput ? SkinInput::standardInputName() : args[1];
    QByteArray templateText;
    // The skin comes first, so standard input is not consumed when the skin cannot be opened. The
    // template sources differ in that parse needs text already read and a name supplied with it,
    // while load works from the file name alone.
    if (!skin.openForChange(args[0], &error)
        || !(fromStandardInput ? SkinInput::readStandardInput(&templateText, &error)
                                     && section.parse(templateText, templateName, &error)
                               : section.load(templateName, &error))) {
        io.err << "fennick-skin import-template: " << error << '\n';
        return ExitUsage;
    }
    // Asked before applyTo, because afterwards the element is there in both cases and the message
    // could not tell added from replaced.
    const bool added = !skin.hasElement(section.path());
    try {
        section.applyTo(skin.document());
    } catch (const SkinError &failure) {
        io.err << "fennick-skin import-template: " << skin.file() << ": " << failure.message() << '\n';
        return ExitFailed;
    }
    if (!skin.save(&error)) {
        io.err << "fennick-skin import-template: " << error << '\n';
        return ExitFailed;
    }
    io.out << (added ? "Added " : "Replaced ") << section.path() << " in " << skin.file() << " from " << templateName
           << '\n';
    return ExitOk;
}
