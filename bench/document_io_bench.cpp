// Opening, saving and set-all against their floors, on the sample skin with
// its object lists repeated 1, 10 and 100 times (1 is the sample itself).
// Each reports "ratio", the operation's time over its floor's; the times of
// 10 and 100 show whether the operation grows linearly.
#include "document/element_path.h"
#include "document/skin_document.h"
#include "paired_timer.h"
#include "support/file_io.h"
#include "support/scaled_skin.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

QString skinFile(const benchmark::State &state)
{
    return ScaledSkinPath({int(state.range(0)), {}});
}

QByteArray readSkin(const QString &file)
{
    QByteArray bytes;
    ReadUserFile(file, &bytes, nullptr);
    return bytes;
}

struct ByteWriter : pugi::xml_writer
{
    QByteArray bytes;
    void write(const void *data, size_t size) override { bytes.append(static_cast<const char *>(data), qsizetype(size)); }
};

// Opening a skin. The editor loads into the document it already holds, so
// the memory of the loads before is there to be taken again: a new tree is
// built beside the one it replaces (a load that fails leaves the document as
// it was), so the first two loads take fresh memory and later ones reuse
// theirs. The floor reads the same file and parses it with pugixml, keeping
// the blank text as the document must.
void LoadAgainstParsing(benchmark::State &state)
{
    const QString file = skinFile(state);
    SkinDocument document;
    if (!document.load(file, nullptr) || !document.load(file, nullptr)) {
        state.SkipWithError("the skin does not load");
        return;
    }
    pugi::xml_document plain;
    PairedTimer timer(state);
    for (auto _ : state) {
        timer.operation([&] {
            benchmark::DoNotOptimize(document.load(file, nullptr));
            document.finishLoad();
        });
        timer.floor([&] {
            const QByteArray bytes = readSkin(file);
            benchmark::DoNotOptimize(plain.load_buffer(bytes.constData(), size_t(bytes.size()),
                                                       SkinDocument::kParseOptions, pugi::encoding_utf8));
        });
    }
}

// Saving after an edit, through QSaveFile as the editor saves, against
// writing the same bytes the same way.
void SaveAgainstWriting(benchmark::State &state)
{
    SkinDocument document;
    if (!document.load(skinFile(state), nullptr)) {
        state.SkipWithError("the skin does not load");
        return;
    }
    WriteChildText(document, FindElement(document, "SCREENS_MAIN_BUTTONS_BUTTON1"), "X", "123");
    const QByteArray bytes = document.toBytes();
    QTemporaryDir folder;
    const QString saved = folder.filePath("skin.xml");
    const QString written = folder.filePath("written.xml");
    PairedTimer timer(state);
    for (auto _ : state) {
        timer.operation([&] { benchmark::DoNotOptimize(document.save(saved, nullptr)); });
        timer.floor([&] {
            QSaveFile file(written);
            file.setDirectWriteFallback(true);
            benchmark::DoNotOptimize(OpenAndWriteAll(file, bytes) && file.commit());
        });
    }
}

// Every text element called `name` below `node` set to `value`.
void setPlainTexts(pugi::xml_node node, const char *name, const char *value)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        pugi::xml_node text = child.first_child();
        if (text && text == child.last_child() && text.type() == pugi::node_pcdata) {
            if (std::strcmp(child.name(), name) == 0)
                text.set_value(value);
        } else
            setPlainTexts(child, name, value);
    }
}

// fennick-skin set-all FONTCOLOR over the whole skin and the bytes it saves,
// against a plain pugixml walk that sets the same texts and serialises. A
// first untimed round leaves out what only the first save after a load pays
// (the table that finds where each node stands in the file), so that every
// size measures the same thing: at 100 times a single timed round is all
// there is.
void SetAllAgainstPlainWalk(benchmark::State &state)
{
    const QByteArray bytes = readSkin(skinFile(state));
    SkinDocument document;
    pugi::xml_document plain;
    if (!document.loadFromText(bytes, nullptr)
        || !plain.load_buffer(bytes.constData(), size_t(bytes.size()), SkinDocument::kParseOptions,
                              pugi::encoding_utf8)) {
        state.SkipWithError("the skin does not load");
        return;
    }
    // Taking turns, so that every run changes every element.
    const char *const colours[] = {"#00FF00", "#FF0000"};
    int turn = 0;
    const char *colour = nullptr;
    PairedTimer::Run(
        state,
        [&] {
            colour = colours[turn++ % 2];
            SetAllElementsText(document, document.root(), QString::fromLatin1(colour), QStringLiteral("FONTCOLOR"));
            benchmark::DoNotOptimize(document.toBytes());
        },
        [&] {
            setPlainTexts(plain, "FONTCOLOR", colour);
            ByteWriter writer;
            plain.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
            benchmark::DoNotOptimize(writer.bytes);
        },
        PairedTimer::Clock::ThreadCpu);
}

BENCHMARK(LoadAgainstParsing)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAgainstWriting)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SetAllAgainstPlainWalk)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
