// What the user waits for, on a real X display: from starting the editor
// with a skin to its first screen shown on the display, and from a click on
// a thumbnail, delivered through the X server, to the new screen shown on the
// display. The screen is read back every few milliseconds until it has
// stayed still; its last change is when the user sees the screen. Floors: a
// process that reads, parses and decodes the same files; decoding the
// pictures of the new screen. tools/bench.sh runs this under xvfb-run.

#include "paired_timer.h"
#include "support/editor_windows.h"
#include "support/pictures_shown.h"
#include "support/scaled_skin.h"
#include "support/x_display.h"

#include "app/fennick_windows.h"
#include "support/decoded_image.h"
#include "editor/code_form.h"
#include "skintool/headless_editor.h"
#include "toolwindows/navigation_bar.h"
#include "toolwindows/thumbnail_entry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

const QByteArray kMainWindow = "Fennick Editor";
const QByteArray kNavigationWindow = "Navigation Bar";
// How long the main window must stay still to count as shown: longer than
// any pause between its first paints at start.
constexpr int kOpenQuietMs = 2000;
constexpr int kSwitchQuietMs = 700;
constexpr int kLimitMs = 60000;

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::abort();
}

// One connection for the whole run: an X server whose last client leaves
// resets itself and turns new ones away meanwhile.
XDisplay &Display()
{
    static XDisplay display;
    return display;
}

// The editor started with a skin as a user starts it, with settings and data
// folders of its own, as on a first run: nothing remembered, no unsaved work
// to offer back. Killed when it goes.
class EditorProcess
{
public:
    explicit EditorProcess(const QString &skinFile)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(QStringLiteral(FENNICK_BINARY));
        m_process.setArguments({skinFile});
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
    }
    ~EditorProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    void start() { m_process.start(); }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

// What the main window shows of itself: the navigation window, placed below
// it, covers its lowest rows, and what changes there is not the screen.
QRect MainWindowShown(const XDisplay &display)
{
    QRect main = display.windowArea(kMainWindow);
    const QRect navigation = display.windowArea(kNavigationWindow);
    if (navigation.intersects(main) && navigation.top() > main.top())
        main.setBottom(navigation.top() - 1);
    return main;
}

// Starts the editor and returns the nanoseconds until its main window shows
// the skin's first screen and stays so.
qint64 StartAndShow(EditorProcess &editor, XDisplay &display)
{
    QElapsedTimer clock;
    clock.start();
    editor.start();
    const qint64 shown = display.lastChangeBeforeQuiet([&] { return MainWindowShown(display); }, {}, clock,
                                                       kOpenQuietMs, kLimitMs);
    if (shown < 0)
        fail(QStringLiteral("the editor's main window never settled"));
    return shown;
}

// The floor of a start: a process that reads and parses the skin and
// decodes the pictures its first screen shows.
double ReadParseAndDecode(const QString &skinFile, const QStringList &pictures)
{
    QElapsedTimer clock;
    clock.start();
    if (QProcess::execute(QStringLiteral(READ_PARSE_DECODE_BINARY), QStringList{skinFile} + pictures) != 0)
        fail(QStringLiteral("read_parse_decode failed on %1").arg(skinFile));
    return double(clock.nsecsElapsed()) / 1e9;
}

// What the editor shows of a scaled skin, found in its own windows off the
// display: which screens its thumbnails switch to without a question (a
// question box would cover the screen), where their entries lie in the
// navigation window, and what pictures each screen decodes.
struct SkinLayout
{
    struct Target
    {
        // The centre of the entry from the window's lower left corner: on a
        // display the window may have a title bar of its own above it.
        QPoint inNavigation;
        QStringList pictures;
    };
    QStringList homePictures;
    QVector<Target> targets;
};

SkinLayout Layout(const QString &skinFile)
{
    SkinLayout layout;
    HeadlessEditor headless;
    QString error;
    if (!headless.open(skinFile, &error))
        fail(error);
    const QVector<CatalogueEntry> screens = headless.catalogue().screens();
    headless.show(screens.constFirst());
    layout.homePictures = PicturesShown(headless, screens.constFirst());

    static const SettingsSandbox sandbox;
    NoToEveryQuestion prompts;
    FennickWindows windows(sandbox.pathStore());
    TCodeForm &form = windows.CodeForm();
    if (!form.openSkin(skinFile) || !windows.NavigationBar1().waitForThumbnails())
        fail(QStringLiteral("%1 did not open with its thumbnails").arg(skinFile));
    if (prompts.asked)
        fail(QStringLiteral("%1 asks a question as it opens").arg(skinFile));
    // The entries of the first row, which the navigation window shows whole.
    for (int n = 1; n < form.catalogue().layout.thumbsPerRow && n < screens.size(); ++n) {
        const int asked = prompts.asked;
        form.SaveState(screens[n].key);
        if (prompts.asked != asked)
            continue;
        const ThumbnailEntry *entry = windows.NavigationBar1().thumbnail(screens[n].key);
        headless.show(screens[n]);
        const QWidget &navigation = windows.NavigationBar1();
        layout.targets.append({entry->mapTo(&navigation, entry->rect().center()) - QPoint(0, navigation.height()),
                               PicturesShown(headless, screens[n])});
    }
    if (layout.targets.size() < 2)
        fail(QStringLiteral("%1 has fewer than two screens to switch between").arg(skinFile));
    return layout;
}

const SkinLayout &LayoutOf(const ScaledSkinOptions &options)
{
    static std::map<QString, SkinLayout> layouts;
    const QString skinFile = ScaledSkinPath(options);
    auto found = layouts.find(skinFile);
    if (found == layouts.end())
        found = layouts.emplace(skinFile, Layout(skinFile)).first;
    return found->second;
}

void StartToFirstScreenShown(benchmark::State &state, const ScaledSkinOptions &options)
{
    const QString skinFile = ScaledSkinPath(options);
    const SkinLayout &layout = LayoutOf(options);
    XDisplay &display = Display();
    PairedTimer timer(state);
    for (auto _ : state) {
        qint64 shown = 0;
        {
            EditorProcess editor(skinFile);
            shown = StartAndShow(editor, display);
        }
        timer.operationTook(double(shown) / 1e9);
        timer.floorTook(ReadParseAndDecode(skinFile, layout.homePictures));
    }
}

void ClickToScreenShown(benchmark::State &state, const ScaledSkinOptions &options)
{
    const QString skinFile = ScaledSkinPath(options);
    const SkinLayout &layout = LayoutOf(options);
    XDisplay &display = Display();
    EditorProcess editor(skinFile);
    StartAndShow(editor, display);
    // A user clicks an entry once the browser shows it where it stays: the
    // entries come after the first screen, and with many objects on a busy
    // machine the navigation window may still be filling or moving.
    QElapsedTimer settling;
    settling.start();
    if (display.lastChangeBeforeQuiet([&] { return display.windowArea(kNavigationWindow); }, {}, settling,
                                      kOpenQuietMs, kLimitMs) < 0)
        fail(QStringLiteral("the navigation window never settled"));
    const QRect navigation = display.windowArea(kNavigationWindow);
    if (navigation.isEmpty())
        fail(QStringLiteral("the navigation window is not on the display"));
    const auto mainWindow = [&] { return MainWindowShown(display); };
    PairedTimer timer(state);
    qsizetype next = 0;
    for (auto _ : state) {
        const SkinLayout::Target &target = layout.targets[next++ % layout.targets.size()];
        const QPoint at = QPoint(navigation.left(), navigation.bottom() + 1) + target.inNavigation;
        display.moveTo(at);
        const QByteArray before = display.grab(mainWindow());
        QElapsedTimer clock;
        clock.start();
        display.click();
        const qint64 shown = display.lastChangeBeforeQuiet(mainWindow, before, clock, kSwitchQuietMs, kLimitMs);
        if (shown < 0)
            fail(QStringLiteral("a click on the thumbnail at %1,%2 changed nothing on the display").arg(at.x()).arg(at.y()));
        timer.operationTook(double(shown) / 1e9);
        timer.floor([&] {
            for (const QString &file : target.pictures)
                benchmark::DoNotOptimize(DecodedImage::read(file).image.constBits());
        });
    }
}

const ScaledSkinOptions kSample{};
const ScaledSkinOptions kObjectsX10{10, {}};
const ScaledSkinOptions kObjectsX100{100, {}};
const ScaledSkinOptions kBackgrounds1920x1080{1, {1920, 1080}};

BENCHMARK_CAPTURE(StartToFirstScreenShown, sample, kSample)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstScreenShown, backgrounds_1920x1080, kBackgrounds1920x1080)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickToScreenShown, sample, kSample)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickToScreenShown, objects_x10, kObjectsX10)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickToScreenShown, objects_x100, kObjectsX100)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickToScreenShown, backgrounds_1920x1080, kBackgrounds1920x1080)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
