#include "document/screen_catalogue.h"
#include "toolwindows/thumbnail_decoder.h"
#include "toolwindows/thumbnail_tab_builder.h"

#include <QFileInfo>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

const QString kSkinFolder =
    QFileInfo(QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample/skin.xml")).absolutePath() + QLatin1Char('/');

// Both browser pages of the sample skin, as an open builds them.
void buildPages(QWidget &screens, QWidget &dialogs, ThumbnailDecoder &decoder)
{
    const ScreenCatalogue catalogue;
    auto build = [&](QWidget &page, const QVector<CatalogueEntry> &entries, const ThumbnailGrid &grid,
                     const QString &folder) {
        QStringList paths, images, names;
        for (const CatalogueEntry &entry : entries) {
            paths << entry.path;
            images << entry.imageFile;
            names << entry.name;
        }
        const auto nothing = [](const QString &) {};
        BuildThumbnailTab(&page, grid, kSkinFolder, folder, paths, images, names, decoder, {nothing, nothing, nothing});
    };
    build(screens, catalogue.screens(), {QStringLiteral("Screen_"), 85, 35, 10, 15, 40, 35, 80},
          ScreenCatalogue::screenFolder());
    build(dialogs, catalogue.dialogs(), {QStringLiteral("Dialog_"), 60, 60, 12, 15, 45, 60, 70},
          ScreenCatalogue::dialogFolder());
}

// What an open waits for: the pages with their names, hints and clicks,
// while the 48 pictures are still being decoded.
void BuildThumbnailPages(benchmark::State &state)
{
    QWidget screens, dialogs;
    for (auto _ : state) {
        ThumbnailDecoder decoder;
        buildPages(screens, dialogs, decoder);
        state.PauseTiming();
        decoder.waitForIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildThumbnailPages)->Unit(benchmark::kMillisecond);

// The whole work, every picture decoded: what an open would wait for if it
// decoded in line.
void BuildThumbnailPagesAndDecodeAll(benchmark::State &state)
{
    QWidget screens, dialogs;
    for (auto _ : state) {
        ThumbnailDecoder decoder;
        buildPages(screens, dialogs, decoder);
        decoder.waitForIdle();
    }
}
BENCHMARK(BuildThumbnailPagesAndDecodeAll)->Unit(benchmark::kMillisecond);

// A second build over the same files, as after DOWN then OFF: decoded
// pictures are reused.
void RebuildThumbnailPagesWithDecodedPictures(benchmark::State &state)
{
    QWidget screens, dialogs;
    ThumbnailDecoder decoder;
    buildPages(screens, dialogs, decoder);
    decoder.waitForIdle();
    for (auto _ : state) {
        buildPages(screens, dialogs, decoder);
        decoder.waitForIdle();
    }
}
BENCHMARK(RebuildThumbnailPagesWithDecodedPictures)->Unit(benchmark::kMillisecond);

} // namespace
