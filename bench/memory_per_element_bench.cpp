// The memory fennick-skin's check and list need for each element of a large
// skin, against what the document itself needs for it: the peak resident
// memory of the real program on the sample with its objects 10 and 100 times
// over, the difference divided by the difference in elements, so that what
// every run needs whatever the skin (the libraries, the images) drops out.
// The floor is a program that only reads and parses the same skins.
//
// The time reported is the command's on the larger skin; "ratio" is its
// memory per element over the document's, "bytes_per_element" and
// "document_bytes_per_element" the two figures, and the peaks on the larger
// skin are given too.

#include "document/skin_document.h"
#include "support/scaled_skin.h"

#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

struct Peak
{
    double kilobytes = -1;
    double seconds = 0;
};

// The peak resident memory of one run of `program`, which may end with 1
// (check finds problems in the scaled skins); negative when it failed.
Peak peakOf(const QString &program, const QStringList &arguments)
{
    QProcess run;
    QElapsedTimer clock;
    clock.start();
    run.start(QStringLiteral(FENNICK_PEAK_MEMORY_BINARY),
              QStringList{QStringLiteral("--status-1-ok"), program} + arguments);
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return {};
    bool isNumber = false;
    const double kilobytes = run.readAllStandardOutput().trimmed().toDouble(&isNumber);
    return {isNumber ? kilobytes : -1, clock.nsecsElapsed() / 1e9};
}

qint64 elementsOf(const QString &skinFile)
{
    SkinDocument document;
    if (!document.load(skinFile, nullptr))
        return -1;
    struct Count : pugi::xml_tree_walker
    {
        qint64 elements = 0;
        bool for_each(pugi::xml_node &node) override
        {
            elements += node.type() == pugi::node_element;
            return true;
        }
    } count;
    document.root().traverse(count);
    return count.elements + 1;
}

void MemoryPerElement(benchmark::State &state, const QStringList &command)
{
    const QString small = ScaledSkinPath({10, {}});
    const QString large = ScaledSkinPath({100, {}});
    const qint64 elements = elementsOf(large) - elementsOf(small);
    const auto withSkin = [&](const QString &skin) {
        QStringList arguments = command;
        arguments.replace(arguments.indexOf(QStringLiteral("SKIN")), skin);
        return arguments;
    };
    double perElement = 0;
    double documentPerElement = 0;
    double peakMb = 0;
    double documentPeakMb = 0;
    for (auto _ : state) {
        const Peak commandSmall = peakOf(QStringLiteral(FENNICK_SKIN_BINARY), withSkin(small));
        const Peak commandLarge = peakOf(QStringLiteral(FENNICK_SKIN_BINARY), withSkin(large));
        const Peak loadSmall = peakOf(QStringLiteral(FENNICK_READ_PARSE_BINARY), {small});
        const Peak loadLarge = peakOf(QStringLiteral(FENNICK_READ_PARSE_BINARY), {large});
        if (elements <= 0 || commandSmall.kilobytes < 0 || commandLarge.kilobytes < 0 || loadSmall.kilobytes < 0
            || loadLarge.kilobytes < 0) {
            state.SkipWithError("a run failed");
            return;
        }
        perElement = (commandLarge.kilobytes - commandSmall.kilobytes) * 1024 / double(elements);
        documentPerElement = (loadLarge.kilobytes - loadSmall.kilobytes) * 1024 / double(elements);
        peakMb = commandLarge.kilobytes / 1024;
        documentPeakMb = loadLarge.kilobytes / 1024;
        state.SetIterationTime(commandLarge.seconds);
    }
    state.counters["bytes_per_element"] = perElement;
    state.counters["document_bytes_per_element"] = documentPerElement;
    state.counters["elements"] = double(elements);
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["document_peak_rss_mb"] = documentPeakMb;
    state.counters["ratio"] = documentPerElement > 0 ? perElement / documentPerElement : 0;
}

BENCHMARK_CAPTURE(MemoryPerElement, check, QStringList{QStringLiteral("check"), QStringLiteral("SKIN")})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MemoryPerElement, list,
                  QStringList{QStringLiteral("list"), QStringLiteral("SKIN"), QStringLiteral("--screen"),
                              QStringLiteral("Screen_0")})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
