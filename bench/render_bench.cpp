// fennick-skin render --all against what it cannot do without: decoding every
// entry's background and encoding an image of that size as PNG. Also the peak
// memory of the real program rendering every entry, next to rendering one:
// a render that holds nothing per entry needs about the same for 48 as for 1.

#include "document/asset_resolver.h"
#include "document/decoded_image.h"
#include "document/screen_catalogue.h"
#include "skintool/skin_tool.h"
#include "support/scaled_skin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

double medianMs(std::vector<qint64> &nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds[nanoseconds.size() / 2]) / 1e6;
}

// The peak resident memory of one run of the real fennick-skin program, in
// megabytes; negative when it did not run or failed.
double programPeakMb(const QStringList &arguments)
{
    QProcess run;
    run.start(QStringLiteral(FENNICK_PEAK_MEMORY_BINARY), QStringList{QStringLiteral(FENNICK_SKIN_BINARY)} + arguments);
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return -1;
    bool isNumber = false;
    const double kilobytes = run.readAllStandardOutput().trimmed().toDouble(&isNumber);
    return isNumber ? kilobytes / 1024.0 : -1;
}

qint64 timeRenderAll(const QString &skinFile, const QString &folder)
{
    QString ignored;
    QTextStream out(&ignored);
    QTextStream err(&ignored);
    ToolOutput io{out, err};
    QElapsedTimer clock;
    clock.start();
    if (SkinTool().run({SkinTool::programName(), QStringLiteral("render"), skinFile, QStringLiteral("--all"), folder}, io)
        != 0)
        return -1;
    return clock.nsecsElapsed();
}

// The background file of every catalogue entry, in the image set a render
// uses unless told otherwise.
QStringList backgroundFiles(const QString &skinFile)
{
    const QString folder = QFileInfo(skinFile).absolutePath() + QLatin1Char('/');
    const ScreenCatalogue catalogue;
    QStringList files;
    for (const CatalogueEntry &entry : catalogue.screens() + catalogue.dialogs())
        files.append(AssetResolver::find(folder, ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile));
    return files;
}

qint64 timeDecodeAndEncode(const QStringList &files, const QString &folder)
{
    QElapsedTimer clock;
    clock.start();
    for (qsizetype index = 0; index < files.size(); ++index) {
        const QImage image = DecodedImage::read(files[index]).image;
        QImageWriter writer(QDir(folder).filePath(QString::number(index) + QStringLiteral(".png")), "png");
        if (!writer.write(image))
            return -1;
    }
    return clock.nsecsElapsed();
}

void RenderAllAgainstDecodeAndEncode(benchmark::State &state, const ScaledSkinOptions &skin)
{
    const QString skinFile = ScaledSkinPath(skin);
    const QTemporaryDir output;
    const QString rendered = output.filePath(QStringLiteral("rendered"));
    const QString floorFolder = output.filePath(QStringLiteral("floor"));
    QDir().mkpath(floorFolder);
    const QStringList files = backgroundFiles(skinFile);

    std::vector<qint64> rendering, floor;
    for (auto _ : state) {
        rendering.push_back(timeRenderAll(skinFile, rendered));
        floor.push_back(timeDecodeAndEncode(files, floorFolder));
        if (rendering.back() < 0 || floor.back() < 0) {
            state.SkipWithError("render --all or the plain decode and encode failed");
            return;
        }
        state.SetIterationTime(double(rendering.back()) / 1e9);
    }
    const double renderMs = medianMs(rendering);
    const double floorMs = medianMs(floor);
    state.counters["render_ms"] = renderMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = renderMs / floorMs;

    state.counters["peak_rss_mb"] =
        programPeakMb({QStringLiteral("render"), skinFile, QStringLiteral("--all"), output.filePath(QStringLiteral("all"))});
    state.counters["one_entry_peak_rss_mb"] =
        programPeakMb({QStringLiteral("render"), skinFile, QStringLiteral("--screen"), QStringLiteral("Screen_0"),
                       QStringLiteral("-o"), output.filePath(QStringLiteral("one.png"))});
}
// The sample as it is, its objects 10 times over, and its backgrounds at
// 1920 x 1080, where holding every image until the end costs the most.
BENCHMARK_CAPTURE(RenderAllAgainstDecodeAndEncode, sample, ScaledSkinOptions{})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderAllAgainstDecodeAndEncode, objects_x10, ScaledSkinOptions{10, {}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderAllAgainstDecodeAndEncode, backgrounds_1920x1080, ScaledSkinOptions{1, {1920, 1080}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
