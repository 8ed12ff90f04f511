/*
 * Produces the sample skin in dependent steps: the layout becomes a document, the document is
 * checked, and only then are the XML, the backgrounds and the artwork written. The painters get
 * their rectangles from the finished document through CollectObjectBoxes, not from the layout. One
 * catalogue is shared by all steps, and writeBackgrounds switches its image set while it works.
 * The first failure ends the run, and files written by then stay.
 */
#include "sample_skin_writer.h"

#include "artwork_painter.h"
#include "background_painter.h"
#include "object_boxes.h"
#include "placement_check.h"
#include "png_file.h"
#include "sample_layout.h"
#include "skin_xml_builder.h"

#include "document/screen_catalogue.h"
#include "document/skin_document.h"
#include "support/asset_resolver.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The relative name may contain folders; missing ones are created before the image is written.
bool writePng(const QImage &image, const QString &folder, const QString &relative, QString *error)
{
    const QString path = AssetResolver::join(folder, relative);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        if (error)
            *error = QStringLiteral("Cannot create the folder of %1").arg(path);
        return false;
    }
    return PngFile::write(image, path, error);
}

bool checkPlacement(const SampleLayout &layout, const SkinDocument &document, QString *error)
{
    QStringList problems;
    // An object has to fit both the image and the stored size, so the smaller width and the
    // smaller height count: 800 x 480 and 640 x 500 give 640 x 480. Problems of all sections are
    // gathered before failing, one per line.
    for (const SectionLayout &section : layout.sections())
        problems << MisplacedObjects(document, layout.catalogue(), section.path(),
                                     section.imageSize().boundedTo(section.storedSize()));
    if (problems.isEmpty())
        return true;
    if (error)
        *error = problems.join(QLatin1Char('\n'));
    return false;
}

// Returns the first match in list order, or a null rectangle when the section has no box of that
// kind.
QRect boxOfKind(const QVector<ObjectBox> &boxes, BoxKind kind)
{
    for (const ObjectBox &box : boxes)
        if (box.kind == kind)
            return box.rect;
    return {};
}

// Both image sets of every background and of the menu strip. Names without
// "off" have no pressed counterpart and are written once.
bool writeBackgrounds(const SampleLayout &layout, const SkinDocument &document, ScreenCatalogue &catalogue,
                      const QString &folder, QString *error)
{
    // The first screen of the catalogue serves as the home screen, so the list must not be empty.
    const CatalogueEntry &home = catalogue.screens().first();
    const QVector<ObjectBox> homeBoxes = CollectObjectBoxes(document, catalogue, home.path, home.key);
    for (const ImageSet set : {ImageSet::Off, ImageSet::Down}) {
        catalogue.setImageSet(set);
        const BackgroundPainter painter(ImagePalette::forSet(set));
        for (const auto *entries : {&catalogue.screens(), &catalogue.dialogs()}) {
            for (const CatalogueEntry &entry : *entries) {
                // The name is examined after setImageSet. Without this skip, an entry with no
                // pressed image would be written again under the same name, in the pressed
                // palette.
                if (set == ImageSet::Down && !entry.imageFile.contains(QLatin1String("down")))
                    continue;
                // The lookup cannot yield nullptr here, because SkinXmlBuilder::build has already
                // failed if a catalogue path had no layout.
                const QSize size = layout.section(entry.path)->imageSize();
                // Passing the key leaves out objects of other variants, so entries that share a
                // section can still get different images.
                const QVector<ObjectBox> boxes = CollectObjectBoxes(document, catalogue, entry.path, entry.key);
                const QImage image = painter.screen(entry, size, boxes);
                if (!writePng(image, folder, ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile, error))
                    return false;
            }
        }
        const QImage strip = painter.menuStrip(boxOfKind(homeBoxes, BoxKind::MenuStrip), homeBoxes);
        if (!writePng(strip, folder, ScreenCatalogue::screenFolder() + catalogue.menuImageFiles().first(), error))
            return false;
    }
    // Puts the catalogue back to the set without pressed images before writeArtwork uses it.
    catalogue.setImageSet(ImageSet::Off);
    return true;
}

bool writeArtwork(const SkinDocument &document, const ScreenCatalogue &catalogue, const QString &folder,
                  QString *error)
{
    const CatalogueEntry &home = catalogue.screens().first();
    const QRect logo = boxOfKind(CollectObjectBoxes(document, catalogue, home.path, home.key), BoxKind::Logo);
    // Only the last logo candidate exists, so the editor's search for one
    // has to pass over the first.
    if (!writePng(ArtworkPainter::logo(logo.size()), folder, catalogue.logoImageFiles().last(), error))
        return false;
    for (const QString &file : catalogue.buttonIconFiles())
        if (!writePng(ArtworkPainter::buttonIcon(file), folder, file, error))
            return false;
    for (const QString &file : catalogue.phoneIconFiles())
        if (!writePng(ArtworkPainter::phoneIcon(file), folder, file, error))
            return false;
    return true;
}

} // namespace

bool SampleSkinWriter::write(const QString &folder, QString *error)
{
    // Declared before the layout, which keeps a reference to it.
    ScreenCatalogue catalogue;
    const SampleLayout layout(catalogue);
    SkinDocument document;
    // Placement is checked only once the build has succeeded, and both come before the folder is
    // created, so a faulty layout leaves the disk untouched.
    if (!SkinXmlBuilder::build(layout, document, error) || !checkPlacement(layout, document, error))
        return false;
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    return document.save(QDir(folder).filePath(QStringLiteral("skin.xml")), error)
           && writeBackgrounds(layout, document, catalogue, folder, error)
           && writeArtwork(document, catalogue, folder, error);
}
