#pragma once

#include "skintool/skin_tool_command.h"

// diff: what differs between two versions of a skin, value by value, and
// optionally picture by picture.
class DiffCommand : public SkinToolCommand
{
public:
    QString name() const override { return QStringLiteral("diff"); }
    QString summary() const override;
    QString usage() const override;
    QString description() const override;
    QStringList arguments() const override { return {QStringLiteral("OLD"), QStringLiteral("NEW")}; }
    QStringList argumentsFor(const QCommandLineParser &parser) const override;
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser &parser, ToolOutput &io) const override;
};
