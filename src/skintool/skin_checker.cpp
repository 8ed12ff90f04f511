/*
 * Checks an opened skin in four passes and returns what it finds as a list of problems. The image
 * pass resolves and decodes the files the catalogue names, the value pass parses property texts in
 * the document, the size pass compares stored sizes with the images, and the position pass loads
 * entries in the editor and looks at where the objects land. Decoded facts are cached in m_images
 * and shared by the image and size passes. The position pass takes the value problems as input, so
 * it must run after them, and it changes what the editor is showing.
 */
#include "skin_checker.h"

#include "document/element_path.h"
#include "document/skin_error.h"
#include "document/value_format.h"
#include "skintool/headless_editor.h"
#include "support/asset_resolver.h"
#include "support/decoded_image.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

enum class ValueKind { Integer, Boolean, Colour };

// Property elements whose text the editor parses, with the form it expects.
ValueKind const *valueKindOf(const QString &name)
{
    // Built once, on the first call, and constant afterwards. An element whose name is not in the
    // table is not parsed by the value check.
    static const QHash<QString, ValueKind> kinds = [] {
        QHash<QString, ValueKind> table;
        for (const char *name : {"X", "Y", "WIDTH", "HEIGHT", "XOFFSET", "YOFFSET", "ICONX", "ICONY", "ICONWIDTH",
                                 "ICONHEIGHT", "TABINDEX", "FONTSIZE", "MIXERSPACE", "TURNBYTURNMAPX",
                                 "TURNBYTURNMAPY", "TURNBYTURNMAPWIDTH", "TURNBYTURNMAPHEIGHT",
                                 "TURNBYTURNLISTVIEWX", "TURNBYTURNLISTVIEWY", "TURNBYTURNLISTVIEWWIDTH",
                                 "TURNBYTURNLISTVIEWHEIGHT"})
            table.insert(QString::fromLatin1(name), ValueKind::Integer);
        for (const char *name : {"ENABLETEXT", "WORDWRAP"})
            table.insert(QString::fromLatin1(name), ValueKind::Boolean);
        for (const char *name : {"FONTCOLOR", "SECONDCOLOR"})
            table.insert(QString::fromLatin1(name), ValueKind::Colour);
        return table;
    }();
    // The pointer leads into the static table, so it stays valid after the return. Null means the
    // name has no expected form.
    const auto found = kinds.constFind(name);
    return found == kinds.cend() ? nullptr : &found.value();
}

// Matches by ending, so ICONWIDTH and TURNBYTURNMAPHEIGHT count as sizes along with WIDTH and
// HEIGHT. Coordinates such as X and XOFFSET do not, and may be negative.
bool isSize(const QString &name)
{
    return name.endsWith(QLatin1String("WIDTH")) || name.endsWith(QLatin1String("HEIGHT"))
           || name == QLatin1String("FONTSIZE");
}

// A well-formed integer the editor would still not show as written.
void checkRange(const QString &name, const QString &text)
{
    // Text that is no integer at all is left to ParseInteger to refuse; the tests below apply only
    // to a parsed number.
    const int value = ParseInteger(text);
    // Both limits are themselves allowed; only values beyond them are reported.
    if (value < -kCoordinateLimit || value > kCoordinateLimit)
        throw SkinError(QStringLiteral("'%1' is outside the range -%2 to %2 that any screen can use; it is shown as %3")
                            .arg(text)
                            .arg(kCoordinateLimit)
                            .arg(ClampCoordinate(value)));
    // "-5" is refused for WIDTH but passes for X. A size of 0 passes too.
    if (value < 0 && isSize(name))
        throw SkinError(QStringLiteral("'%1' is a negative size").arg(text));
}

// Checks by parsing and drops the result: a normal return means the text is well formed, and a
// SkinError carries the reason when it is not.
void parseAs(ValueKind kind, const QString &name, const QString &text)
{
    switch (kind) {
    case ValueKind::Integer:
        checkRange(name, text);
        break;
    case ValueKind::Boolean:
        ParseBoolean(text);
        break;
    case ValueKind::Colour:
        ParseColorText(text);
        break;
    }
}

// Malformed values below `node` of the skin `file`.
void checkValues(pugi::xml_node node, const QString &path, const QString &file, QList<SkinProblem> &problems)
{
    // Walks depth first, so problems come out in document order. Only elements that IsTextElement
    // accepts are parsed; the others are searched for their children.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // Skips comments and other nodes that are not elements.
        if (child.type() != pugi::node_element)
            continue;
        const QString name = QString::fromUtf8(child.name());
        // Paths join the element names with underscores: MEDIA inside SCREENS becomes
        // SCREENS_MEDIA. The path is empty at the root, so a top-level element gets its bare name.
        const QString childPath = path.isEmpty() ? name : path + QLatin1Char('_') + name;
        if (!IsTextElement(child)) {
            checkValues(child, childPath, file, problems);
            continue;
        }
        const ValueKind *kind = valueKindOf(name);
        if (!kind)
            continue;
        const QString text = ElementText(child);
        try {
            parseAs(*kind, name, text);
        } catch (const SkinError &error) {
            // The colour message does not name the text; the others do.
            const QString message = error.message().contains(text)
                                        ? error.message()
                                        : QStringLiteral("'%1': %2").arg(text, error.message());
            // The message has to begin with the element path and a colon, because positionProblems
            // compares the start and end of this text to recognise repeats.
            problems.append({SkinProblem::Severity::Error, childPath, file, QStringLiteral("%1: %2").arg(childPath, message)});
        }
    }
}

QString describe(const CatalogueEntry &entry)
{
    return QStringLiteral("%1 \"%2\"").arg(entry.key, entry.name.trimmed());
}

} // namespace

// The editor must already hold the skin to be checked, since the document, file and folder come
// from its session here. The editor is kept for positionProblems, which shows entries in it.
SkinChecker::SkinChecker(HeadlessEditor &editor)
    : m_editor(editor)
    , m_document(editor.session().TempXML)
    , m_file(editor.session().state.currentSkinFile)
    , m_folder(editor.session().state.currentSkinFolder)
{
}

QVector<CatalogueEntry> SkinChecker::entries() const
{
    return m_catalogue.screens() + m_catalogue.dialogs();
}

QString SkinChecker::imagePath(const CatalogueEntry &entry) const
{
    return ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile;
}

SkinProblem SkinChecker::skinProblem(SkinProblem::Severity severity, const QString &path, const QString &message) const
{
    return {severity, path, m_file, message};
}

// Decodes a file on its first request and answers later ones from m_images, keyed by the path
// passed in. Treat the returned reference as good only until the next call, which may insert into
// the cache.
const SkinChecker::ImageFacts &SkinChecker::facts(const QString &file) const
{
    auto found = m_images.find(file);
    if (found == m_images.end()) {
        QuietImageMessages quiet; // they become problems of the file
        const DecodedImage decoded = DecodedImage::read(file);
        found = m_images.insert(file, {decoded.image.size(), decoded.failure, decoded.messages, decoded.format});
    }
    return *found;
}

// imageProblems runs first and fills the cache that sizeProblems reads. The value problems are
// kept in a variable of their own because they are both returned and passed on to
// positionProblems.
QList<SkinProblem> SkinChecker::problems()
{
    const QList<SkinProblem> images = imageProblems();
    const QList<SkinProblem> values = valueProblems();
    const QList<SkinProblem> sizes = sizeProblems();
    // Showing the entries decodes their images again; what the image
    // library says about them is among the image problems already.
    QuietImageMessages quiet;
    return images + values + sizes + positionProblems(values);
}

QList<SkinProblem> SkinChecker::imageProblems() const
{
    QList<SkinProblem> problems;
    // Shared by all the checks below, so an image used by several entries is reported once, under
    // its first use. The key is the catalogue's spelling: two spellings of one file are both
    // checked, though facts decodes the file only once when they resolve to the same path.
    QSet<QString> seen;
    // `section` is the element path of the screen the image belongs to, if any.
    const auto checkImage = [&](const QString &relative, const QString &use, const QString &section, bool required) {
        if (seen.contains(relative))
            return;
        seen.insert(relative);
        const ResolvedAsset asset = AssetResolver::resolve(m_folder, relative);
        const QDir folder(m_folder);
        // Tested before found(), so that this more exact reason is reported instead of a plain
        // "missing".
        if (!asset.notAFile.isEmpty()) {
            problems.append({required ? SkinProblem::Severity::Error : SkinProblem::Severity::Warning, section,
                             asset.notAFilePath, QStringLiteral("%1: %2 (%3)").arg(relative, asset.notAFile, use)});
            return;
        }
        // An absent image is an error only when it is required; an optional one is passed over in
        // silence.
        if (!asset.found()) {
            if (required)
                problems.append({SkinProblem::Severity::Error, section,
                                 folder.filePath(QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'))),
                                 QStringLiteral("%1: missing (%2)").arg(relative, use)});
            return;
        }
        // A differing spelling is only a warning and does not end the check, so the contents are
        // examined as well and one image can yield several problems.
        if (!asset.exact)
            problems.append({SkinProblem::Severity::Warning, section, asset.path,
                             QStringLiteral("%1: found only as %2 (%3)")
                                 .arg(relative, folder.relativeFilePath(asset.path), use)});
        const ImageFacts &image = facts(asset.path);
        // An image that exists but cannot be decoded is an error even where it is optional. The
        // messages collected while decoding are still added below.
        if (!image.failure.isEmpty())
            problems.append({SkinProblem::Severity::Error, section, asset.path,
                             QStringLiteral("%1: cannot be decoded: %2 (%3)").arg(relative, image.failure, use)});
        // Only names ending in png are held to their format, in whatever letter case. "Back.PNG"
        // holding a JPEG gives the suffix "png" against the format "jpeg" and is reported, while a
        // file named .jpg is not compared. An unknown format is left alone.
        if (const QByteArray named = QFileInfo(relative).suffix().toLower().toLatin1();
            !image.format.isEmpty() && named == "png" && image.format != named)
            problems.append({SkinProblem::Severity::Warning, section, asset.path,
                             QStringLiteral("%1: holds a %2 image, not PNG as its name says; the device may not read "
                                            "it (%3)")
                                 .arg(relative, QString::fromLatin1(image.format.toUpper()), use)});
        for (const QString &message : image.messages)
            problems.append({SkinProblem::Severity::Warning, section, asset.path,
                             QStringLiteral("%1: %2 (%3)").arg(relative, message, use)});
    };

    // A local catalogue, so that switching image sets here leaves m_catalogue as it is for the
    // other passes.
    ScreenCatalogue catalogue;
    // Off comes first, so an image that both sets name is reported as the normal one.
    for (ImageSet set : {ImageSet::Off, ImageSet::Down}) {
        catalogue.setImageSet(set);
        const QString setName = set == ImageSet::Off ? QStringLiteral("normal") : QStringLiteral("pressed");
        for (const CatalogueEntry &entry : catalogue.screens() + catalogue.dialogs())
            checkImage(imagePath(entry), QStringLiteral("%1 image of %2").arg(setName, describe(entry)), entry.path,
                       true);
        // The catalogue spells the screens folder two ways ("Screens\" and
        // "\screens\"); a skin can match only one, so the menu image is
        // checked in the spelling of the backgrounds beside it.
        for (const QString &file : catalogue.menuImageFiles())
            checkImage(ScreenCatalogue::screenFolder() + file, setName + QStringLiteral(" image of the menu strip"),
                       QString(), true);
    }
    // Logo, phone pictures and button icons are only previewed; the editor
    // shows none when they are absent.
    for (const QString &file : catalogue.logoImageFiles())
        checkImage(file, QStringLiteral("logo"), QString(), false);
    // These files are checked last, so one already seen as a background or menu image keeps its
    // stricter check.
    for (const QString &file : catalogue.phoneIconFiles() + catalogue.buttonIconFiles())
        checkImage(file, QStringLiteral("preview icon"), QString(), false);
    return problems;
}

// Starts at the root with an empty path, so the paths in the problems are complete from the
// top-level element down.
QList<SkinProblem> SkinChecker::valueProblems() const
{
    QList<SkinProblem> problems;
    checkValues(m_document.root(), QString(), m_file, problems);
    return problems;
}

QList<SkinProblem> SkinChecker::sizeProblems()
{
    QList<SkinProblem> problems;
    // Several entries can share one section, and a missing section is then reported only for the
    // first of them. Size mismatches are still reported for each entry, as each has its own image.
    QSet<QString> missingSections;
    for (const CatalogueEntry &entry : entries()) {
        if (!ScreenCatalogue::sizeCheckedOn(entry.key))
            continue;
        // Uses the same relative path as the image pass, so an image found there is taken from the
        // cache here.
        const QString file = AssetResolver::find(m_folder, imagePath(entry));
        if (file.isEmpty())
            continue; // reported with the images
        const QSize size = facts(file).size;
        if (!size.isValid())
            continue; // reported with the images
        const pugi::xml_node section = ExistingElement(m_document, entry.path);
        // Looks for a child element, so a section holding only comments or text counts as empty.
        // In pugixml a null node can be searched too and yields a null node, so an absent section
        // takes the same branch.
        if (!section.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; })) {
            if (!missingSections.contains(entry.path))
                problems.append(skinProblem(
                    SkinProblem::Severity::Error, entry.path,
                    QStringLiteral("%1: the section is missing or empty (%2)").arg(entry.path, describe(entry))));
            missingSections.insert(entry.path);
            continue;
        }
        // The editor compares texts, so "0800" or " 800" is out of step too.
        const struct
        {
            // Each row pairs an element name with the image side it must match and the word used
            // in the message, so one loop handles both sides.
            const char *name;
            int pixels;
            const char *what;
        } sides[] = {{"WIDTH", size.width(), "wide"}, {"HEIGHT", size.height(), "high"}};
        for (const auto &side : sides) {
            const QString stored = ElementText(section.child(side.name));
            if (stored == QString::number(side.pixels))
                continue;
            const QString path = entry.path + QLatin1Char('_') + QString::fromLatin1(side.name);
            problems.append(skinProblem(SkinProblem::Severity::Warning, path,
                                        QStringLiteral("%1 is \"%2\" but %3 is %4 pixels %5 (%6)")
                                            .arg(path, stored, imagePath(entry))
                                            .arg(side.pixels)
                                            .arg(QString::fromLatin1(side.what), describe(entry))));
        }
    }
    return problems;
}

// Shows each entry in turn, so the editor is left on the last entry that was tried. Problems are
// either entries that fail to load or objects whose box is not fully inside the background.
QList<SkinProblem> SkinChecker::positionProblems(const QList<SkinProblem> &valueProblems) const
{
    QList<SkinProblem> problems;
    QSet<QString> reported;
    for (const CatalogueEntry &entry : entries()) {
        try {
            m_editor.show(entry);
        } catch (const SkinError &error) {
            // The message names the object ("PATH: text"); a malformed value
            // already reported for an element inside it is not repeated.
            const QString message = error.message();
            // With "SCREENS_MEDIA_TEXT: 'abc' is bad" the object becomes "SCREENS_MEDIA_TEXT_" and
            // the suffix ": 'abc' is bad". A value problem "SCREENS_MEDIA_TEXT_X: 'abc' is bad"
            // matches both ends, so the failure is not repeated. The suffix keeps its colon, which
            // ties the match to the start of a message part.
            const qsizetype colon = message.indexOf(QStringLiteral(": "));
            const QString object = message.left(colon) + QLatin1Char('_');
            const QString suffix = message.mid(colon);
            if (std::none_of(valueProblems.cbegin(), valueProblems.cend(), [&](const SkinProblem &problem) {
                    return problem.message.startsWith(object) && problem.message.endsWith(suffix);
                }))
                problems.append(skinProblem(SkinProblem::Severity::Error, entry.path,
                                            QStringLiteral("%1 stops loading: %2").arg(describe(entry), message)));
            // Loading broke off, so the objects of this entry are not measured.
            continue;
        }
        const QSize image = m_editor.session().shown.picture.size();
        if (image.isEmpty())
            continue; // reported with the images
        for (const ScreenObject &object : m_editor.objects()) {
            const QRect &box = object.onScreen;
            // The far edge may touch the image border: on an image 800 wide, a box at x 700 with
            // width 100 fits, and one at x 701 does not.
            if (box.x() >= 0 && box.y() >= 0 && box.x() + box.width() <= image.width()
                && box.y() + box.height() <= image.height())
                continue;
            // QRect::right() is x + width - 1, the last column covered. A box at x -100 with width
            // 100 ends at -1 and lies outside; with width 101 it ends at 0 and only reaches past
            // the edge.
            const bool apart = box.x() >= image.width() || box.y() >= image.height() || box.right() < 0
                               || box.bottom() < 0;
            const QString message = QStringLiteral("%1: %2 (%3, %4) at %5,%6 size %7x%8 %9 the %10x%11 image")
                                        .arg(describe(entry), object.name, object.className, object.path)
                                        .arg(box.x())
                                        .arg(box.y())
                                        .arg(box.width())
                                        .arg(box.height())
                                        .arg(apart ? QStringLiteral("lies outside") : QStringLiteral("reaches past the edge of"))
                                        .arg(image.width())
                                        .arg(image.height());
            // The message includes the entry, the object and its box, so only objects alike in all
            // of these are merged. The same object shown by two entries is reported for both.
            if (!reported.contains(message))
                problems.append(skinProblem(SkinProblem::Severity::Warning, object.path, message));
            reported.insert(message);
        }
    }
    return problems;
}
