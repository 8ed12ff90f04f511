#pragma once

#include "skintool/skin_tool_command.h"

// list: the objects the editor creates for one catalogue entry, one
// tab-separated line each, in creation order.
class ListCommand : public SkinToolCommand
{
public:
    QString name() const override { return QStringLiteral("list"); }
    QString summary() const override;
    QString usage() const override { return QStringLiteral("SKIN --screen KEY [--clock YYYY-MM-DDTHH:MM]"); }
    QString description() const override;
    QStringList arguments() const override { return {QStringLiteral("SKIN")}; }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser &parser, ToolOutput &io) const override;

    static QString header();
};
