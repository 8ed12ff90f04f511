#include "skintool/skin_tool.h"
#include "support/decoded_image.h"
#include "support/freed_memory.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse();
    ReadPicturesAtTheirPixelSize();
    // A command-line tool: it must run where there is no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder and warns on every run without one.
        const QByteArray runtime = "/tmp/fennick-skin-" + QByteArray::number(getuid());
        mkdir(runtime.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    ToolOutput io{out, err, isatty(STDERR_FILENO) == 1};
    return SkinTool().run(app.arguments(), io);
}
