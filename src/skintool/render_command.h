#pragma once

#include "skintool/skin_tool_command.h"

// render: what the work area shows for one catalogue entry, or for every
// entry, as PNG images at the background's natural size.
class RenderCommand : public SkinToolCommand
{
public:
    QString name() const override { return QStringLiteral("render"); }
    QString summary() const override;
    QString usage() const override;
    QString description() const override;
    QStringList arguments() const override { return {QStringLiteral("SKIN")}; }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser &parser, ToolOutput &io) const override;
};
