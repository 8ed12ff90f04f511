#include "skintool/skin_checker.h"
#include "skintool/skin_input.h"
#include "skintool/skin_tool.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

const QString kSample = QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample");

// fennick-skin render --all on the sample skin: every screen and dialog built,
// drawn and written as PNG. Meant to take seconds, not minutes.
void RenderWholeSampleSkin(benchmark::State &state)
{
    QTemporaryDir output;
    QString ignored;
    QTextStream out(&ignored);
    QTextStream err(&ignored);
    ToolOutput io{out, err};
    for (auto _ : state)
        if (SkinTool().run({SkinTool::programName(), "render", kSample, "--all", output.path()}, io) != 0) {
            state.SkipWithError("render failed (is the sample skin there?)");
            return;
        }
}
BENCHMARK(RenderWholeSampleSkin)->Unit(benchmark::kMillisecond);

// fennick-skin check on the sample skin, all passes.
void CheckSampleSkin(benchmark::State &state)
{
    SkinInput skin;
    QString error;
    if (!skin.open(kSample, &error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SkinChecker(skin.document(), skin.file(), skin.folder()).problems());
}
BENCHMARK(CheckSampleSkin)->Unit(benchmark::kMillisecond);

} // namespace
