#include "editor/skin_image_watcher.h"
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

    auto settles = [&](const std::function<bool()> &condition) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            windows.navigation->decoder().waitForIdle();
            if (condition())
                return true;
            QTest::qWait(20);
        }
        return false;
    };

    QImage red(size, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(file + ".tmp.png", "PNG"));
    ASSERT_EQ(std::rename(QFile::encodeName(file + ".tmp.png").constData(), QFile::encodeName(file).constData()), 0);
    EXPECT_TRUE(settles([&] { return colourOf(home->picture()) == QColor(Qt::red); }));
    EXPECT_EQ(windows.navigation->thumbnail("Screen_0"), home);

    ASSERT_TRUE(QFile::rename(file, file + ".away"));
    EXPECT_TRUE(settles([&] { return home->picture().isNull() && home->imageFile().isEmpty(); }));

    ASSERT_TRUE(QFile::copy(QFileInfo(ToolWindowFixture::sampleSkin()).absolutePath() + "/"
                                + QDir(dir.path()).relativeFilePath(file),
                            file));
    EXPECT_TRUE(settles([&] { return colourOf(home->picture()) == before; }));
    EXPECT_EQ(home->imageFile(), file);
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
