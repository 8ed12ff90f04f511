#include "document/element_path.h"
#include "document/screen_catalogue.h"
#include "document/skin_document.h"

#include <benchmark/benchmark.h>

namespace {

const QString kSample = QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample/skin.xml");

void LoadSampleSkin(benchmark::State &state)
{
    for (auto _ : state) {
        SkinDocument doc;
        if (!doc.load(kSample, nullptr)) {
            state.SkipWithError("sample skin missing");
            return;
        }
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

} // namespace

BENCHMARK_MAIN();
