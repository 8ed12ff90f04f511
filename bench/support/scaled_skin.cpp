/*
 * Turns the sample skin into a larger one on disk. The sample is written to a folder first, then
 * its skin.xml is parsed, its object lists are repeated, stored sizes are changed if a background
 * size was asked for, and the result is saved over the same file. The pictures are redrawn last,
 * in place, in that same folder. A map kept for the life of the process lets later requests with
 * equal options reuse the folder already written.
 */
#include "scaled_skin.h"

#include "document/screen_catalogue.h"
#include "skingen/sample_skin_writer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const char *const kObjectLists[] = {"BUTTONS", "LABELS"};

// A child that is absent or holds no text is left alone, so an object without ICONX does not gain
// one.
void ShiftChildValue(pugi::xml_node object, const char *name, int by)
{
    pugi::xml_text text = object.child(name).text();
    if (!text.empty())
        text.set(text.as_int() + by);
}

// Appends the copies after the last original, so the originals keep their
// places and their tab order.
void RepeatObjects(pugi::xml_node list, int multiplier)
{
    // Collected before anything is inserted: a loop over the live list would also meet the new
    // copies and repeat them in turn.
    std::vector<pugi::xml_node> originals;
    for (pugi::xml_node object : list.children())
        if (object.type() == pugi::node_element)
            originals.push_back(object);
    // The blank text before the closing tag stays last; each copy takes the
    // indentation of its original.
    pugi::xml_node closingIndent = list.last_child();
    // A list that does not end in text gets a null node here, which makes insert append at the
    // end.
    if (closingIndent.type() != pugi::node_pcdata)
        closingIndent = pugi::xml_node();
    const auto insert = [&](pugi::xml_node node) {
        return closingIndent ? list.insert_copy_before(node, closingIndent) : list.append_copy(node);
    };
    for (int copy = 2; copy <= multiplier; ++copy) {
        for (pugi::xml_node original : originals) {
            if (original.previous_sibling().type() == pugi::node_pcdata)
                insert(original.previous_sibling());
            pugi::xml_node clone = insert(original);
            clone.set_name((std::string(original.name()) + 'X' + std::to_string(copy)).c_str());
            // One pixel at most, so copies stay inside whatever held their original.
            const int shift = (copy - 1) % 2;
            // Each clone comes from the unshifted original, so shifts do not add up: copies 2 and
            // 4 move by 1, copy 3 by 0. The icon coordinates move by the same amount as the
            // object's.
            for (const char *coordinate : {"X", "Y", "ICONX", "ICONY"})
                ShiftChildValue(clone, coordinate, shift);
        }
    }
}

void RepeatEveryObjectList(pugi::xml_node node, int multiplier)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // Descending before the child's own list is repeated keeps the walk to the sample's nodes;
        // the copies then carry along whatever was repeated inside them.
        RepeatEveryObjectList(child, multiplier);
        for (const char *list : kObjectLists)
            if (std::strcmp(child.name(), list) == 0)
                RepeatObjects(child, multiplier);
    }
}

// Every screen and dialog stores the size of its background.
void ResizeSections(pugi::xml_node root, QSize size)
{
    const ScreenCatalogue catalogue;
    for (const QVector<CatalogueEntry> *entries : {&catalogue.screens(), &catalogue.dialogs()}) {
        for (const CatalogueEntry &entry : *entries) {
            // Walks down from the root by the parts of the path. A part that is not found gives a
            // null node, on which further lookups stay null, so that section is skipped.
            pugi::xml_node section = root;
            for (const QString &name : entry.path.split(QLatin1Char('_')))
                section = section.child(name.toUtf8().constData());
            for (const auto &[name, value] : {std::pair{"WIDTH", size.width()}, std::pair{"HEIGHT", size.height()}})
                if (pugi::xml_text text = section.child(name).text())
                    text.set(value);
        }
    }
}

bool RedrawBackgrounds(const QString &folder, QSize size, QString *error)
{
    for (const char *sub : {"Screens", "Dialogs"}) {
        QDirIterator pictures(folder + '/' + QLatin1String(sub), {QStringLiteral("*.png")}, QDir::Files);
        while (pictures.hasNext()) {
            const QString path = pictures.next();
            const QImage original(path);
            // A file that does not load as an image stops the work; pictures redrawn before it
            // keep their new size.
            if (original.isNull()
                || !original.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(path, "PNG")) {
                *error = QStringLiteral("%1: cannot be redrawn at %2 x %3").arg(path).arg(size.width()).arg(size.height());
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool WriteScaledSkin(const QString &folder, const ScaledSkinOptions &options, QString *error)
{
    if (!SampleSkinWriter::write(folder, error))
        return false;
    QFile skin(QDir(folder).filePath(QStringLiteral("skin.xml")));
    if (!skin.open(QIODevice::ReadOnly)) {
        *error = skin.fileName() + QStringLiteral(": ") + skin.errorString();
        return false;
    }
    const QByteArray sample = skin.readAll();
    skin.close();
    pugi::xml_document document;
    // Blank text must survive parsing, since RepeatObjects copies it as indentation and the raw
    // save adds no layout of its own. load_buffer parses a private copy, so the sample's bytes are
    // still intact when its ending is taken from them.
    if (!document.load_buffer(sample.constData(), size_t(sample.size()), pugi::parse_default | pugi::parse_ws_pcdata)) {
        *error = skin.fileName() + QStringLiteral(": the sample just written does not parse");
        return false;
    }
    RepeatEveryObjectList(document, options.multiplier);
    if (options.backgroundSize.isValid())
        ResizeSections(document.document_element(), options.backgroundSize);
    std::ostringstream scaled;
    // Without format_no_declaration pugixml would put an XML declaration of its own at the top.
    document.save(scaled, "", pugi::format_raw | pugi::format_no_declaration);
    // The tree holds nothing after the root element: keep the sample's own ending.
    const QByteArray ending = sample.mid(sample.lastIndexOf('>') + 1);
    if (!skin.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || skin.write(QByteArray::fromStdString(scaled.str()) + ending) < 0) {
        *error = skin.fileName() + QStringLiteral(": ") + skin.errorString();
        return false;
    }
    skin.close();
    // A default QSize is -1 by -1 and so not valid: the pictures then stay as the sample writer
    // made them.
    return !options.backgroundSize.isValid() || RedrawBackgrounds(folder, options.backgroundSize, error);
}

QString ScaledSkinPath(const ScaledSkinOptions &options)
{
    using Key = std::tuple<int, int, int>;
    static std::map<Key, std::unique_ptr<QTemporaryDir>> written;
    // Without a background size the key for multiplier 10 is {10, -1, -1}, distinct from that of
    // any real size.
    const Key key{options.multiplier, options.backgroundSize.width(), options.backgroundSize.height()};
    std::unique_ptr<QTemporaryDir> &folder = written[key];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        QString error;
        if (!folder->isValid() || !WriteScaledSkin(folder->path(), options, &error)) {
            std::fprintf(stderr, "cannot write a scaled skin: %s\n", qPrintable(error));
            std::abort();
        }
    }
    // Callers with equal options get the same file, so a change saved to it would reach the later
    // ones.
    return folder->filePath(QStringLiteral("skin.xml"));
}
