#pragma once

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

// --format text|json, for the commands that report either as lines for a
// person or as one JSON object per line for a script.
namespace ReportFormat {

enum class Kind { Text, Json };

// The option, with a description of what it formats.
QCommandLineOption option(const QString &description);

// The format the command line asks for (text when --format is not given).
// False, with `error` set, for a word that is neither.
bool chosen(const QCommandLineParser &parser, Kind *kind, QString *error);

} // namespace ReportFormat
