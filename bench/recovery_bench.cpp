#include "document/element_edits.h"
#include "document/element_path.h"
#include "document/skin_document.h"
#include "editor/recovery_file.h"
#include "editor/recovery_store.h"
#include "paired_timer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
            SetElementText(document, FindElement(document, QStringLiteral("SCREENS_MAIN_WIDTH")),
                           QStringLiteral("801"));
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
    PairedTimer timer(state);
    for (auto _ : state) {
        timer.operation([&] { file.write(sample.document.toBytes()); });
        file.waitForWrites();
        timer.floor([&] { sample.document.save(dir.filePath("skin.xml"), nullptr); });
    }
}
BENCHMARK(RecoveryWriteAgainstPlainSave)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
