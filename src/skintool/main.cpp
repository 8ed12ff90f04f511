#include "skintool/skin_tool.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    // A command-line tool: it must run where there is no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    ToolOutput io{out, err};
    return SkinTool().run(app.arguments(), io);
}
