#include "report_format.h"

#include <QCommandLineParser>

namespace ReportFormat {

namespace {

// A function, not a constant: commands build their options during static
// initialisation, in an order across files that nothing fixes.
QString name()
{
    return QStringLiteral("format");
}

} // namespace

QCommandLineOption option(const QString &description)
{
    return QCommandLineOption(name(), description, QStringLiteral("FORMAT"));
}

bool chosen(const QCommandLineParser &parser, Kind *kind, QString *error)
{
    const QString word = parser.isSet(name()) ? parser.value(name()) : QStringLiteral("text");
    if (word != QLatin1String("text") && word != QLatin1String("json")) {
        *error = QStringLiteral("--format '%1' is neither text nor json").arg(word);
        return false;
    }
    *kind = word == QLatin1String("json") ? Kind::Json : Kind::Text;
    return true;
}

} // namespace ReportFormat
