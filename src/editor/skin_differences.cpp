/*
 * Compares two skins by flattening each tree into a list of leaf elements, path and text, and
 * matching them by path. The older list fills a hash, and each path met in the newer list is taken
 * out of it, so what is left was removed. DescribeChanges turns the result into text.
 */
#include "skin_differences.h"

#include "document/skin_document.h"

#include <QHash>
#include <QStringList>

namespace {

struct TextElement
{
    QString path;
    QString text;
};

// Text and comments are child nodes too, so having a first child is not enough to rule out a leaf.
bool hasElementChildren(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return true;
    return false;
}

// Names are upper-cased before they are counted, so siblings A, B, a become A, B, A[2]. Only
// leaves are recorded: a leaf X that gains a child Y shows up as X_Y added and X removed.
void collect(pugi::xml_node node, const QString &path, QList<TextElement> &out)
{
    if (!hasElementChildren(node)) {
        out.append({path, QString::fromUtf8(node.child_value())});
        return;
    }
    QHash<QString, int> seen;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const QString name = QString::fromUtf8(child.name()).toUpper();
        const int index = seen[name]++;
        QString childPath = path.isEmpty() ? name : path + QLatin1Char('_') + name;
        if (index > 0)
            childPath += QStringLiteral("[%1]").arg(index + 1);
        collect(child, childPath, out);
    }
}

QList<TextElement> textElements(const SkinDocument &document)
{
    QList<TextElement> out;
    if (const pugi::xml_node root = document.root())
        collect(root, QString(), out);
    return out;
}

QString shown(const std::optional<QString> &text)
{
    return text ? QLatin1Char('"') + *text + QLatin1Char('"') : QStringLiteral("(absent)");
}

} // namespace

QList<ElementChange> SkinDifferences(const SkinDocument &older, const SkinDocument &newer)
{
    QHash<QString, QString> before;
    const QList<TextElement> olderElements = textElements(older);
    for (const TextElement &element : olderElements)
        before.insert(element.path, element.text);

    QList<ElementChange> changes;
    for (const TextElement &element : textElements(newer)) {
        const auto found = before.constFind(element.path);
        if (found == before.constEnd())
            changes.append({element.path, std::nullopt, element.text});
        else if (*found != element.text)
            changes.append({element.path, *found, element.text});
        before.remove(element.path);
    }
    // Walks the list rather than the hash, whose order is arbitrary, so removed elements keep the
    // older document's order.
    for (const TextElement &element : olderElements)
        if (before.contains(element.path))
            changes.append({element.path, element.text, std::nullopt});
    return changes;
}

QString DescribeChanges(const QList<ElementChange> &changes)
{
    QStringList lines;
    for (const ElementChange &change : changes)
        lines.append(QStringLiteral("%1: %2 -> %3").arg(change.path, shown(change.oldText), shown(change.newText)));
    return lines.join(QLatin1Char('\n'));
}
