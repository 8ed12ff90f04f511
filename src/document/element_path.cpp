#include "element_path.h"

#include "skin_document.h"
#include "skin_error.h"
#include "value_format.h"

#include <sstream>

namespace {

// Only a to z change; other letters keep their case, as the format requires.
QString upperAscii(QString text)
{
    for (QChar &c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

QString nodeName(pugi::xml_node node)
{
    switch (node.type()) {
    case pugi::node_element:
    case pugi::node_declaration:
    case pugi::node_pi:
        return QString::fromUtf8(node.name());
    case pugi::node_comment:
        return QStringLiteral("#comment");
    case pugi::node_cdata:
        return QStringLiteral("#cdata-section");
    case pugi::node_doctype:
        return QStringLiteral("#doctype");
    default:
        return QStringLiteral("#text");
    }
}

enum class ListMode { ScreenObjects, SectionElements };

void walk(pugi::xml_node node, int depth, const QString &path, ListMode mode, QStringList &out)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        const QString childPath = path + QLatin1Char('_') + nodeName(child);
        const bool textElement = IsTextElement(child);
        if (depth == 1) {
            if (mode == ListMode::SectionElements && !textElement)
                out.append(childPath);
            walk(child, depth + 1, childPath, mode, out);
        } else if (depth % 2 == 0) {
            if (child.first_child() && !textElement) {
                out.append(childPath);
                walk(child, depth + 1, childPath, mode, out);
            }
        } else if (!textElement) {
            out.append(childPath);
            walk(child, depth + 1, childPath, mode, out);
        }
    }
}

QStringList listObjects(const SkinDocument &document, const QString &sectionPath,
                        const QStringList &exclusions, ListMode mode)
{
    const pugi::xml_node section = FindElement(document, sectionPath);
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

pugi::xml_node FindElement(const SkinDocument &document, const QString &path)
{
    pugi::xml_node node = document.root();
    if (!node)
        throw SkinError(QStringLiteral("List index out of bounds (0)"));
    for (const QString &piece : SplitPath(QLatin1Char('_'), path)) {
        if (piece.isEmpty())
            throw SkinError(QStringLiteral("Element path \"%1\" has an empty element name").arg(path));
        const QByteArray name = piece.toUtf8();
        pugi::xml_node child = node.child(name.constData());
        node = child ? child : node.append_child(name.constData());
    }
    return node;
}

QString SerializedXml(pugi::xml_node node)
{
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw);
    return QString::fromStdString(stream.str());
}

bool MentionsName(pugi::xml_node element, const QString &name)
{
    return SerializedXml(element).contains(name);
}

bool IsTextElement(pugi::xml_node node)
{
    return node.type() == pugi::node_element && node.first_child()
           && node.first_child() == node.last_child() && node.first_child().type() == pugi::node_pcdata;
}

QString ElementText(pugi::xml_node node)
{
    return IsTextElement(node) ? QString::fromUtf8(node.first_child().value()) : QString();
}

void WriteChildText(pugi::xml_node element, const QString &name, const QString &text)
{
    const QByteArray key = name.toUtf8();
    pugi::xml_node child = element.child(key.constData());
    if (!child)
        child = element.append_child(key.constData());
    while (child.first_child())
        child.remove_child(child.first_child());
    if (!text.isEmpty())
        child.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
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

int SetAllElementsText(pugi::xml_node start, const QString &value, const QString &name)
{
    if (!start)
        return 0;
    if (IsTextElement(start)) {
        if (QString::fromUtf8(start.name()) != name)
            return 0;
        start.first_child().set_value(convertForElement(value, name).toUtf8().constData());
        return 1;
    }
    int changed = 0;
    for (pugi::xml_node child = start.first_child(); child; child = child.next_sibling())
        changed += SetAllElementsText(child, value, name);
    return changed;
}
