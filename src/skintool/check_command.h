#pragma once

#include "skintool/skin_tool_command.h"

// check: lists a skin's problems, one a line, and fails when there is any.
// Never writes the skin.
class CheckCommand : public SkinToolCommand
{
public:
    QString name() const override { return QStringLiteral("check"); }
    QString summary() const override;
    QString usage() const override { return QStringLiteral("SKIN"); }
    QString description() const override;
    QStringList arguments() const override { return {QStringLiteral("SKIN")}; }
    int run(const QCommandLineParser &parser, ToolOutput &io) const override;
};
