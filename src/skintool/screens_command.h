#pragma once

#include "skintool/skin_tool_command.h"

// screens: every screen and dialog the editor knows, one line each, with
// what the skin holds of it: its background image and that image's size,
// and whether its section is in skin.xml.
class ScreensCommand : public SkinToolCommand
{
public:
    QString name() const override { return QStringLiteral("screens"); }
    QString summary() const override;
    QString usage() const override { return QStringLiteral("SKIN [--format text|json] [--set off|down]"); }
    QString description() const override;
    QStringList arguments() const override { return {QStringLiteral("SKIN")}; }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser &parser, ToolOutput &io) const override;

    static QString header();
};
