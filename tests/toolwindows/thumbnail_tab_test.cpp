/*
 * Checks the tab from its arithmetic upwards: where an entry lies, what its caption and tool tip
 * say, then whole pages built from picture files. The fixture writes two pictures into a temporary
 * folder, builds a page on them through one decoder and collects the clicks. Pictures may arrive
 * after build() returns, so a test calls decoder.waitForIdle() before it looks at them, unless the
 * decoder has them from an earlier build. Entries are found by object name, since a rebuild or a
 * click's handler may have deleted the earlier ones.
 */
#include "document/screen_catalogue.h"
#include "qt_printers.h"
#include "toolwindows/thumbnail_captions.h"
#include "toolwindows/thumbnail_decoder.h"
#include "toolwindows/thumbnail_entry.h"
#include "toolwindows/thumbnail_tab_builder.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Screens lie ten to a row, 85 + 15 = 100 pixels apart across and 35 + 40 = 75 down; dialogs
// twelve to a row, 60 + 15 = 75 across and 60 + 45 = 105 down. The last value is the caption's
// width.
const ThumbnailGrid kScreens{QStringLiteral("Screen_"), 85, 35, 10, 15, 40, 35, 80};
const ThumbnailGrid kDialogs{QStringLiteral("Dialog_"), 60, 60, 12, 15, 45, 60, 70};

struct GridCase
{
    const ThumbnailGrid *grid;
    int index;
    int left;
    int top;
};

// Only the first row is moved down to 10; a later row starts at its number times the pitch,
// without that 10 added. Screen 24 is column 4 of row 2, so 4 * 100 = 400 and 2 * 75 = 150. The
// cases sit on both sides of a row's end, where a wrong column count shows first.
TEST(ThumbnailPosition, RowsStartAtTenThenFollowThePitch)
{
    const GridCase cases[] = {
        {&kScreens, 0, 0, 10},   {&kScreens, 9, 900, 10}, {&kScreens, 10, 0, 75},
        {&kScreens, 19, 900, 75}, {&kScreens, 20, 0, 150}, {&kScreens, 24, 400, 150},
        {&kDialogs, 11, 825, 10}, {&kDialogs, 12, 0, 105}, {&kDialogs, 22, 750, 105},
        {&kDialogs, 24, 0, 210},
    };
    for (const GridCase &c : cases) {
        const ThumbnailPlace place = ThumbnailPosition(*c.grid, c.index);
        EXPECT_EQ(place.left, c.left) << c.grid->prefix.toStdString() << c.index;
        EXPECT_EQ(place.top, c.top) << c.grid->prefix.toStdString() << c.index;
    }
}

// Every caption of both catalogue pages fits its box and no two look alike;
// names that repeat or that the box cuts alike carry their key.
TEST(ThumbnailCaptions, FitTheirBoxAndNeverLookAlike)
{
    // The same font and box go to the caption code and to the measuring below, so the check holds
    // even where the system puts another font in Tahoma's place.
    const QFont font(QStringLiteral("Tahoma"), 8);
    const ScreenCatalogue catalogue;
    const struct
    {
        const QVector<CatalogueEntry> *entries;
        const char *prefix;
        QSize box;
    } pages[] = {{&catalogue.screens(), "Screen_", {80, 40}}, {&catalogue.dialogs(), "Dialog_", {70, 40}}};
    for (const auto &page : pages) {
        QStringList names;
        for (const CatalogueEntry &entry : *page.entries)
            names << entry.name;
        const QStringList captions = ThumbnailCaptions::captions(names, page.prefix, font, page.box);
        ASSERT_EQ(captions.size(), names.size());
        for (int i = 0; i < captions.size(); ++i) {
            SCOPED_TRACE(captions.at(i).toStdString());
            EXPECT_EQ(captions.count(captions.at(i)), 1);
            const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), page.box),
                                                                 Qt::TextWordWrap, captions.at(i));
            EXPECT_LE(needed.height(), page.box.height());
            // Three forms are allowed: the whole trimmed name, a name cut short with an ellipsis,
            // or one led by its key, as in "Screen_3: ".
            const bool whole = captions.at(i) == names.at(i).trimmed();
            EXPECT_TRUE(whole || captions.at(i).endsWith(QChar(0x2026))
                        || captions.at(i).startsWith(page.prefix + QString::number(i) + ": "));
        }
    }
    // Names are compared trimmed, so "Mixer" and "Mixer " clash, and both get their key, not just
    // the later one.
    const QStringList screens = ThumbnailCaptions::captions({"Mixer", "Radio", "Mixer "}, "Screen_", font, {80, 40});
    EXPECT_EQ(screens, (QStringList{"Screen_0: Mixer", "Radio", "Screen_2: Mixer"}));
    EXPECT_EQ(ThumbnailCaptions::toolTip("GPS - MainScreen Destination Status ", "Screen_11"),
              "GPS - MainScreen Destination Status (Screen_11)");
    // A name of blanks counts as none, which leaves the key alone, without brackets.
    EXPECT_EQ(ThumbnailCaptions::toolTip(" ", "Dialog_7"), "Dialog_7");
}

class ThumbnailTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("screens"));
        // Spelled differently from the catalogue, as skins made on Windows are.
        QImage wide(800, 480, QImage::Format_RGB32);
        wide.fill(Qt::red);
        ASSERT_TRUE(wide.save(folder.filePath(QStringLiteral("screens/Main_Off.png"))));
        QImage tall(100, 200, QImage::Format_RGB32);
        tall.fill(Qt::blue);
        ASSERT_TRUE(tall.save(folder.filePath(QStringLiteral("screens/radio_off.png"))));
        page.resize(1014, 246);
    }

    // The image at index i gets the path "SECTION_i", which its entry carries as help keyword. The
    // subfolder is given as "Screens\" though the disk has "screens", so finding a picture takes
    // both the other separator and the other case.
    void build(const QStringList &images, const QStringList &names, ThumbnailActions actions = {})
    {
        QStringList paths;
        for (int i = 0; i < images.size(); ++i)
            paths << QStringLiteral("SECTION_%1").arg(i);
        // Without a clicked action of its own a test gets this one, so `clicks` staying empty
        // proves that no click was reported.
        if (!actions.clicked)
            actions.clicked = [this](const QString &name) { clicks << name; };
        BuildThumbnailTab(&page, kScreens, folder.path() + QLatin1Char('/'), QStringLiteral("Screens\\"), paths,
                          images, names, decoder, actions);
    }

    // Null once the entry is deleted or if the page never had that index.
    ThumbnailEntry *entry(int i) const
    {
        return page.findChild<ThumbnailEntry *>(QStringLiteral("Screen_") + QString::number(i));
    }

    // Members are destroyed from the last to the first: the decoder goes before the page with its
    // entries, and the folder is removed after both.
    QTemporaryDir folder;
    QWidget page;
    ThumbnailDecoder decoder;
    QStringList clicks;
};

TEST_F(ThumbnailTabTest, BuildsNamedEntriesWithCaptionsAndBlankOnesForMissingFiles)
{
    // Index 5, for example, asks for "missing5.png", which SetUp() never wrote.
    QStringList images;
    for (int i = 0; i < 25; ++i)
        images << (i == 0 ? QStringLiteral("main_off.png") : i == 8 ? QStringLiteral("radio_off.png")
                                                                     : QStringLiteral("missing%1.png").arg(i));
    const QStringList names{QStringLiteral("Main Screen"), QStringLiteral("Main Media Screen")};
    build(images, names);
    decoder.waitForIdle();

    ASSERT_EQ(page.findChildren<ThumbnailEntry *>().size(), 25);
    ThumbnailEntry *home = entry(0);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->toolTip(), QStringLiteral("Main Screen (Screen_0)"));
    EXPECT_EQ(entry(5)->toolTip(), QStringLiteral("Screen_5"));
    EXPECT_EQ(home->helpKeyword(), QStringLiteral("SECTION_0"));
    EXPECT_EQ(home->geometry(), QRect(0, 10, 85, 35));
    // Stretched proportionally: 800 x 480 fits 85 x 35 as 58 x 35.
    EXPECT_EQ(home->picture().size(), QSize(58, 35));
    // 100 x 200 is limited by its height: 35 * 100 / 200 = 17.5, cut to 17.
    EXPECT_EQ(entry(8)->picture().size(), QSize(17, 35));
    EXPECT_TRUE(entry(5)->picture().isNull());
    EXPECT_TRUE(entry(5)->imageFile().isEmpty());

    // Names beyond the name list get no caption.
    const QList<QLabel *> captions = page.findChildren<QLabel *>();
    ASSERT_EQ(captions.size(), 2);
    auto *second = page.findChild<QLabel *>(QStringLiteral("Label_1"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(), QStringLiteral("Main Media Screen"));
    // Column 1 starts at 100, and the caption begins right under the picture, at 10 + 35 = 45.
    EXPECT_EQ(second->geometry(), QRect(100, 45, 80, 40));

    // A blank entry is clicked like any other.
    page.show();
    QTest::mouseClick(entry(5), Qt::LeftButton);
    QTest::mouseClick(entry(0), Qt::LeftButton);
    EXPECT_EQ(clicks, (QStringList{QStringLiteral("Screen_5"), QStringLiteral("Screen_0")}));
}

// The counts are taken straight after the second build, with no event loop between, so the old
// entries and captions must have left the page by the time build() returns.
TEST_F(ThumbnailTabTest, RebuildReplacesEverythingAndReusesDecodedPictures)
{
    build({QStringLiteral("main_off.png"), QStringLiteral("radio_off.png")}, {QStringLiteral("A"), QStringLiteral("B")});
    decoder.waitForIdle();
    build({QStringLiteral("main_off.png")}, {QStringLiteral("A")});
    // Already decoded: the picture is there without waiting.
    ASSERT_EQ(page.findChildren<ThumbnailEntry *>().size(), 1);
    EXPECT_FALSE(entry(0)->picture().isNull());
    EXPECT_EQ(page.findChildren<QLabel *>().size(), 1);
}

// A click may lead to the page being rebuilt (a question waits, the skin
// changes on disk meanwhile): the entry clicked is gone by the release's end.
TEST_F(ThumbnailTabTest, AnEntryRebuiltAwayByItsClickEndsThePressWithoutItself)
{
    QStringList said;
    const ThumbnailActions actions{
        [&](const QString &name) { said << "pressed " + name; },
        [&](const QString &name) {
            said << "clicked " + name;
            // Plays the part of a rebuild: the clicked entry is deleted while its own mouse
            // release is still being handled. After this call the entry may touch neither its
            // members nor its actions.
            qDeleteAll(page.findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        },
        [&](const QString &name) { said << "released " + name; },
    };
    build({QStringLiteral("main_off.png"), QStringLiteral("radio_off.png")}, {}, actions);
    QTest::mouseClick(entry(1), Qt::LeftButton);
    // No "released" follows, since the entry that would report it is gone.
    EXPECT_EQ(said, (QStringList{"pressed Screen_1", "clicked Screen_1"}));
    EXPECT_TRUE(page.findChildren<ThumbnailEntry *>().isEmpty());

    build({QStringLiteral("main_off.png")}, {}, {actions.pressed, {}, actions.released});
    said.clear();
    QTest::mousePress(entry(0), Qt::LeftButton);
    // (-5, -5) lies outside the entry, so the press ends as a release and not as a click.
    QTest::mouseRelease(entry(0), Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(said, (QStringList{"pressed Screen_0", "released Screen_0"}));
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(ThumbnailTabTest, EntryDestroyedBeforeItsPictureArrivesIsSkipped)
{
    // The entry is deleted before anything waits for the decoder, so its request has lost its
    // receiver when the picture is ready. It must still be counted off, or pending() would stay
    // above 0.
    build({QStringLiteral("radio_off.png")}, {});
    qDeleteAll(page.findChildren<QWidget *>());
    decoder.waitForIdle(); // must not touch the deleted entry
    EXPECT_EQ(decoder.pending(), 0);
}

} // namespace
