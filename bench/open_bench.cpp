// Opening a skin in the editor until its first screen has been painted,
// against the least an open can cost: reading and parsing skin.xml and
// decoding the pictures that screen shows. The parse is the document's whole
// load, with the list of where each node stands in the file, which the
// editor leaves to another thread while it builds the screen. The thumbnails
// of the browser are decoded in the background and are no part of either
// figure, as long as they keep out of the way of the first screen.

#include "app/fennick_windows.h"
#include "support/decoded_image.h"
#include "document/skin_document.h"
#include "editor/canvas_view.h"
#include "editor/code_form.h"
#include "objects/tcs_icon.h"
#include "objects/work_area.h"
#include "paired_timer.h"
#include "support/editor_windows.h"
#include "support/scaled_skin.h"
#include "toolwindows/navigation_bar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The picture files the editor decoded for the screen on show: its
// background and every picture box and button icon with a picture.
QStringList shownPictureFiles(TCodeForm &form)
{
    QStringList files{form.session().imageFileOf(form.catalogue().screens().constFirst())};
    for (const TCSIcon *icon : form.workArea()->findChildren<TCSIcon *>())
        if (!icon->pictureFile().isEmpty())
            files.append(icon->pictureFile());
    return files;
}

// One open in fresh windows, as at the start of a run with the skin on the
// command line: timed from the call until the work area's first paint is
// over. Returns the nanoseconds, or -1 with `error` set when the skin did not
// open or its browser entries never came.
qint64 timeOpenToFirstPaint(const SettingsSandbox &sandbox, const QString &skinFile, QStringList *pictureFiles,
                            const char **error)
{
    FennickWindows windows(sandbox.pathStore());
    TCodeForm &form = windows.CodeForm();
    // The empty work area of a window just shown is painted first; that
    // paint belongs to the start of the program, not to the open.
    waitForPaint(form.canvas());

    PaintWaiter firstScreen(form.canvas());
    QElapsedTimer clock;
    clock.start();
    if (!form.openSkin(skinFile)) {
        *error = "the skin did not open";
        return -1;
    }
    const qint64 elapsed = firstScreen.wait(clock);

    if (pictureFiles)
        *pictureFiles = shownPictureFiles(form);
    // The editor builds the browser once the first screen is painted; its
    // pictures finish before the windows go, so that no iteration pays for
    // the decoding left over from the one before.
    if (!windows.NavigationBar1().waitForThumbnails()) {
        *error = "the browser's entries never came after the first screen";
        return -1;
    }
    return elapsed;
}

qint64 timeReadParseAndDecode(const QString &skinFile, const QStringList &pictureFiles)
{
    QElapsedTimer clock;
    clock.start();
    SkinDocument document;
    if (!document.load(skinFile, nullptr))
        return -1;
    document.finishLoad();
    for (const QString &file : pictureFiles)
        benchmark::DoNotOptimize(DecodedImage::read(file).image.constBits());
    return clock.nsecsElapsed();
}

void OpenToFirstPaintAgainstReadParseAndDecode(benchmark::State &state, const ScaledSkinOptions &skin)
{
    static const SettingsSandbox sandbox;
    const QString skinFile = ScaledSkinPath(skin);
    QStringList pictureFiles;
    const char *error = nullptr;
    if (timeOpenToFirstPaint(sandbox, skinFile, &pictureFiles, &error) < 0) {
        state.SkipWithError(error);
        return;
    }
    PairedTimer timer(state);
    for (auto _ : state) {
        const qint64 open = timeOpenToFirstPaint(sandbox, skinFile, nullptr, &error);
        if (open < 0) {
            state.SkipWithError(error);
            return;
        }
        timer.operationTook(double(open) / 1e9);
        timer.floorTook(double(timeReadParseAndDecode(skinFile, pictureFiles)) / 1e9);
    }
}
// The sample as it is, its objects 10 and 100 times over, and its
// backgrounds at 1920 x 1080.
BENCHMARK_CAPTURE(OpenToFirstPaintAgainstReadParseAndDecode, sample, ScaledSkinOptions{})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenToFirstPaintAgainstReadParseAndDecode, objects_x10, ScaledSkinOptions{10, {}})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenToFirstPaintAgainstReadParseAndDecode, objects_x100, ScaledSkinOptions{100, {}})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenToFirstPaintAgainstReadParseAndDecode, backgrounds_1920x1080, ScaledSkinOptions{1, {1920, 1080}})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
