// How the commands grow with the size of one section: a home screen of
// 1,000 and of 10,000 buttons. Each benchmark reports its fitted complexity;
// the 10,000 : 1,000 ratio of its times should be near 10 (linear), far from
// 100 (quadratic).
#include "document/element_path.h"
#include "document/screen_catalogue.h"
#include "document/skin_document.h"
#include "skintool/headless_editor.h"
#include "skintool/skin_checker.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray WideSkin(int buttons)
{
    QByteArray xml = "<SKIN>\r\n  <SCREENS>\r\n    <MAIN>\r\n      <WIDTH>800</WIDTH>\r\n      <HEIGHT>480</HEIGHT>\r\n"
                     "      <BUTTONS>\r\n";
    for (int i = 1; i <= buttons; ++i) {
        const QByteArray n = QByteArray::number(i);
        xml += "        <BUTTON" + n + "><X>" + QByteArray::number(i % 700) + "</X><Y>" + QByteArray::number(i % 400)
               + "</Y><WIDTH>60</WIDTH><HEIGHT>30</HEIGHT><ENABLETEXT>True</ENABLETEXT><TABINDEX>" + n
               + "</TABINDEX><FONTSIZE>12</FONTSIZE><FONTCOLOR>#FFFFFF</FONTCOLOR></BUTTON" + n + ">\r\n";
    }
    return xml + "      </BUTTONS>\r\n    </MAIN>\r\n  </SCREENS>\r\n</SKIN>\r\n";
}

void Load(benchmark::State &state)
{
    const QByteArray bytes = WideSkin(int(state.range(0)));
    for (auto _ : state) {
        SkinDocument document;
        benchmark::DoNotOptimize(document.loadFromText(bytes, nullptr));
    }
    state.SetComplexityN(state.range(0));
}

// fennick-skin list --screen Screen_0: every button built as the editor does.
void List(benchmark::State &state)
{
    SkinDocument document;
    document.loadFromText(WideSkin(int(state.range(0))), nullptr);
    const CatalogueEntry home = ScreenCatalogue().screens().constFirst();
    for (auto _ : state) {
        HeadlessEditor editor(document, QStringLiteral("skin.xml"), QStringLiteral("/nonexistent/"));
        editor.show(home);
        benchmark::DoNotOptimize(editor.objects());
    }
    state.SetComplexityN(state.range(0));
}

// fennick-skin check: values, sizes and every entry shown (no images, so
// only the wide section costs anything).
void Check(benchmark::State &state)
{
    SkinDocument document;
    document.loadFromText(WideSkin(int(state.range(0))), nullptr);
    QTemporaryDir folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SkinChecker(document, folder.filePath(QStringLiteral("skin.xml")), folder.path() + '/').problems());
    state.SetComplexityN(state.range(0));
}

// fennick-skin set-all FONTCOLOR over the whole skin, then the save's bytes.
void SetAll(benchmark::State &state)
{
    const QByteArray bytes = WideSkin(int(state.range(0)));
    for (auto _ : state) {
        SkinDocument document;
        document.loadFromText(bytes, nullptr);
        SetAllElementsText(document.root(), QStringLiteral("#00FF00"), QStringLiteral("FONTCOLOR"));
        benchmark::DoNotOptimize(document.toBytes());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(Load)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(List)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(Check)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(SetAll)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
