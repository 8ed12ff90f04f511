// Switching screens against decoding the pictures each screen shows: the
// floor no switch can go below. EditorSwitch clicks through the sample in the
// editor's own windows, painted. The others switch in the headless editor of
// fennick-skin, through the same screen loader, on the sample (multiplier 1
// is the sample itself) and on copies of it whose object lists are repeated
// 10 and 100 times: what an object costs, apart from windows and threads.
#include "paired_timer.h"
#include "support/editor_windows.h"
#include "support/pictures_shown.h"
#include "support/scaled_skin.h"

#include "app/fennick_windows.h"
#include "editor/canvas_view.h"
#include "editor/code_form.h"
#include "toolwindows/navigation_bar.h"

#include "support/decoded_image.h"
#include "skintool/headless_editor.h"

#include <QSet>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// One scaled skin opened in the headless editor, with the picture files
// each of its entries shows.
class SwitchingSkin
{
public:
    explicit SwitchingSkin(const ScaledSkinOptions &options)
    {
        QString error;
        m_editor = std::make_unique<HeadlessEditor>();
        if (!m_editor->open(ScaledSkinPath(options), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::abort();
        }
        const ScreenCatalogue &catalogue = m_editor->catalogue();
        m_entries = catalogue.screens() + catalogue.dialogs();
        for (const CatalogueEntry &entry : std::as_const(m_entries)) {
            m_editor->show(entry);
            m_objects += m_editor->objects().size();
            m_pictures.append(PicturesShown(*m_editor, entry));
        }
    }

    // Shows every entry in turn and paints it once, as the editor does.
    void switchThroughAll()
    {
        for (const CatalogueEntry &entry : std::as_const(m_entries)) {
            m_editor->show(entry);
            benchmark::DoNotOptimize(m_editor->render());
        }
    }

    // Decodes every picture every entry shows.
    void decodeAll() const
    {
        for (const QStringList &files : m_pictures)
            for (const QString &file : files)
                benchmark::DoNotOptimize(DecodedImage::read(file));
    }

    // Objects over all entries.
    qsizetype objectCount() const { return m_objects; }

private:
    std::unique_ptr<HeadlessEditor> m_editor;
    QVector<CatalogueEntry> m_entries;
    QList<QStringList> m_pictures;
    qsizetype m_objects = 0;
};

SwitchingSkin &Skin(int multiplier, QSize backgroundSize = {})
{
    // Never destroyed: their widgets must go before the application object,
    // and the process ends as soon as the benchmarks have run.
    static auto &skins = *new std::map<std::pair<int, int>, std::unique_ptr<SwitchingSkin>>;
    auto &skin = skins[{multiplier, backgroundSize.height()}];
    if (!skin)
        skin = std::make_unique<SwitchingSkin>(ScaledSkinOptions{multiplier, backgroundSize});
    return *skin;
}

void Measure(benchmark::State &state, SwitchingSkin &skin)
{
    PairedTimer::Run(
        state, [&] { skin.switchThroughAll(); }, [&] { skin.decodeAll(); }, PairedTimer::Clock::ThreadCpu);
    state.counters["objects"] = double(skin.objectCount());
}

// Every entry in turn; ratio: switching against decoding the pictures.
void Switch(benchmark::State &state)
{
    Measure(state, Skin(int(state.range(0))));
}

// The same with every background redrawn at 1920x1080.
void SwitchLargeBackgrounds(benchmark::State &state)
{
    Measure(state, Skin(int(state.range(0)), QSize(1920, 1080)));
}

// What one object adds to a switch, at this multiplier against the sample:
// the switch less its pictures, per object. Ratio near 1 when an object
// costs the same however many others share its screen. The benchmark's
// time is the whole switch at this multiplier.
void SwitchPerObject(benchmark::State &state)
{
    SwitchingSkin &scaled = Skin(int(state.range(0)));
    SwitchingSkin &sample = Skin(1);
    // Adds the cost per object to `perObject`; returns the switch's time.
    const auto measure = [](SwitchingSkin &skin, double *perObject) {
        const double start = PairedTimer::Now(PairedTimer::Clock::ThreadCpu);
        skin.switchThroughAll();
        const double switched = PairedTimer::Now(PairedTimer::Clock::ThreadCpu);
        skin.decodeAll();
        const double decoded = PairedTimer::Now(PairedTimer::Clock::ThreadCpu);
        *perObject += ((switched - start) - (decoded - switched)) / double(skin.objectCount());
        return switched - start;
    };
    double scaledPerObject = 0;
    double samplePerObject = 0;
    measure(scaled, &scaledPerObject);
    scaledPerObject = 0;
    for (auto _ : state) {
        state.SetIterationTime(measure(scaled, &scaledPerObject));
        measure(sample, &samplePerObject);
    }
    state.counters["ratio"] = samplePerObject > 0 ? scaledPerObject / samplePerObject : 0;
}

// The editor's own switch, as a click on a thumbnail makes it, through every
// entry of the sample in turn: each from the click until the work area's
// window has painted the new screen, summed. What the event loop does after
// that paint (the object toolbar, a window of its own, repaints its size
// fields when the size changed) is no longer part of the wait. Wall clock,
// since the editor decodes a screen's background on another thread while it
// builds the objects; the floor is Switch's, the same pictures decoded on one
// thread.
void EditorSwitch(benchmark::State &state)
{
    static const SettingsSandbox sandbox;
    const NoToEveryQuestion prompts;
    SwitchingSkin &skin = Skin(1);
    FennickWindows windows(sandbox.pathStore());
    TCodeForm &form = windows.CodeForm();
    waitForPaint(form.canvas());
    bool opened = false;
    paintAfter(form.canvas(), [&] { opened = form.openSkin(ScaledSkinPath({})); });
    if (!opened) {
        state.SkipWithError("the skin did not open");
        return;
    }
    // The browser's pictures are decoded after the first paint; they are no
    // part of a switch.
    if (!windows.NavigationBar1().waitForThumbnails()) {
        state.SkipWithError("the browser's entries never came");
        return;
    }
    const QVector<CatalogueEntry> entries = form.catalogue().screens() + form.catalogue().dialogs();
    // Seconds over all entries, each from its click to its paint.
    const auto switchThroughAll = [&] {
        qint64 switching = 0;
        for (const CatalogueEntry &entry : entries)
            switching += paintAfter(form.canvas(), [&] { form.SaveState(entry.key); });
        return double(switching) / 1e9;
    };
    PairedTimer::RunSelfTimed(state, switchThroughAll, [&] { skin.decodeAll(); }, PairedTimer::Clock::Wall);
}

BENCHMARK(Switch)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchLargeBackgrounds)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchPerObject)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
// A round takes a fifth of a second and the wall clock wanders on a shared
// machine: a median of a few rounds would say more about the machine.
BENCHMARK(EditorSwitch)->MinTime(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
