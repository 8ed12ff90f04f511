#include "check_command.h"

#include "skintool/skin_checker.h"
#include "skintool/skin_input.h"

#include <QCommandLineParser>
#include <QTextStream>

QString CheckCommand::summary() const
{
    return QStringLiteral("Report a skin's problems; exit status 1 when there is any.");
}

QString CheckCommand::description() const
{
    return QStringLiteral(
        "Looks for catalogue images (normal and pressed sets) that are missing or found only under\n"
        "another spelling, section WIDTH and HEIGHT that differ from the background image,\n"
        "malformed integer, boolean and colour values, and objects placed outside their screen's\n"
        "image. The skin is never written.");
}

int CheckCommand::run(const QCommandLineParser &parser, ToolOutput &io) const
{
    SkinInput skin;
    QString error;
    if (!skin.open(parser.positionalArguments().first(), &error)) {
        io.err << "fennick-skin check: " << error << '\n';
        return ExitUsage;
    }
    const QStringList problems = SkinChecker(skin.document(), skin.file(), skin.folder()).problems();
    for (const QString &problem : problems)
        io.out << problem << '\n';
    if (problems.isEmpty()) {
        io.out << skin.file() << ": no problems found\n";
        return ExitOk;
    }
    io.out << skin.file() << ": " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
    return ExitFailed;
}
