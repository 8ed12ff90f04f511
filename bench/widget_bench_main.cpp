#include "support/decoded_image.h"
#include "support/freed_memory.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// One main for benchmarks that build widgets: they need an application
// object, and they run without a display. The process is set up as the
// editor's and fennick-skin's are.
int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse();
    ReadPicturesAtTheirPixelSize();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
