/*
 * Turns the problems SkinChecker finds in one skin into lines on standard output and an exit
 * status. run settles the report format first, then opens the skin in a HeadlessEditor and hands
 * that editor to the checker, so a bad format is reported before the skin is read. toJson shapes a
 * problem for the JSON format, while the text format prints its message and a closing count.
 */
#include "check_command.h"

#include "skintool/headless_editor.h"
#include "skintool/report_format.h"
#include "skintool/skin_checker.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

const QCommandLineOption kFormatOption =
    ReportFormat::option(QStringLiteral("How problems are reported: text (the default), one line each and a "
                                        "summary, or json, one JSON object per line."));

QJsonObject toJson(const SkinProblem &problem)
{
    // An empty path becomes JSON null rather than an empty string; both branches are wrapped in
    // QJsonValue so that the conditional has one type.
    return {
        {QStringLiteral("severity"),
         problem.severity == SkinProblem::Severity::Error ? QStringLiteral("error") : QStringLiteral("warning")},
        {QStringLiteral("path"), problem.path.isEmpty() ? QJsonValue() : QJsonValue(problem.path)},
        {QStringLiteral("file"), problem.file},
        {QStringLiteral("message"), problem.message},
    };
}

} // namespace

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
        "image. The skin is never written.\n"
        "A JSON problem has the members severity (error or warning), path (the element path, or\n"
        "null), file (the skin or image file concerned) and message (the text line).");
}

QList<QCommandLineOption> CheckCommand::options() const
{
    return {kFormatOption};
}

int CheckCommand::run(const QCommandLineParser &parser, ToolOutput &io) const
{
    ReportFormat::Kind format = ReportFormat::Kind::Text;
    QString error;
    if (!ReportFormat::chosen(parser, &format, &error)) {
        io.err << "fennick-skin check: " << error << '\n';
        return ExitUsage;
    }
    HeadlessEditor editor;
    if (!editor.open(parser.positionalArguments().first(), &error)) {
        io.err << "fennick-skin check: " << error << '\n';
        return ExitUsage;
    }
    const QList<SkinProblem> problems = SkinChecker(editor).problems();
    for (const SkinProblem &problem : problems) {
        // Compact JSON has no line end of its own, so one is added to keep one object per line.
        if (format == ReportFormat::Kind::Json)
            io.out << QJsonDocument(toJson(problem)).toJson(QJsonDocument::Compact) << '\n';
        else
            io.out << problem.message << '\n';
    }
    // The count is for text only: in JSON it would be a line that is not an object, so a skin
    // without problems prints nothing there.
    if (format == ReportFormat::Kind::Text) {
        if (problems.isEmpty())
            io.out << editor.skin().file() << ": no problems found\n";
        else
            io.out << editor.skin().file() << ": " << problems.size()
                   << (problems.size() == 1 ? " problem\n" : " problems\n");
    }
    // Severity plays no part: one warning fails the command just as one error does.
    return problems.isEmpty() ? ExitOk : ExitFailed;
}
