#include "editor/recent_skins.h"
#include "editor/skin_image_watcher.h"
#include "objects/tcs_icon.h"
#include "objects/work_area.h"
#include "qt_printers.h"
#include "tool_window_fixture.h"
#include "toolwindows/thumbnail_decoder.h"
#include "toolwindows/thumbnail_entry.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

QColor colourOf(const QImage &picture)
{
    return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// Whether `condition` comes true within five seconds of the event loop.
bool settles(ToolWindowFixture &windows, const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        windows.navigation->decoder().waitForIdle();
        if (condition())
            return true;
        QTest::qWait(20);
    }
    return false;
}

// Replaces a picture the way image editors save one: a new file renamed
// over the old.
void replacePicture(const QString &file, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(file + ".tmp.png", "PNG"));
    ASSERT_EQ(std::rename(QFile::encodeName(file + ".tmp.png").constData(), QFile::encodeName(file).constData()), 0);
}

} // namespace

// The browser follows the pictures on disk: a background replaced the way
// image editors save it (a new file renamed over the old one), deleted, and
// put back.
TEST(ThumbnailRefresh, ThumbnailsFollowReplacedDeletedAndRestoredPictures)
{
    QTemporaryDir dir;
    ToolWindowFixture::copySample(dir.path());
    ToolWindowFixture windows(dir.filePath("skin.xml"));
    ASSERT_TRUE(windows.opened);
    windows.codeForm->imageWatcher().setSettleTime(50);
    ThumbnailEntry *home = windows.navigation->thumbnail("Screen_0");
    ASSERT_NE(home, nullptr);
    const QString file = home->imageFile();
    ASSERT_FALSE(file.isEmpty());
    const QSize size = QImage(file).size();
    const QColor before = colourOf(home->picture());

    replacePicture(file, size, Qt::red);
    EXPECT_TRUE(settles(windows, [&] { return colourOf(home->picture()) == QColor(Qt::red); }));
    EXPECT_EQ(windows.navigation->thumbnail("Screen_0"), home);

    ASSERT_TRUE(QFile::rename(file, file + ".away"));
    EXPECT_TRUE(settles(windows, [&] { return home->picture().isNull() && home->imageFile().isEmpty(); }));

    ASSERT_TRUE(QFile::copy(QFileInfo(ToolWindowFixture::sampleSkin()).absolutePath() + "/"
                                + QDir(dir.path()).relativeFilePath(file),
                            file));
    EXPECT_TRUE(settles(windows, [&] { return colourOf(home->picture()) == before; }));
    EXPECT_EQ(home->imageFile(), file);
}

// A home screen as large as a 1920 x 1080 skin's and without transparency
// covers the whole work area, so Qt paints nothing of the work area itself,
// only what lies on it. What waits for the first screen to be seen comes all
// the same: the browser's entries, the skin on the list of recent skins and
// its pictures followed on disk.
TEST(ThumbnailRefresh, AHomeScreenCoveringTheWorkAreaStillBringsWhatWaitsForItsPaint)
{
    QTemporaryDir dir;
    ToolWindowFixture::copySample(dir.path());
    QImage large(1920, 1080, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    ASSERT_TRUE(large.save(dir.filePath("Screens/main_off.png"), "PNG"));
    ToolWindowFixture windows(dir.filePath("skin.xml"));
    ASSERT_TRUE(windows.opened);
    const TWorkArea &workArea = *windows.codeForm->workArea();
    ASSERT_TRUE(workArea.Image->testAttribute(Qt::WA_OpaquePaintEvent));
    ASSERT_TRUE(workArea.Image->geometry().contains(workArea.rect()));

    EXPECT_FALSE(windows.navigation->thumbnailsWaiting());
    const QList<ThumbnailEntry *> entries = windows.navigation->findChildren<ThumbnailEntry *>();
    EXPECT_EQ(entries.size(), 48);
    for (const ThumbnailEntry *entry : entries)
        EXPECT_FALSE(entry->picture().isNull()) << qPrintable(entry->objectName());
    EXPECT_EQ(RecentSkins().files().value(0), QFileInfo(dir.filePath("skin.xml")).absoluteFilePath());

    windows.codeForm->imageWatcher().setSettleTime(50);
    ThumbnailEntry *radio = windows.navigation->thumbnail("Screen_8");
    ASSERT_NE(radio, nullptr);
    replacePicture(radio->imageFile(), QSize(800, 480), Qt::red);
    EXPECT_TRUE(settles(windows, [&] { return colourOf(radio->picture()) == QColor(Qt::red); }));
}

// A press on an entry starts decoding its screen's background for the click
// to come; a press released away from the entry forgets that picture, so a
// later click shows the file as it is by then.
TEST(ThumbnailRefresh, APressReleasedAwayLeavesNoStalePictureForALaterClick)
{
    QTemporaryDir dir;
    ToolWindowFixture::copySample(dir.path());
    ToolWindowFixture windows(dir.filePath("skin.xml"));
    ASSERT_TRUE(windows.opened);
    ThumbnailEntry *radio = windows.navigation->thumbnail("Screen_8");
    ASSERT_NE(radio, nullptr);
    const QPoint inside = radio->rect().center();
    QTest::mousePress(radio, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(radio, Qt::LeftButton, {}, radio->rect().bottomRight() + QPoint(10, 10));
    EXPECT_EQ(windows.codeForm->shownScreenKey(), QStringLiteral("Screen_0"));
    // Long enough for the press's decoding to have read the old file.
    QTest::qWait(200);
    replacePicture(radio->imageFile(), QSize(800, 480), Qt::red);

    QTest::mouseClick(radio, Qt::LeftButton, {}, inside);
    EXPECT_EQ(windows.codeForm->shownScreenKey(), QStringLiteral("Screen_8"));
    EXPECT_EQ(colourOf(windows.codeForm->backgroundImage()), QColor(Qt::red));
}

// Image editors save a picture of few colours with a palette; its thumbnail
// must keep its colours.
TEST(ThumbnailRefresh, APaletteImageKeepsItsColoursInItsThumbnail)
{
    QTemporaryDir dir;
    QImage image(800, 480, QImage::Format_Mono);
    image.setColorTable({qRgb(192, 48, 48), qRgb(255, 255, 255)});
    image.fill(0);
    const QString file = dir.filePath("two_colours.png");
    ASSERT_TRUE(image.save(file, "PNG"));
    ThumbnailDecoder decoder;
    QImage thumbnail;
    QObject receiver;
    decoder.request(file, {85, 35}, &receiver, [&](const QImage &decoded) { thumbnail = decoded; });
    decoder.waitForIdle();
    EXPECT_EQ(colourOf(thumbnail), QColor(192, 48, 48));
}
