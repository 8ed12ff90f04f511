// Opening a skin in the editor until its first screen has been painted,
// against the least an open can cost: reading and parsing skin.xml and
// decoding the pictures that screen shows. The thumbnails of the browser are
// decoded in the background and are no part of either figure, as long as
// they keep out of the way of the first screen.

#include "app/fennick_windows.h"
#include "document/decoded_image.h"
#include "document/skin_document.h"
#include "editor/code_form.h"
#include "objects/tcs_icon.h"
#include "objects/work_area.h"
#include "paired_timer.h"
#include "support/scaled_skin.h"
#include "toolwindows/navigation_bar.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Recent skins, window layout and recovery copies go to a temporary folder,
// never into the configuration of whoever runs the benchmark.
class SettingsSandbox
{
public:
    SettingsSandbox()
    {
        qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_folder.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    PathStore pathStore() const
    {
        const QString file = m_folder.filePath(QStringLiteral("folders.ini"));
        auto settings = [file] { return std::make_unique<QSettings>(file, QSettings::IniFormat); };
        return PathStore(settings, settings);
    }

private:
    QTemporaryDir m_folder;
};

// Runs an event loop until the watched widget has been painted and says
// when that paint was over: at the end of the update of the widget's window
// that painted it, since from then the window shows it, whatever other
// windows paint after it in the same pass; or, for a paint that came another
// way, when the loop comes back to the quit posted after it.
class PaintWaiter : public QObject
{
public:
    explicit PaintWaiter(QWidget &widget)
        : m_widget(widget)
        , m_window(*widget.window())
    {
        m_widget.installEventFilter(this);
        m_window.installEventFilter(this);
    }
    ~PaintWaiter() override
    {
        m_widget.removeEventFilter(this);
        m_window.removeEventFilter(this);
    }

    // Nanoseconds on `clock` when the paint was over.
    qint64 wait(const QElapsedTimer &clock)
    {
        m_clock = &clock;
        m_loop.exec();
        return m_paintedAt;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_widget && event->type() == QEvent::Paint) {
            m_painted = true;
            if (!m_updatingWindow)
                QCoreApplication::postEvent(this, new QEvent(kQuit), Qt::HighEventPriority);
        } else if (watched == &m_window && event->type() == QEvent::UpdateRequest && !m_updatingWindow) {
            // Delivered from here, so as to know when it is over.
            m_updatingWindow = true;
            QCoreApplication::sendEvent(&m_window, event);
            m_updatingWindow = false;
            if (m_painted)
                finish();
            return true;
        }
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != kQuit)
            return QObject::event(event);
        finish();
        return true;
    }

private:
    void finish()
    {
        if (m_paintedAt >= 0)
            return;
        m_paintedAt = m_clock->nsecsElapsed();
        m_loop.quit();
    }

    static constexpr QEvent::Type kQuit = QEvent::User;
    QWidget &m_widget;
    QWidget &m_window;
    QEventLoop m_loop;
    const QElapsedTimer *m_clock = nullptr;
    bool m_painted = false;
    bool m_updatingWindow = false;
    qint64 m_paintedAt = -1;
};

void waitForPaint(QWidget &widget)
{
    QElapsedTimer clock;
    clock.start();
    PaintWaiter(widget).wait(clock);
}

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
// over. Returns the nanoseconds, or -1 when the skin did not open.
qint64 timeOpenToFirstPaint(const SettingsSandbox &sandbox, const QString &skinFile, QStringList *pictureFiles)
{
    FennickWindows windows(sandbox.pathStore());
    TCodeForm &form = windows.CodeForm();
    // The empty work area of a window just shown is painted first; that
    // paint belongs to the start of the program, not to the open.
    waitForPaint(*form.workArea());

    PaintWaiter firstScreen(*form.workArea());
    QElapsedTimer clock;
    clock.start();
    if (!form.openSkin(skinFile))
        return -1;
    const qint64 elapsed = firstScreen.wait(clock);

    if (pictureFiles)
        *pictureFiles = shownPictureFiles(form);
    // The browser's pictures finish before the windows go, so that no
    // iteration pays for the decoding left over from the one before.
    windows.NavigationBar1().waitForThumbnails();
    return elapsed;
}

qint64 timeReadParseAndDecode(const QString &skinFile, const QStringList &pictureFiles)
{
    QElapsedTimer clock;
    clock.start();
    SkinDocument document;
    if (!document.load(skinFile, nullptr))
        return -1;
    for (const QString &file : pictureFiles)
        benchmark::DoNotOptimize(DecodedImage::read(file).image.constBits());
    return clock.nsecsElapsed();
}

void OpenToFirstPaintAgainstReadParseAndDecode(benchmark::State &state, const ScaledSkinOptions &skin)
{
    static const SettingsSandbox sandbox;
    const QString skinFile = ScaledSkinPath(skin);
    QStringList pictureFiles;
    if (timeOpenToFirstPaint(sandbox, skinFile, &pictureFiles) < 0) {
        state.SkipWithError("the skin did not open");
        return;
    }
    PairedTimer timer(state);
    for (auto _ : state) {
        timer.operationTook(double(timeOpenToFirstPaint(sandbox, skinFile, nullptr)) / 1e9);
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
