// Comparing two versions of a skin, as "fennick-skin diff OLD NEW" does,
// against the least that any comparison of them must do: read both files and
// parse them. The skin is the sample with its object lists repeated 1, 10 and
// 100 times, against a copy with one value changed; the times of 10 and 100
// show whether comparing grows linearly.
#include "document/element_path.h"
#include "document/skin_difference.h"
#include "document/skin_document.h"
#include "paired_timer.h"
#include "support/file_io.h"
#include "support/scaled_skin.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray readSkin(const QString &file)
{
    QByteArray bytes;
    ReadUserFile(file, &bytes, nullptr);
    return bytes;
}

void DiffAgainstParsingBoth(benchmark::State &state)
{
    const QString older = ScaledSkinPath({int(state.range(0)), {}});
    // The copy with one change sits beside the original, so that both read
    // from the same disk.
    const QString newer = QFileInfo(older).absolutePath() + QStringLiteral("/changed.xml");
    {
        SkinDocument changed;
        QString error;
        if (!changed.load(older, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        WriteChildText(changed, FindElement(changed, QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON1")),
                       QStringLiteral("X"), QStringLiteral("123"));
        if (!changed.save(newer, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    PairedTimer timer(state);
    for (auto _ : state) {
        timer.operation([&] {
            SkinDocument before;
            SkinDocument after;
            if (!before.load(older, nullptr) || !after.load(newer, nullptr))
                state.SkipWithError("a skin does not load");
            const QList<SkinChange> changes = CompareSkins(before, after);
            if (changes.size() != 1)
                state.SkipWithError("the comparison does not find the one change");
        });
        timer.floor([&] {
            for (const QString &file : {older, newer}) {
                pugi::xml_document plain;
                const QByteArray bytes = readSkin(file);
                benchmark::DoNotOptimize(plain.load_buffer(bytes.constData(), size_t(bytes.size()),
                                                           SkinDocument::kParseOptions, pugi::encoding_utf8));
            }
        });
    }
}

} // namespace

BENCHMARK(DiffAgainstParsingBoth)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
