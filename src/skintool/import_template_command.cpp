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
        "template changes nothing. The skin is saved atomically.");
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
    if (!section.load(args[1], &error) || !skin.open(args[0], &error)) {
        io.err << "fennick-skin import-template: " << error << '\n';
        return ExitFailed;
    }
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
    io.out << (added ? "Added " : "Replaced ") << section.path() << " in " << skin.file() << " from " << args[1]
           << '\n';
    return ExitOk;
}
