// fennick-skin render --all against what it cannot do without: decoding an
// image the size of every entry's background and encoding what it wrote for
// the entry as PNG, done here by reading back and writing again each image
// the render wrote. Also the peak
// memory of the real program rendering every entry, next to rendering one:
// a render that holds nothing per entry needs about the same for 48 as for 1.

#include "document/screen_catalogue.h"
#include "paired_timer.h"
#include "skintool/skin_tool.h"
#include "support/asset_resolver.h"
#include "support/decoded_image.h"
#include "support/scaled_skin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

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

qint64 timeDecodeAndEncode(const QString &renderedFolder, const QString &folder)
{
    const QFileInfoList images = QDir(renderedFolder).entryInfoList({QStringLiteral("*.png")}, QDir::Files);
    QElapsedTimer clock;
    clock.start();
    for (const QFileInfo &file : images) {
        const QImage image = DecodedImage::read(file.filePath()).image;
        QImageWriter writer(QDir(folder).filePath(file.fileName()), "png");
        if (!writer.write(image))
            return -1;
    }
    return images.isEmpty() ? -1 : clock.nsecsElapsed();
}

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}

// The 1920 x 1080 skin with every background replaced by noise, which PNG
// cannot compress: the images a render writes are then as large as those of
// photographs, and a render that held them all would show it in its memory.
QString PhotoLikeSkinPath()
{
    static const QTemporaryDir folder;
    static const QString skinFile = [] {
        const QString scaled = QFileInfo(ScaledSkinPath({1, QSize(1920, 1080)})).absolutePath();
        copyFolder(scaled, folder.path());
        QImage noise(1920, 1080, QImage::Format_RGB32);
        QRandomGenerator random(1080);
        for (int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = random.generate();
        }
        const ScreenCatalogue catalogue;
        const QString skinFolder = folder.path() + QLatin1Char('/');
        for (const CatalogueEntry &entry : catalogue.screens() + catalogue.dialogs()) {
            const QString background =
                AssetResolver::find(skinFolder, ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile);
            if (!background.isEmpty() && !noise.save(background, "PNG"))
                qFatal("Cannot write %s", qPrintable(background));
        }
        return folder.filePath(QStringLiteral("skin.xml"));
    }();
    return skinFile;
}

void RenderAllAgainstDecodeAndEncode(benchmark::State &state, const std::function<QString()> &skin)
{
    const QString skinFile = skin();
    const QTemporaryDir output;
    const QString rendered = output.filePath(QStringLiteral("rendered"));
    const QString floorFolder = output.filePath(QStringLiteral("floor"));
    QDir().mkpath(floorFolder);

    {
        PairedTimer timer(state);
        for (auto _ : state) {
            const qint64 rendering = timeRenderAll(skinFile, rendered);
            const qint64 floor = timeDecodeAndEncode(rendered, floorFolder);
            if (rendering < 0 || floor < 0) {
                state.SkipWithError("render --all or the plain decode and encode failed");
                return;
            }
            timer.operationTook(double(rendering) / 1e9);
            timer.floorTook(double(floor) / 1e9);
        }
    }

    state.counters["peak_rss_mb"] =
        programPeakMb({QStringLiteral("render"), skinFile, QStringLiteral("--all"), output.filePath(QStringLiteral("all"))});
    state.counters["one_entry_peak_rss_mb"] =
        programPeakMb({QStringLiteral("render"), skinFile, QStringLiteral("--screen"), QStringLiteral("Screen_0"),
                       QStringLiteral("-o"), output.filePath(QStringLiteral("one.png"))});
}
// The sample as it is, its objects 10 times over, its backgrounds at
// 1920 x 1080, and those again as noise, where holding every image until the
// end would cost the most.
std::function<QString()> scaled(const ScaledSkinOptions &options)
{
    return [options] { return ScaledSkinPath(options); };
}

BENCHMARK_CAPTURE(RenderAllAgainstDecodeAndEncode, sample, scaled({}))
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderAllAgainstDecodeAndEncode, objects_x10, scaled({10, {}}))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderAllAgainstDecodeAndEncode, backgrounds_1920x1080, scaled({1, {1920, 1080}}))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderAllAgainstDecodeAndEncode, photo_like_backgrounds_1920x1080, PhotoLikeSkinPath)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
