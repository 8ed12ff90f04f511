/*
 * Checks the committed sample skin from two sides: the writer has to reproduce it byte for byte,
 * and its files have to contain what the catalogue, the asset search and the object rules ask for.
 * The writer tests work in temporary folders and leave the sample itself alone. The fixture tests
 * load the committed skin.xml and go through the catalogue's entries, using an entry's path to
 * find its section in the document and its key and imageFile to find its picture on disk. An
 * object that lies outside its screen, or a picture under another name, therefore shows up here
 * without any window being opened.
 */
#include "skingen/object_boxes.h"
#include "skingen/placement_check.h"
#include "skingen/sample_skin_writer.h"

#include "document/element_path.h"
#include "document/screen_catalogue.h"
#include "document/skin_document.h"
#include "support/asset_resolver.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

const QString kSample = QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample");

// Paths are relative to the folder, so that the lists of two different roots can be compared
// directly. Hidden files are included, so that a stray one on either side counts as a difference.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order; without the sort two equal folders could give unequal lists.
    files.sort();
    return files;
}

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened reads as empty and so differs from a counterpart that has
    // content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The element at `path`, or a null node; unlike FindElement it adds nothing.
pugi::xml_node existingElement(const SkinDocument &document, const QString &path)
{
    // child() on a null pugixml node gives a null node again, so a piece missing half way needs no
    // check: the null is carried to the end. SCREENS_MAIN_LOGO steps through SCREENS, MAIN and
    // LOGO.
    pugi::xml_node node = document.root();
    for (const QString &piece : SplitPath(QLatin1Char('_'), path))
        node = node.child(piece.toUtf8().constData());
    return node;
}

// GoogleTest builds a new fixture for each test, so switching the catalogue's image set in one
// test does not reach the next.
class CommittedSample : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        // A fatal failure here keeps the test body from running on an unloaded document.
        ASSERT_TRUE(document.load(kSample + QStringLiteral("/skin.xml"), &error)) << error.toStdString();
    }

    QVector<const CatalogueEntry *> allEntries() const
    {
        QVector<const CatalogueEntry *> entries;
        // The entries are pointers into the catalogue's own lists, screens first, so they must not
        // be used after the catalogue is gone.
        for (const auto *list : {&catalogue.screens(), &catalogue.dialogs()})
            for (const CatalogueEntry &entry : *list)
                entries << &entry;
        return entries;
    }

    ScreenCatalogue catalogue;
    SkinDocument document;
};

} // namespace

// A generator change without a regenerated sample (or a hand edit of the
// sample) fails here.
TEST(SampleSkinWriter, WritesExactlyTheCommittedSample)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(SampleSkinWriter::write(dir.path(), &error)) << error.toStdString();

    const QStringList written = filesBelow(dir.path());
    // This has to be fatal: the loop below pairs files by relative path and relies on both sides
    // having the same ones.
    ASSERT_EQ(written, filesBelow(kSample)) << "regenerate the sample as samples/README.md says";
    QStringList differing;
    for (const QString &file : written)
        if (readAll(dir.filePath(file)) != readAll(kSample + QLatin1Char('/') + file))
            differing << file;
    EXPECT_EQ(differing, QStringList()) << "regenerate the sample as samples/README.md says";
}

TEST(SampleSkinWriter, ReportsAFolderItCannotCreate)
{
    // A plain file stands where the parent folder would have to be. That makes creating file/skin
    // fail for any user, root included, which taking away write permission would not.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(SampleSkinWriter::write(dir.filePath(QStringLiteral("file/skin")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("file/skin"))) << error.toStdString();
}

TEST_F(CommittedSample, EverySectionHasItsSizeAndBothImageSets)
{
    for (const CatalogueEntry *entry : allEntries()) {
        const pugi::xml_node section = existingElement(document, entry->path);
        ASSERT_TRUE(section) << entry->path.toStdString();
        EXPECT_TRUE(IsTextElement(section.child("WIDTH")) && IsTextElement(section.child("HEIGHT")))
            << entry->path.toStdString();
        const QString folder = ScreenCatalogue::imageFolderOf(entry->key);
        EXPECT_TRUE(AssetResolver::resolve(kSample, folder + entry->imageFile).exact) << entry->imageFile.toStdString();
    }
    catalogue.setImageSet(ImageSet::Down);
    // The entries are fetched again after the switch, so that this pass checks the file names of
    // the Down set.
    for (const CatalogueEntry *entry : allEntries()) {
        const QString folder = ScreenCatalogue::imageFolderOf(entry->key);
        EXPECT_TRUE(AssetResolver::resolve(kSample, folder + entry->imageFile).exact) << entry->imageFile.toStdString();
    }
    const QString menu = ScreenCatalogue::screenFolder() + catalogue.menuImageFiles().first();
    EXPECT_TRUE(AssetResolver::resolve(kSample, menu).exact);
}

TEST_F(CommittedSample, PicturesAreWhereTheHomeScreenLooksForThem)
{
    QStringList expected = catalogue.buttonIconFiles() + catalogue.phoneIconFiles();
    // The last logo candidate must exist while the first, checked below, must not, so the list
    // needs at least two names.
    expected << catalogue.logoImageFiles().last();
    for (const QString &file : expected)
        EXPECT_TRUE(AssetResolver::resolve(kSample, file).exact) << file.toStdString();
    // The first logo candidate is missing on purpose: the search must fall back.
    EXPECT_FALSE(AssetResolver::resolve(kSample, catalogue.logoImageFiles().first()).found());
}

TEST_F(CommittedSample, EveryObjectLiesInsideItsScreen)
{
    for (const CatalogueEntry *entry : allEntries()) {
        const QString background = ScreenCatalogue::imageFolderOf(entry->key) + entry->imageFile;
        const QSize image = QImageReader(AssetResolver::find(kSample, background)).size();
        const pugi::xml_node section = existingElement(document, entry->path);
        // Objects must fit both the picture and the stored size. boundedTo() takes the smaller of
        // each dimension: a picture of 800 x 480 with a stored 790 x 500 leaves 790 x 480.
        const QSize stored(ElementText(section.child("WIDTH")).toInt(), ElementText(section.child("HEIGHT")).toInt());
        ASSERT_TRUE(image.isValid()) << entry->imageFile.toStdString();
        EXPECT_EQ(MisplacedObjects(document, catalogue, entry->path, image.boundedTo(stored)), QStringList());
    }
}

TEST_F(CommittedSample, HoldsTheObjectsThePreviewRulesAreAbout)
{
    QStringList required = {
        "SCREENS_MAIN_LOGO", "SCREENS_MAIN_PICTUREBOXES_PICTURE3", "SCREENS_MAIN_MENU_BUTTONS_SETUP",
        "SCREENS_MIXERMAIN_SLIDERS_SLIDER1", "SCREENS_MIXEREQ_LABELS_LABEL1", "SCREENS_MIXERLEVELS_MIXERSPACE",
        "SCREENS_GPS_MAINGPS_SECONDARY_BUTTONS_SECONDARY1_TURNBYTURNLISTVIEWHEIGHT",
        "SCREENS_GPS_ADDRESS_BUTTONS_BUTTON28", "SCREENS_GPS_ADDRESS_BUTTONS_SPACE",
        "SCREENS_GPS_ADDRESS_BUTTONS_SHIFT",
        "SCREENS_GPS_ADDRESS_LABELS_LISTHEADER", "DIALOGS_OSK_BUTTONS_BUTTON33", "DIALOGS_OSK_BUTTONS_ALT",
        "DIALOGS_OSK_LABELS_HEADER", "DIALOGS_NUMBERPAD_BUTTONS_PASSWORDOK", "DIALOGS_NUMBERPAD_BUTTONS_CLOSE",
        "DIALOGS_SETUPSECTION_LABELS_LABEL8", "DIALOGS_SETUPSECTION_BUTTONS_BUTTON4",
        "DIALOGS_SETUPSECTION_LABELS_PAGE",
        "DIALOGS_FILEBROWSER_BUTTONS_LOAD", "DIALOGS_DATETIME_LABELS_YEARHEADER", "DIALOGS_TIME_LABELS_TIMELBL",
    };
    for (const QString &path : required)
        EXPECT_TRUE(existingElement(document, path)) << path.toStdString();

    int iconButtons = 0;
    // && binds tighter than ?:, so a path adds 1 when it lacks MENU and its element also has an
    // ICONX child.
    for (const QString &path : ListScreenObjects(document, QStringLiteral("SCREENS_MAIN")))
        iconButtons += !path.contains(QLatin1String("MENU")) && existingElement(document, path).child("ICONX") ? 1 : 0;
    EXPECT_EQ(iconButtons, 6);
}

// Each variant of the route-guidance screen leaves some of the shared
// section's objects out and shows others.
TEST_F(CommittedSample, EveryRouteGuidanceVariantShowsADifferentPart)
{
    const QString section = catalogue.entry(QStringLiteral("Screen_10"))->path;
    // The empty key gives the count that each variant below has to stay under.
    const int all = CollectObjectBoxes(document, catalogue, section, QString()).size();
    QSet<QStringList> seen;
    for (int n = 10; n <= 17; ++n) {
        const QString key = QStringLiteral("Screen_%1").arg(n);
        QStringList names;
        for (const ObjectBox &box : CollectObjectBoxes(document, catalogue, section, key))
            names << box.name;
        EXPECT_GT(names.size(), 0) << key.toStdString();
        EXPECT_LT(names.size(), all) << key.toStdString();
        seen.insert(names);
    }
    // Eight keys, 10 to 17, are tried and at least six different lists must result, so at most two
    // may repeat an earlier one. Lists are compared in order: the same names in another order
    // count as different.
    EXPECT_GE(seen.size(), 6);
}
