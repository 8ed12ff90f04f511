// fennick-skin check on a skin whose Screens folder holds 100,000 files
// besides its images, with the images' names in another letter case than
// the catalogue's, against the same with the names as the catalogue spells
// them: each name in another case is looked for in a listing of the folder,
// which must be made once, not once per name. The real program runs, as a
// user runs it; "ratio" is the first over the second.

#include "paired_timer.h"
#include "support/scaled_skin.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kOtherFiles = 100000;

void copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// The sample in `folder` with the other files in its Screens folder, and
// its images there renamed to upper case when `otherCase`.
QString crowdedSkin(const QString &folder, bool otherCase)
{
    copyFolder(QFileInfo(ScaledSkinPath({})).absolutePath(), folder);
    const QString screens = folder + QStringLiteral("/Screens");
    for (int i = 0; i < kOtherFiles; ++i)
        QFile(QStringLiteral("%1/other%2.png").arg(screens).arg(i)).open(QIODevice::WriteOnly);
    if (otherCase)
        for (const QString &name : QDir(screens).entryList({QStringLiteral("*_off.png"), QStringLiteral("*_down.png")},
                                                          QDir::Files))
            QFile::rename(screens + QLatin1Char('/') + name, screens + QLatin1Char('/') + name.toUpper());
    return folder + QStringLiteral("/skin.xml");
}

double checkSeconds(const QString &skin)
{
    QProcess check;
    QElapsedTimer clock;
    clock.start();
    check.start(QStringLiteral(FENNICK_SKIN_BINARY), {QStringLiteral("check"), skin});
    check.waitForFinished(-1);
    const double seconds = clock.nsecsElapsed() / 1e9;
    return check.exitStatus() == QProcess::NormalExit && check.exitCode() <= 1 ? seconds : -1;
}

void CheckWithNamesInAnotherCase(benchmark::State &state)
{
    const QTemporaryDir right;
    const QTemporaryDir other;
    const QString rightSkin = crowdedSkin(right.path(), false);
    const QString otherSkin = crowdedSkin(other.path(), true);
    PairedTimer timer(state);
    for (auto _ : state) {
        const double otherCase = checkSeconds(otherSkin);
        const double rightCase = checkSeconds(rightSkin);
        if (otherCase < 0 || rightCase < 0) {
            state.SkipWithError("check failed");
            return;
        }
        timer.operationTook(otherCase);
        timer.floorTook(rightCase);
    }
}
BENCHMARK(CheckWithNamesInAnotherCase)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
