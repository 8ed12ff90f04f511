#include "paired_timer.h"
#include "support/scaled_skin.h"

#include "document/element_path.h"
#include "skintool/headless_editor.h"
#include "skintool/skin_checker.h"
#include "skintool/skin_input.h"
#include "skintool/skin_tool.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

const QString kSample = QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample");

// fennick-skin render --all: every screen and dialog built, drawn and
// written as PNG into a folder of its own, the skin read from its file as
// the command reads it. Its messages are dropped.
class RenderAll
{
public:
    bool operator()(const QString &skin)
    {
        return SkinTool().run({SkinTool::programName(), "render", skin, "--all", m_output.path()}, m_io) == 0;
    }

private:
    QTemporaryDir m_output;
    QString m_ignored;
    QTextStream m_out{&m_ignored};
    QTextStream m_err{&m_ignored};
    ToolOutput m_io{m_out, m_err};
};

// render --all on the sample skin. Meant to take seconds, not minutes.
void RenderWholeSampleSkin(benchmark::State &state)
{
    RenderAll render;
    for (auto _ : state)
        if (!render(kSample)) {
            state.SkipWithError("render failed (is the sample skin there?)");
            return;
        }
}
BENCHMARK(RenderWholeSampleSkin)->Unit(benchmark::kMillisecond);

// The skin read into the editor as a command reads it.
void Open(HeadlessEditor &editor, const QString &skin)
{
    QString error;
    if (!editor.open(skin, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::abort();
    }
}

// fennick-skin check on the sample skin, all passes.
void CheckSampleSkin(benchmark::State &state)
{
    for (auto _ : state) {
        HeadlessEditor editor;
        Open(editor, kSample);
        benchmark::DoNotOptimize(SkinChecker(editor).problems());
    }
}
BENCHMARK(CheckSampleSkin)->Unit(benchmark::kMillisecond);

// The sample with every object list repeated `multiplier` times, opened once.
// A benchmark that changes the skin has a copy of its own.
SkinInput &ScaledSkin(int multiplier, bool changed)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<SkinInput>> skins;
    auto &skin = skins[{multiplier, changed}];
    if (!skin) {
        skin = std::make_unique<SkinInput>();
        QString error;
        if (!skin->open(ScaledSkinPath({multiplier, QSize()}), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::abort();
        }
    }
    return *skin;
}

// Runs `command` on the skin scaled by the benchmark's argument against the
// same on a tenth of that. Ratio: 10 when the cost grows linearly, at most
// 12 for a cost that is.
template <typename Command>
void AgainstATenth(benchmark::State &state, Command command, bool changesTheSkin = false)
{
    SkinInput &scaled = ScaledSkin(int(state.range(0)), changesTheSkin);
    SkinInput &tenth = ScaledSkin(int(state.range(0)) / 10, changesTheSkin);
    PairedTimer::Run(state, [&] { command(scaled); }, [&] { command(tenth); }, PairedTimer::Clock::ThreadCpu);
}

// fennick-skin check of the whole skin, read from its file, all passes.
void CheckWholeSkin(benchmark::State &state)
{
    AgainstATenth(state, [](const SkinInput &skin) {
        HeadlessEditor editor;
        Open(editor, skin.file());
        benchmark::DoNotOptimize(SkinChecker(editor).problems());
    });
}

// fennick-skin list of every screen and dialog in turn, the skin read once.
void ListWholeSkin(benchmark::State &state)
{
    AgainstATenth(state, [](const SkinInput &skin) {
        HeadlessEditor editor;
        Open(editor, skin.file());
        const ScreenCatalogue &catalogue = editor.catalogue();
        for (const CatalogueEntry &entry : catalogue.screens() + catalogue.dialogs()) {
            editor.show(entry);
            benchmark::DoNotOptimize(editor.objects());
        }
    });
}

// render --all of the whole skin.
void RenderWholeSkin(benchmark::State &state)
{
    RenderAll render;
    AgainstATenth(state, [&](const SkinInput &skin) {
        if (!render(skin.file())) {
            std::fprintf(stderr, "render --all failed on %s\n", qPrintable(skin.file()));
            std::abort();
        }
    });
}

// fennick-skin set-all FONTCOLOR over the whole skin, then the bytes its save
// writes. The colour changes from one run of a skin to the next, so that
// every run changes every element.
void SetAllWholeSkin(benchmark::State &state)
{
    std::map<const SkinInput *, int> runs;
    AgainstATenth(
        state,
        [&](SkinInput &skin) {
            const QString colour = runs[&skin]++ % 2 ? QStringLiteral("#FF0000") : QStringLiteral("#00FF00");
            SetAllElementsText(skin.document(), skin.document().root(), colour, QStringLiteral("FONTCOLOR"));
            benchmark::DoNotOptimize(skin.document().toBytes());
        },
        true);
}

BENCHMARK(CheckWholeSkin)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ListWholeSkin)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderWholeSkin)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SetAllWholeSkin)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
