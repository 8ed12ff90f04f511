// How the commands grow with the size of one section: a home screen of
// 10,000 buttons against one of 1,000, both timed in the same run. The
// counter "ratio" is the 10,000 : 1,000 ratio of their times: near 10 when
// the cost is linear in the section's size, near 100 when it is quadratic.
#include "paired_timer.h"

#include "document/element_path.h"
#include "document/screen_catalogue.h"
#include "document/skin_document.h"
#include "skintool/headless_editor.h"
#include "skintool/skin_checker.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr int kSmallSection = 1000;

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

// The wide skin written once into a folder of its own with no images, as a
// command finds it; the folders live until the process ends.
QString WideSkinFile(int buttons)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir> &folder = folders[buttons];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        QFile file(folder->filePath(QStringLiteral("skin.xml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(WideSkin(buttons)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            std::abort();
        }
    }
    return folder->filePath(QStringLiteral("skin.xml"));
}

// Opens the wide skin as the commands do: read and parsed into the editor.
void Open(HeadlessEditor &editor, int buttons)
{
    QString error;
    if (!editor.open(WideSkinFile(buttons), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::abort();
    }
}

// Runs `command` on the large section against the same on the small one.
template <typename Command>
void AgainstSmallSection(benchmark::State &state, Command command)
{
    PairedTimer::Run(
        state, [&] { command(int(state.range(0))); }, [&] { command(kSmallSection); }, PairedTimer::Clock::ProcessCpu);
}

// The wide skin at both sizes, each loaded into a document kept from one
// load to the next, as the editor keeps its working copy, so that a load
// measures the parse and not fresh memory.
class KeptDocuments
{
public:
    explicit KeptDocuments(int largeSection)
        : m_large(WideSkin(largeSection))
        , m_small(WideSkin(kSmallSection))
    {
    }

    SkinDocument &load(int buttons)
    {
        const bool isSmall = buttons == kSmallSection;
        SkinDocument &document = isSmall ? m_smallDocument : m_largeDocument;
        benchmark::DoNotOptimize(document.loadFromText(isSmall ? m_small : m_large, nullptr));
        document.finishLoad();
        return document;
    }

private:
    const QByteArray m_large;
    const QByteArray m_small;
    SkinDocument m_largeDocument;
    SkinDocument m_smallDocument;
};

void Load(benchmark::State &state)
{
    KeptDocuments documents(int(state.range(0)));
    AgainstSmallSection(state, [&](int buttons) { documents.load(buttons); });
}

// fennick-skin list --screen Screen_0: the skin read and every button built
// as the editor does.
void List(benchmark::State &state)
{
    const CatalogueEntry home = ScreenCatalogue().screens().constFirst();
    AgainstSmallSection(state, [&](int buttons) {
        HeadlessEditor editor;
        Open(editor, buttons);
        editor.show(home);
        benchmark::DoNotOptimize(editor.objects());
    });
}

// fennick-skin check: the skin read, values, sizes and every entry shown (no
// images, so only the wide section costs anything).
void Check(benchmark::State &state)
{
    AgainstSmallSection(state, [&](int buttons) {
        HeadlessEditor editor;
        Open(editor, buttons);
        benchmark::DoNotOptimize(SkinChecker(editor).problems());
    });
}

// fennick-skin set-all FONTCOLOR over the whole skin, then the save's bytes.
void SetAll(benchmark::State &state)
{
    KeptDocuments documents(int(state.range(0)));
    AgainstSmallSection(state, [&](int buttons) {
        SkinDocument &document = documents.load(buttons);
        SetAllElementsText(document, document.root(), QStringLiteral("#00FF00"), QStringLiteral("FONTCOLOR"));
        benchmark::DoNotOptimize(document.toBytes());
    });
}

BENCHMARK(Load)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(List)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Check)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SetAll)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
