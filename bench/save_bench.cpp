// Saving in the editor after an edit: the first save of a session against
// the third, on the sample with its objects 10 and 100 times over. The ratio
// is near 1 when the first save pays for nothing the later ones do not.
#include "paired_timer.h"
#include "support/editor_windows.h"
#include "support/scaled_skin.h"

#include "app/fennick_windows.h"
#include "document/element_path.h"
#include "editor/code_form.h"
#include "toolwindows/navigation_bar.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A save of the open skin after moving its first button, timed from the
// command to its end.
double EditAndSave(TCodeForm &form, int x)
{
    SkinDocument &document = form.session().TempXML;
    WriteChildText(document, FindElement(document, QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON1")), QStringLiteral("X"),
                   QString::number(x));
    QElapsedTimer clock;
    clock.start();
    if (!form.Save1Click())
        return -1;
    return double(clock.nsecsElapsed()) / 1e9;
}

void FirstSaveAgainstThird(benchmark::State &state)
{
    static const SettingsSandbox sandbox;
    const NoToEveryQuestion prompts;
    const QString scaled = ScaledSkinPath({int(state.range(0)), {}});
    QTemporaryDir folder;
    const QString skinFile = folder.filePath(QStringLiteral("skin.xml"));
    PairedTimer timer(state);
    for (auto _ : state) {
        // A session of its own, on a skin as it was before any save.
        QFile::remove(skinFile);
        QFile::copy(scaled, skinFile);
        FennickWindows windows(sandbox.pathStore());
        TCodeForm &form = windows.CodeForm();
        if (!form.openSkin(skinFile) || !windows.NavigationBar1().waitForThumbnails()) {
            state.SkipWithError("the skin did not open");
            return;
        }
        const double first = EditAndSave(form, 11);
        EditAndSave(form, 12);
        const double third = EditAndSave(form, 13);
        if (first < 0 || third < 0) {
            state.SkipWithError("a save failed");
            return;
        }
        timer.operationTook(first);
        timer.floorTook(third);
    }
}
BENCHMARK(FirstSaveAgainstThird)->Arg(10)->Arg(100)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
