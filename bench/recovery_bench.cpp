#include "document/element_path.h"
#include "document/skin_document.h"
#include "editor/recovery_file.h"
#include "editor/recovery_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

// Writing the recovery copy of the sample skin, as the GUI thread sees it
// (the bytes are taken there, the file is written on a worker thread),
// against a plain save of the same document.
namespace {

const QString kSample = QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample/skin.xml");

struct EditedSample
{
    EditedSample()
    {
        loaded = document.load(kSample, nullptr);
        if (loaded)
            SetElementText(FindElement(document, QStringLiteral("SCREENS_MAIN_WIDTH")), QStringLiteral("801"));
    }
    SkinDocument document;
    bool loaded = false;
};

void PlainSave(benchmark::State &state)
{
    EditedSample sample;
    QTemporaryDir dir;
    if (!sample.loaded) {
        state.SkipWithError("sample skin missing");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(sample.document.save(dir.filePath("skin.xml"), nullptr));
}
BENCHMARK(PlainSave)->Unit(benchmark::kMillisecond);

void RecoveryWriteOnGuiThread(benchmark::State &state)
{
    EditedSample sample;
    QTemporaryDir dir;
    if (!sample.loaded) {
        state.SkipWithError("sample skin missing");
        return;
    }
    RecoveryFile file(RecoveryStore(dir.filePath("recovery")), kSample);
    for (auto _ : state) {
        file.write(sample.document.toBytes());
        state.PauseTiming();
        file.waitForWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(RecoveryWriteOnGuiThread)->Unit(benchmark::kMillisecond);

double medianMs(std::vector<qint64> &nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds[nanoseconds.size() / 2]) / 1e6;
}

// The figure to watch: GUI-thread time of a recovery write divided by the
// time of a plain save (medians of many runs).
void RecoveryWriteAgainstPlainSave(benchmark::State &state)
{
    EditedSample sample;
    QTemporaryDir dir;
    if (!sample.loaded) {
        state.SkipWithError("sample skin missing");
        return;
    }
    RecoveryFile file(RecoveryStore(dir.filePath("recovery")), kSample);
    std::vector<qint64> recovery, save;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        file.write(sample.document.toBytes());
        recovery.push_back(clock.nsecsElapsed());
        file.waitForWrites();
        clock.restart();
        sample.document.save(dir.filePath("skin.xml"), nullptr);
        save.push_back(clock.nsecsElapsed());
    }
    const double recoveryMs = medianMs(recovery);
    const double saveMs = medianMs(save);
    state.counters["gui_thread_ms"] = recoveryMs;
    state.counters["plain_save_ms"] = saveMs;
    state.counters["ratio"] = recoveryMs / saveMs;
}
BENCHMARK(RecoveryWriteAgainstPlainSave)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
