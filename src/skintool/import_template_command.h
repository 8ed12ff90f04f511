#pragma once

#include "skintool/skin_tool_command.h"

// import-template: puts a template's section into a skin in place of the
// section of the same path, and saves the skin.
class ImportTemplateCommand : public SkinToolCommand
{
public:
    QString name() const override { return QStringLiteral("import-template"); }
    QString summary() const override;
    QString usage() const override { return QStringLiteral("SKIN FILE.xlt"); }
    QString description() const override;
    QStringList arguments() const override;
    int run(const QCommandLineParser &parser, ToolOutput &io) const override;
};
