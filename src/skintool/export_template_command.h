#pragma once

#include "skintool/skin_tool_command.h"

// export-template: writes one section of a skin as a template file, in the
// editor's template format.
class ExportTemplateCommand : public SkinToolCommand
{
public:
    QString name() const override { return QStringLiteral("export-template"); }
    QString summary() const override;
    QString usage() const override { return QStringLiteral("SKIN SECTION -o FILE.xlt"); }
    QString description() const override;
    QStringList arguments() const override;
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser &parser, ToolOutput &io) const override;
};
