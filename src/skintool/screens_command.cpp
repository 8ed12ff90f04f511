/*
 * Lists the catalogue entries together with what a skin folder and its document hold for them. run
 * checks the options, opens the skin, and builds one ScreenRow per entry through rowOf. The row is
 * then written either as tab-separated text, with sizeText wording the size, or as a JSON object
 * from toJson. Both formats draw on the same row, so a new fact belongs in ScreenRow first and
 * then in each writer.
 */
#include "screens_command.h"

#include "document/screen_catalogue.h"
#include "skintool/report_format.h"
#include "skintool/screen_options.h"
#include "skintool/skin_input.h"
#include "support/asset_resolver.h"

#include <QCommandLineParser>
#include <QDir>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

const QCommandLineOption kFormatOption =
    ReportFormat::option(QStringLiteral("How entries are listed: text (the default), a header and one "
                                        "tab-separated line each, or json, one JSON object per line."));

// One catalogue entry and what the skin holds of it.
struct ScreenRow
{
    // Borrowed from the catalogue, so a row must not outlive it; run uses each row up before
    // moving to the next entry.
    const CatalogueEntry *entry = nullptr;
    QString image;       // relative to the skin folder, spelled as on disk when found
    bool imageFound = false;
    QSize size;          // invalid when the image is missing or unreadable
    bool sectionExists = false;
};

ScreenRow rowOf(const CatalogueEntry &entry, const SkinInput &skin)
{
    ScreenRow row;
    row.entry = &entry;
    // The catalogue's own spelling, which may contain backslashes and may differ from the name on
    // disk.
    const QString relative = ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile;
    const ResolvedAsset image = AssetResolver::resolve(skin.folder(), relative);
    row.imageFound = image.found();
    // Both branches aim at a path relative to the skin folder. A missing image has no spelling on
    // disk, so the catalogue's is shown with forward slashes.
    row.image = row.imageFound ? QDir(skin.folder()).relativeFilePath(image.path)
                               : QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // QImageReader can usually tell the size from the file header without decoding the pixels. It
    // returns an invalid size when it cannot.
    if (row.imageFound)
        row.size = QImageReader(image.path).size();
    row.sectionExists = skin.hasElement(entry.path);
    return row;
}

QString sizeText(const ScreenRow &row)
{
    // Tested before the size, because a missing image has an invalid size too and would otherwise
    // be called unreadable.
    if (!row.imageFound)
        return QStringLiteral("missing");
    if (!row.size.isValid())
        return QStringLiteral("unreadable");
    return QStringLiteral("%1x%2").arg(row.size.width()).arg(row.size.height());
}

QJsonObject toJson(const ScreenRow &row)
{
    // A default QJsonValue is null, so width and height are present in each object even when there
    // is no size to give.
    const bool sized = row.size.isValid();
    return {
        {QStringLiteral("key"), row.entry->key},
        {QStringLiteral("name"), row.entry->name},
        {QStringLiteral("section"), row.entry->path},
        {QStringLiteral("image"), row.image},
        {QStringLiteral("image_found"), row.imageFound},
        {QStringLiteral("width"), sized ? QJsonValue(row.size.width()) : QJsonValue()},
        {QStringLiteral("height"), sized ? QJsonValue(row.size.height()) : QJsonValue()},
        {QStringLiteral("section_exists"), row.sectionExists},
    };
}

} // namespace

QString ScreensCommand::summary() const
{
    return QStringLiteral("List every screen and dialog with its section, image and image size.");
}

QString ScreensCommand::description() const
{
    return QStringLiteral(
        "Prints a header line, then one tab-separated line per catalogue entry, screens first: key,\n"
        "name, section (element path), image (relative to the skin folder, as spelled on disk when\n"
        "found), size (WIDTHxHEIGHT, \"missing\" or \"unreadable\") and section_exists (yes or no).\n"
        "A JSON entry has the members key, name, section, image, image_found, width and height (null\n"
        "without a readable image) and section_exists. The skin is never written.");
}

QList<QCommandLineOption> ScreensCommand::options() const
{
    return {kFormatOption, ScreenOptions::imageSet};
}

QString ScreensCommand::header()
{
    // The column order must match the text line written in run, which does not derive it from
    // here.
    return QStringLiteral("key\tname\tsection\timage\tsize\tsection_exists");
}

int ScreensCommand::run(const QCommandLineParser &parser, ToolOutput &io) const
{
    ReportFormat::Kind format = ReportFormat::Kind::Text;
    ImageSet set = ImageSet::Off;
    QString error;
    SkinInput skin;
    // The checks run left to right and stop at the first failure, so error holds one message and
    // the skin is opened only once both options are good. Nothing has gone to the output stream at
    // this point. The SKIN argument must be present, since first() needs a non-empty list.
    if (!ReportFormat::chosen(parser, &format, &error) || !ScreenOptions::chosenImageSet(parser, &set, &error)
        || !skin.open(parser.positionalArguments().first(), &error)) {
        io.err << "fennick-skin screens: " << error << '\n';
        return ExitUsage;
    }
    ScreenCatalogue catalogue;
    catalogue.setImageSet(set);
    // JSON output has no header, so a script can parse each line as an object by itself.
    if (format == ReportFormat::Kind::Text)
        io.out << header() << '\n';
    // Addresses are taken so that the loop walks the catalogue's own lists without copying them.
    for (const auto *entries : {&catalogue.screens(), &catalogue.dialogs()}) {
        for (const CatalogueEntry &entry : *entries) {
            const ScreenRow row = rowOf(entry, skin);
            // Compact form contains no line breaks, which keeps one object to one line.
            if (format == ReportFormat::Kind::Json)
                io.out << QJsonDocument(toJson(row)).toJson(QJsonDocument::Compact) << '\n';
            else
                io.out << entry.key << '\t' << entry.name << '\t' << entry.path << '\t' << row.image << '\t'
                       << sizeText(row) << '\t' << (row.sectionExists ? "yes" : "no") << '\n';
        }
    }
    return ExitOk;
}
