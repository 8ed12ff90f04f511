#include "document/element_path.h"
#include "document/screen_catalogue.h"
#include "document/skin_document.h"
#include "document/skin_template.h"
#include "paired_timer.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

namespace {

const QString kSample = QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample/skin.xml");

// The editor loads into the document it already holds, so the memory of the
// last load is there to be taken again.
void LoadSampleSkin(benchmark::State &state)
{
    SkinDocument doc;
    for (auto _ : state) {
        if (!doc.load(kSample, nullptr)) {
            state.SkipWithError("sample skin missing");
            return;
        }
        doc.finishLoad();
        benchmark::DoNotOptimize(doc.root());
    }
}
BENCHMARK(LoadSampleSkin);

// Resolves every catalogue section and lists its objects, as showing every
// screen once does.
void ResolveAndListEverySection(benchmark::State &state)
{
    SkinDocument doc;
    if (!doc.load(kSample, nullptr)) {
        state.SkipWithError("sample skin missing");
        return;
    }
    const ScreenCatalogue catalogue;
    for (auto _ : state) {
        int objects = 0;
        for (const auto *list : {&catalogue.screens(), &catalogue.dialogs()})
            for (const CatalogueEntry &entry : *list) {
                benchmark::DoNotOptimize(FindElement(doc, entry.path));
                objects += int(ListScreenObjects(doc, entry.path).size());
            }
        benchmark::DoNotOptimize(objects);
    }
}
BENCHMARK(ResolveAndListEverySection);

struct NullWriter : pugi::xml_writer
{
    size_t bytes = 0;
    void write(const void *, size_t size) override { bytes += size; }
};

// What keeping the file's bytes costs: loading the sample, editing one value
// and producing the bytes a save writes, against pugixml parsing and
// serialising the same bytes with no care for the layout. Both reuse their
// document, as the editor does.
void KeepingTheFileAsItWasAgainstPlainParseAndSerialise(benchmark::State &state)
{
    QFile file(kSample);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("sample skin missing");
        return;
    }
    const QByteArray bytes = file.readAll();
    SkinDocument keeping;
    pugi::xml_document plain;
    PairedTimer timer(state);
    for (auto _ : state) {
        timer.operation([&] {
            keeping.loadFromText(bytes, nullptr);
            WriteChildText(keeping, FindElement(keeping, "SCREENS_MAIN_BUTTONS_BUTTON1"), "X", "123");
            benchmark::DoNotOptimize(keeping.toBytes());
        });
        timer.floor([&] {
            plain.load_buffer(bytes.constData(), size_t(bytes.size()));
            NullWriter writer;
            plain.save(writer, "", pugi::format_raw);
            benchmark::DoNotOptimize(writer.bytes);
        });
    }
}
BENCHMARK(KeepingTheFileAsItWasAgainstPlainParseAndSerialise)->UseManualTime();

// Undo and redo against doing the change: a global font colour over the whole
// sample, and a template import of the home screen. Reports undo / do and
// redo / do.
void UndoAndRedoAgainstDoing(benchmark::State &state, const std::function<void(SkinDocument &)> &change)
{
    SkinDocument doc;
    if (!doc.load(kSample, nullptr)) {
        state.SkipWithError("sample skin missing");
        return;
    }
    doc.setRecording(true);
    using Clock = std::chrono::steady_clock;
    Clock::duration doing{}, undoing{}, redoing{};
    for (auto _ : state) {
        const auto start = Clock::now();
        change(doc);
        std::unique_ptr<DocumentStep> step = doc.takeStep();
        const auto done = Clock::now();
        step->undo();
        const auto undone = Clock::now();
        step->redo();
        const auto redone = Clock::now();
        step->undo();
        doing += done - start;
        undoing += undone - done;
        redoing += redone - undone;
    }
    state.counters["undo_ratio"] = double(undoing.count()) / double(std::max<Clock::rep>(doing.count(), 1));
    state.counters["redo_ratio"] = double(redoing.count()) / double(std::max<Clock::rep>(doing.count(), 1));
}
BENCHMARK_CAPTURE(UndoAndRedoAgainstDoing, GlobalFontColour,
                  [](SkinDocument &doc) { SetAllElementsText(doc, doc.root(), "#FFCC00", "FONTCOLOR"); });
BENCHMARK_CAPTURE(UndoAndRedoAgainstDoing, TemplateImport, [](SkinDocument &doc) {
    static SkinTemplate main = [&] {
        SkinTemplate parsed;
        parsed.parse(SkinTemplate::exportText(doc, "SCREENS_MAIN"), "main.xlt", nullptr);
        return parsed;
    }();
    main.applyTo(doc);
});

} // namespace

BENCHMARK_MAIN();
