#pragma once

#include "skintool/skin_tool_command.h"

// check: lists a skin's problems, as text lines or JSON objects, and fails
// when there is any. Never writes the skin.
class CheckCommand : public SkinToolCommand
{
public:
    QString name() const override { return QStringLiteral("check"); }
    QString summary() const override;
    QString usage() const override { return QStringLiteral("SKIN [--format text|json]"); }
    QString description() const override;
    QStringList arguments() const override { return {QStringLiteral("SKIN")}; }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser &parser, ToolOutput &io) const override;
};
