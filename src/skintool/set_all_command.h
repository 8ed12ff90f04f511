#pragma once

#include "skintool/skin_tool_command.h"

// set-all: the global change of the font and colour editor, from a script.
// Sets every FONTNAME, FONTSIZE, FONTSTYLE or FONTCOLOR of the skin, or of
// one section, to one value, and saves the skin.
class SetAllCommand : public SkinToolCommand
{
public:
    QString name() const override { return QStringLiteral("set-all"); }
    QString summary() const override;
    QString usage() const override { return QStringLiteral("SKIN NAME VALUE [--section SECTION]"); }
    QString description() const override;
    QStringList arguments() const override;
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser &parser, ToolOutput &io) const override;

    // The text the global editor would write for `value` under `name`, or an
    // empty string with `error` set when the name or the value is refused.
    // Font styles come back as "BOLD|ITALIC", colours as "#RRGGBB".
    static QString normalisedValue(const QString &name, const QString &value, QString *error);
};
