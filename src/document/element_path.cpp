#include "element_path.h"

#include "element_edits.h"
#include "skin_document.h"
#include "skin_error.h"
#include "source_spans.h"
#include "value_format.h"
#include "xml_names.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Only a to z change; other letters keep their case, as the format requires.
QString upperAscii(QString text)
{
    for (QChar &c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

// A child other than the blank text that lays the file out.
bool hasContent(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (!IsBlankText(child))
            return true;
    return false;
}

enum class ListMode { ScreenObjects, SectionElements };

void walk(pugi::xml_node node, int depth, const QString &path, ListMode mode, QStringList &out)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // Comments and text are never objects, nor is a property (an element
        // holding text alone, so nothing below it is listed either), and an
        // element whose name no path can reach would be re-created under
        // another name by every write: all stay in the file untouched. The
        // property test comes first: properties are most of the elements.
        if (child.type() != pugi::node_element || IsTextElement(child) || (depth % 2 == 0 && !hasContent(child)))
            continue;
        const QString name = QString::fromUtf8(child.name());
        if (!IsAddressableName(name))
            continue;
        const QString childPath = path + QLatin1Char('_') + name;
        if (depth != 1 || mode == ListMode::SectionElements)
            out.append(childPath);
        walk(child, depth + 1, childPath, mode, out);
    }
}

QStringList listObjects(const SkinDocument &document, const QString &sectionPath,
                        const QStringList &exclusions, ListMode mode)
{
    // A section the skin lacks has no objects, and listing them adds none.
    const pugi::xml_node section = ExistingElement(document, sectionPath);
    if (!section)
        return {};
    QStringList entries;
    walk(section, 1, sectionPath, mode, entries);
    if (entries.isEmpty())
        entries.append(sectionPath);
    for (const QString &excluded : exclusions)
        entries.removeIf([&](const QString &entry) { return entry.contains(excluded); });
    return entries;
}

QString afterFirstComma(const QString &value)
{
    const int comma = value.indexOf(QLatin1Char(','));
    return comma < 0 ? value : value.mid(comma + 1);
}

QString convertForElement(const QString &value, const QString &name)
{
    static const QStringList plainNames{QStringLiteral("FONTNAME"), QStringLiteral("FONTSIZE"),
                                        QStringLiteral("FONTSTYLE")};
    static const QStringList colourNames{QStringLiteral("FONTCOLOR"), QStringLiteral("SECONDCOLOR"),
                                         QStringLiteral("ENABLETEXT")};
    if (plainNames.contains(name))
        return afterFirstComma(value);
    if (colourNames.contains(name)) {
        // The first character stands for the "#" the value is written with.
        const int comma = value.indexOf(QLatin1Char(','));
        return QLatin1Char('#') + value.mid(comma < 0 ? 1 : comma + 2);
    }
    return QString::number(ParseInteger(afterFirstComma(value)));
}

} // namespace

QStringList SplitPath(QChar separator, const QString &text)
{
    QStringList pieces;
    for (const QString &piece : text.split(separator))
        pieces.append(upperAscii(piece));
    return pieces;
}

namespace {

// The pieces of a path, every one of them checked before anything is looked
// up or created, so that a refused path leaves the document as it was.
QStringList checkedPieces(const SkinDocument &document, const QString &path)
{
    if (!document.root())
        throw SkinError(QStringLiteral("List index out of bounds (0)"));
    const QStringList pieces = SplitPath(QLatin1Char('_'), path);
    for (const QString &piece : pieces) {
        if (piece.isEmpty())
            throw SkinError(QStringLiteral("Element path \"%1\" has an empty element name").arg(path));
        if (!IsLegalElementName(piece))
            throw SkinError(QStringLiteral("Element path \"%1\" names \"%2\", which is not a legal element name")
                                .arg(path, piece));
    }
    return pieces;
}

// Follows `pieces` from the document element as far as the document has
// them; `found` tells how many it followed.
pugi::xml_node followPieces(const SkinDocument &document, const QStringList &pieces, qsizetype &found)
{
    pugi::xml_node node = document.root();
    for (found = 0; found < pieces.size(); ++found) {
        const pugi::xml_node child = node.child(pieces[found].toUtf8().constData());
        if (!child)
            break;
        node = child;
    }
    return node;
}

} // namespace

pugi::xml_node ExistingElement(const SkinDocument &document, const QString &path)
{
    const QStringList pieces = checkedPieces(document, path);
    qsizetype found = 0;
    const pugi::xml_node node = followPieces(document, pieces, found);
    return found == pieces.size() ? node : pugi::xml_node();
}

pugi::xml_node FindElement(SkinDocument &document, const QString &path)
{
    const QStringList pieces = checkedPieces(document, path);
    qsizetype found = 0;
    pugi::xml_node node = followPieces(document, pieces, found);
    if (found < pieces.size())
        RequireNestingRoom(node, int(std::min<qsizetype>(pieces.size() - found, SourceSpans::kMaxDepth)) + 1,
                           QStringLiteral("Element path \"%1\"").arg(path.left(80)));
    for (; found < pieces.size(); ++found)
        node = AppendElement(document, node, pieces[found]);
    return node;
}

namespace {

// True when `piece`, its letters a to z upper-cased as SplitPath does, spells
// `name`. Only ASCII is compared: any other name is left to FindElement.
bool SpellsName(QStringView piece, const char *name)
{
    for (const QChar letter : piece) {
        char16_t c = letter.unicode();
        if (c >= u'a' && c <= u'z')
            c -= u'a' - u'A';
        if (c >= 0x80 || *name != char(c))
            return false;
        ++name;
    }
    return *name == '\0';
}

} // namespace

pugi::xml_node FindElementAgain(SkinDocument &document, pugi::xml_node known, const QString &path)
{
    // From the last piece of the path up, without splitting it.
    pugi::xml_node node = known;
    qsizetype end = path.size();
    while (node && end >= 0) {
        const qsizetype start = end == 0 ? 0 : path.lastIndexOf(QLatin1Char('_'), end - 1) + 1;
        node = SpellsName(QStringView(path).sliced(start, end - start), node.name()) ? node.parent() : pugi::xml_node();
        end = start - 1;
    }
    return node && node == document.root() ? known : FindElement(document, path);
}

QString SerializedXml(pugi::xml_node node)
{
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw);
    return QString::fromStdString(stream.str());
}

namespace {

// Looks for one string in what pugixml prints, as it prints it: no copy of
// the text is kept, only the last few bytes, in case the string straddles
// two of the pieces pugixml hands over.
class SearchingWriter : public pugi::xml_writer
{
public:
    explicit SearchingWriter(std::string_view needle)
        : m_needle(needle)
    {
    }

    void write(const void *data, size_t size) override
    {
        if (m_found)
            return;
        m_window.append(static_cast<const char *>(data), size);
        m_found = m_window.find(m_needle) != std::string::npos;
        if (m_window.size() >= m_needle.size())
            m_window.erase(0, m_window.size() - m_needle.size() + 1);
    }

    bool found() const { return m_found; }

private:
    std::string_view m_needle;
    std::string m_window;
    bool m_found = false;
};

// Whether `needle` is made of capital letters, digits and underscores, with
// at least one capital. pugixml prints such characters as they are, and
// everything it adds around the document's own strings (markup, escapes such
// as "&amp;" or "&#13;") is made of other characters, except the CDATA
// markup. So in what an element without CDATA prints, such a needle can only
// lie inside one of its names, attribute values or texts.
bool findableWithoutPrinting(std::string_view needle)
{
    bool capital = false;
    for (const char c : needle) {
        capital = capital || (c >= 'A' && c <= 'Z');
        if (!(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9') && c != '_')
            return false;
    }
    return capital;
}

enum class Found { Yes, No, NeedsPrinting };

Found findInStrings(pugi::xml_node element, const char *needle)
{
    // Depth first through the tree's own links: no stack to allocate, as this
    // runs for every property an object reads and does not find.
    for (pugi::xml_node node = element;;) {
        switch (node.type()) {
        case pugi::node_cdata:
            return Found::NeedsPrinting;
        case pugi::node_element:
            if (std::strstr(node.name(), needle))
                return Found::Yes;
            for (const pugi::xml_attribute attribute : node.attributes())
                if (std::strstr(attribute.name(), needle) || std::strstr(attribute.value(), needle))
                    return Found::Yes;
            break;
        default: // text, comments and processing instructions
            if (std::strstr(node.name(), needle) || std::strstr(node.value(), needle))
                return Found::Yes;
            break;
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != element && !node.next_sibling())
            node = node.parent();
        if (node == element)
            return Found::No;
        node = node.next_sibling();
    }
}

} // namespace

bool MentionsName(pugi::xml_node element, const QString &name)
{
    const QByteArray needle = name.toUtf8();
    if (needle.isEmpty())
        return true;
    // A child element of that name prints as "<NAME": the usual case of a
    // property that is there needs no printing at all.
    if (element.child(needle.constData()))
        return true;
    const std::string_view wanted(needle.constData(), size_t(needle.size()));
    if (findableWithoutPrinting(wanted)) {
        const Found found = findInStrings(element, needle.constData());
        if (found != Found::NeedsPrinting)
            return found == Found::Yes;
    }
    SearchingWriter writer(wanted);
    element.print(writer, "", pugi::format_raw);
    return writer.found();
}

bool IsBlankText(pugi::xml_node node)
{
    if (node.type() != pugi::node_pcdata)
        return false;
    for (const char *c = node.value(); *c; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n')
            return false;
    return true;
}

bool IsTextElement(pugi::xml_node node)
{
    // Blank text alone is layout, as in "<X> </X>": such an element is empty.
    // Text an edit emptied is still text.
    const pugi::xml_node text = node.first_child();
    return node.type() == pugi::node_element && text && text == node.last_child() && text.type() == pugi::node_pcdata
           && (!IsBlankText(text) || !*text.value());
}

QString ElementText(pugi::xml_node node)
{
    if (!IsTextElement(node))
        return {};
    // QString::fromUtf8 would drop a U+FEFF that starts the value, as if it
    // were a byte order mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(QByteArrayView(node.first_child().value()));
}

void WriteChildText(SkinDocument &document, pugi::xml_node element, const QString &name, const QString &text)
{
    const pugi::xml_node child = element.child(name.toUtf8().constData());
    SetElementText(document, child ? child : AppendElement(document, element, name), text);
}

QStringList ListScreenObjects(const SkinDocument &document, const QString &sectionPath,
                              const QStringList &exclusions)
{
    return listObjects(document, sectionPath, exclusions, ListMode::ScreenObjects);
}

QStringList ListSectionElements(const SkinDocument &document, const QString &sectionPath,
                                const QStringList &exclusions)
{
    return listObjects(document, sectionPath, exclusions, ListMode::SectionElements);
}

namespace {

// The walk of SetAllElementsText. A skin holds tens of thousands of text
// elements: names are compared as bytes, and the value converted once, at the
// first element that takes it.
int setAllTexts(SkinDocument &document, pugi::xml_node start, const QByteArray &name, const QString &value,
                std::optional<QString> &converted)
{
    if (IsTextElement(start)) {
        if (name != start.name())
            return 0;
        if (!converted)
            converted = convertForElement(value, QString::fromUtf8(name));
        SetElementText(document, start, *converted);
        return 1;
    }
    int changed = 0;
    for (pugi::xml_node child = start.first_child(); child; child = child.next_sibling())
        changed += setAllTexts(document, child, name, value, converted);
    return changed;
}

} // namespace

int SetAllElementsText(SkinDocument &document, pugi::xml_node start, const QString &value, const QString &name)
{
    if (!start)
        return 0;
    std::optional<QString> converted;
    return setAllTexts(document, start, name.toUtf8(), value, converted);
}
