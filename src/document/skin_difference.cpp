/*
 * Compares two skins and reports the differences as rows, one part working on the element trees
 * and another on the background images. The tree comparison descends through both documents
 * together, pairing children by name and by occurrence among siblings of that name, and writes a
 * row where values differ or an element was added, removed or moved. Each row carries steps that
 * FollowSteps() can walk to find the element again. The image comparison goes through the screen
 * catalogue in both image sets and compares content hashes. The describing functions turn rows of
 * either kind into single lines of text.
 */
#include "skin_difference.h"

#include "element_path.h"
#include "screen_catalogue.h"
#include "skin_document.h"

#include "support/asset_resolver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool isElement(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

// Returns `node` itself when it is an element already, otherwise the next sibling that is one, or
// a null node at the end. Comments and text between elements are passed over this way.
pugi::xml_node firstElement(pugi::xml_node node)
{
    while (node && !isElement(node))
        node = node.next_sibling();
    return node;
}

pugi::xml_node nextElement(pugi::xml_node node)
{
    return firstElement(node.next_sibling());
}

bool holdsElements(pugi::xml_node node)
{
    return bool(firstElement(node.first_child()));
}

bool sameName(pugi::xml_node a, pugi::xml_node b)
{
    return std::strcmp(a.name(), b.name()) == 0;
}

// The value of an element that holds no elements: its text and character
// data, without comments.
std::string valueOf(pugi::xml_node element)
{
    // Pieces are joined in document order, so text split by a comment or partly written as
    // character data gives the same value as one plain text node.
    std::string value;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            value += child.value();
    return value;
}

// A value as it reads whatever the file's line endings, and with text that
// only lays the file out ("<X>\r\n</X>") read as empty.
std::string normalised(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    // Stays true only while blanks, tabs and line breaks are seen; a carriage return skips the
    // test below, as it can only be part of a line break.
    bool blank = true;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // Both "\r\n" and a lone "\r" become one "\n": "a\r\nb" and "a\nb" read the same.
        if (c == '\r') {
            out += '\n';
            if (i + 1 < value.size() && value[i + 1] == '\n')
                ++i;
            continue;
        }
        blank = blank && (c == ' ' || c == '\t' || c == '\n');
        out += c;
    }
    return blank ? std::string() : out;
}

bool sameValue(pugi::xml_node older, pugi::xml_node newer)
{
    // Most values are one text node that is the same on both sides.
    const pugi::xml_node a = older.first_child();
    const pugi::xml_node b = newer.first_child();
    // A single equal node needs no strings built. Anything else, including a missing text node or
    // a differing line ending, goes to the full comparison below.
    if (a && b && !a.next_sibling() && !b.next_sibling() && a.type() == b.type()
        && std::strcmp(a.value(), b.value()) == 0)
        return true;
    return normalised(valueOf(older)) == normalised(valueOf(newer));
}

// Counts from 0 and only among siblings of the same name: in A, B, A the last element has
// occurrence 1. FollowSteps() counts the same way, and the two must stay in step.
int occurrenceOf(pugi::xml_node node)
{
    int occurrence = 0;
    for (pugi::xml_node sibling = node.previous_sibling(); sibling; sibling = sibling.previous_sibling())
        if (isElement(sibling) && sameName(sibling, node))
            ++occurrence;
    return occurrence;
}

QList<ElementStep> stepsOf(pugi::xml_node node)
{
    QList<ElementStep> steps;
    // Stops before the document element, which is not part of a path; for the document element
    // itself the list is empty. Steps are found from the bottom up, hence the prepend.
    for (; node && node.parent() && node.parent().type() != pugi::node_document; node = node.parent())
        steps.prepend({QString::fromUtf8(node.name()), occurrenceOf(node)});
    return steps;
}

QString stepText(const ElementStep &step)
{
    // People count from 1 here: occurrence 0 shows as "BUTTON" and occurrence 1 as "BUTTON[2]".
    return step.occurrence ? QStringLiteral("%1[%2]").arg(step.name).arg(step.occurrence + 1) : step.name;
}

QString pathOf(const QList<ElementStep> &steps, qsizetype count)
{
    QStringList pieces;
    for (qsizetype i = 0; i < count; ++i)
        pieces.append(stepText(steps[i]));
    return pieces.join(QLatin1Char('_'));
}

// An element's XML without the blank text that lays the file out, so that
// one element reads the same on one line whatever the file's layout.
QString compactXml(pugi::xml_node element)
{
    // The blanks are removed from a copy, so the compared document is left untouched. The explicit
    // list of pending nodes avoids recursion.
    pugi::xml_document copy;
    std::vector<pugi::xml_node> pending{copy.append_copy(element)};
    while (!pending.empty()) {
        pugi::xml_node node = pending.back();
        pending.pop_back();
        for (pugi::xml_node child = node.first_child(); child;) {
            // Taken before the child may be removed, since a removed node can no longer lead to
            // its sibling.
            const pugi::xml_node next = child.next_sibling();
            // Blank text that is an only child is kept, because there it is the element's content
            // and not layout.
            if (IsBlankText(child) && (child.previous_sibling() || next))
                node.remove_child(child);
            else if (isElement(child))
                pending.push_back(child);
            child = next;
        }
    }
    return SerializedXml(copy.first_child());
}

// The position of an element among its element siblings, 1 for the first.
QString positionOf(pugi::xml_node node)
{
    int position = 1;
    for (pugi::xml_node sibling = node.previous_sibling(); sibling; sibling = sibling.previous_sibling())
        position += isElement(sibling) ? 1 : 0;
    return QString::number(position);
}

// The indexes, into `values`, of a longest strictly increasing run: the
// elements that kept their order. Patience sorting, n log n.
std::vector<bool> keptOrder(const std::vector<int> &values)
{
    // Rows report as moved only what is outside this run. For the values 2, 0, 1 the tails end as
    // the positions of 0 and 1, so the result is false, true, true: one element moved, not three.
    std::vector<int> tails;   // index into values of the smallest tail of each length
    std::vector<int> previous(values.size(), -1);
    for (int i = 0; i < int(values.size()); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                         [&](int index, int value) { return values[index] < value; });
        // The entry just before the insertion point ends the best run that this value can extend;
        // the links are followed backwards at the end to recover the run.
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> kept(values.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[i])
        kept[i] = true;
    return kept;
}

// Collects the rows of one comparison by recursion over pairs of elements. The callers do the
// pairing; compare() does not check that the two names agree.
class SkinComparison
{
public:
    QList<SkinChange> rows;

    void compare(pugi::xml_node older, pugi::xml_node newer)
    {
        const bool olderHolds = holdsElements(older);
        const bool newerHolds = holdsElements(newer);
        // Two elements without child elements are compared as values. They never reach the walk
        // over children below.
        if (!olderHolds && !newerHolds) {
            if (!sameValue(older, newer))
                addRow(SkinChange::Kind::Changed, newer, QString::fromUtf8(valueOf(older)),
                       QString::fromUtf8(valueOf(newer)));
            return;
        }
        // An object whose properties are all gone is still the object.
        if (olderHolds != newerHolds && !normalised(valueOf(olderHolds ? newer : older)).empty()) {
            // Text on one side and child elements on the other cannot be matched piece by piece,
            // so the whole element is one change. When the side without elements is blank, the
            // code goes on, and each child gets a row of its own as added or removed.
            addRow(SkinChange::Kind::Changed, newer, valueOrXml(older), valueOrXml(newer), true);
            return;
        }
        // Most children stand where they stood: walk both lists side by side
        // and match by name and occurrence only when one differs.
        pugi::xml_node a = firstElement(older.first_child());
        pugi::xml_node b = firstElement(newer.first_child());
        while (a && b && sameName(a, b)) {
            a = nextElement(a);
            b = nextElement(b);
        }
        // A child left on either side means the names differed at some position or one list was
        // longer, so position alone no longer pairs them.
        if (a || b) {
            compareChildren(older, newer);
            return;
        }
        // Both lists have the same length and names here, so testing `a` is enough.
        for (a = firstElement(older.first_child()), b = firstElement(newer.first_child()); a;
             a = nextElement(a), b = nextElement(b))
            compare(a, b);
    }

private:
    static QString valueOrXml(pugi::xml_node node)
    {
        return holdsElements(node) ? compactXml(node) : QString::fromUtf8(valueOf(node));
    }

    void addRow(SkinChange::Kind kind, pugi::xml_node node, std::optional<QString> oldText,
                std::optional<QString> newText, bool wholeElement = false)
    {
        SkinChange row;
        row.kind = kind;
        // The steps are those of the document `node` belongs to: the older one for a removed
        // element, the newer one for the other rows made here. FollowSteps() has to be given the
        // matching document.
        row.steps = stepsOf(node);
        // An element holding text is a property: its row belongs to its object.
        if (!wholeElement && !holdsElements(node) && row.steps.size() > 1) {
            // For SCREENS, MAIN, BUTTON[2], X the path becomes "SCREENS_MAIN_BUTTON[2]" and the
            // property "X". An element directly below the root has no object to belong to and
            // keeps its own path.
            row.path = pathOf(row.steps, row.steps.size() - 1);
            row.property = stepText(row.steps.last());
        } else
            row.path = pathOf(row.steps, row.steps.size());
        row.oldText = std::move(oldText);
        row.newText = std::move(newText);
        rows.append(std::move(row));
    }

    // Matches the children of two elements by name and occurrence, in
    // general: some were added, removed or put elsewhere.
    void compareChildren(pugi::xml_node older, pugi::xml_node newer)
    {
        // Keyed by name and occurrence. Older children A, B, A are stored as (A,0), (B,0), (A,1)
        // at 0, 1, 2; newer children A, A, C then match 0, 2 and -1, so B is removed and C is
        // added.
        QHash<std::pair<QByteArray, int>, int> olderIndex;
        std::vector<pugi::xml_node> olderChildren;
        {
            QHash<QByteArray, int> seen;
            for (pugi::xml_node child = firstElement(older.first_child()); child; child = nextElement(child)) {
                const QByteArray name(child.name());
                olderIndex.insert({name, seen[name]++}, int(olderChildren.size()));
                olderChildren.push_back(child);
            }
        }
        std::vector<pugi::xml_node> newerChildren;
        std::vector<int> match; // index into olderChildren, -1 for none
        {
            // A fresh count, since occurrences are counted separately on each side.
            QHash<QByteArray, int> seen;
            for (pugi::xml_node child = firstElement(newer.first_child()); child; child = nextElement(child)) {
                const QByteArray name(child.name());
                newerChildren.push_back(child);
                match.push_back(olderIndex.value({name, seen[name]++}, -1));
            }
        }
        // Leaves out the added children, so `kept` has one flag for each matched child and not for
        // each newer child.
        std::vector<int> matchedOrder;
        for (int index : match)
            if (index >= 0)
                matchedOrder.push_back(index);
        const std::vector<bool> kept = keptOrder(matchedOrder);
        std::vector<bool> olderMatched(olderChildren.size(), false);
        size_t matchedAt = 0;
        for (size_t i = 0; i < newerChildren.size(); ++i) {
            const pugi::xml_node child = newerChildren[i];
            if (match[i] < 0) {
                addRow(SkinChange::Kind::Added, child, std::nullopt, valueOrXml(child));
                continue;
            }
            const pugi::xml_node before = olderChildren[size_t(match[i])];
            olderMatched[size_t(match[i])] = true;
            // The counter advances only for matched children, which keeps it aligned with `kept`.
            // A moved child is still compared afterwards, so it can give rows for its contents
            // too.
            if (!kept[matchedAt++])
                addRow(SkinChange::Kind::Moved, child, positionOf(before), positionOf(child));
            compare(before, child);
        }
        // Removed children come last, after all rows of the children still present, in the order
        // the older document had them.
        for (size_t i = 0; i < olderChildren.size(); ++i)
            if (!olderMatched[i])
                addRow(SkinChange::Kind::Removed, olderChildren[i], valueOrXml(olderChildren[i]), std::nullopt);
    }
};

// Tells a missing value, "(none)", from an empty one, shown as two quotes, and writes line breaks
// as \r and \n so that a row stays on one line.
QString shown(const std::optional<QString> &text)
{
    if (!text)
        return QStringLiteral("(none)");
    if (text->isEmpty())
        return QStringLiteral("\"\"");
    QString line = *text;
    return line.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

} // namespace

QString SkinChange::objectName() const
{
    // "SCREENS_MAIN_BUTTON[2]" gives "BUTTON[2]"; a path without "_" is returned whole.
    const qsizetype cut = path.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? path : path.mid(cut + 1);
}

QList<SkinChange> CompareSkins(const SkinDocument &older, const SkinDocument &newer)
{
    const pugi::xml_node olderRoot = older.root();
    const pugi::xml_node newerRoot = newer.root();
    SkinComparison comparison;
    // When either document has no root there is nothing to pair, and the result is empty, just as
    // for two equal skins.
    if (olderRoot && newerRoot)
        comparison.compare(olderRoot, newerRoot);
    return comparison.rows;
}

QList<SkinChange> CompareSkinImages(const QString &olderFolder, const QString &newerFolder)
{
    QHash<QString, QString> hashes; // by file: shared backgrounds are read once
    // Gives no value when the file is not found or cannot be read. Only successful hashes are
    // remembered.
    const auto hashOf = [&](const QString &folder, const QString &relative) -> std::optional<QString> {
        const QString file = AssetResolver::find(folder, relative);
        if (file.isEmpty())
            return std::nullopt;
        const auto known = hashes.constFind(file);
        if (known != hashes.constEnd())
            return *known;
        QFile in(file);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!in.open(QIODevice::ReadOnly) || !hash.addData(&in))
            return std::nullopt;
        // The first 16 hex digits, 64 bits of the hash, serve both for the comparison and as the
        // text shown.
        const QString text = QString::fromLatin1(hash.result().toHex().left(16));
        hashes.insert(file, text);
        return text;
    };
    QList<SkinChange> rows;
    ScreenCatalogue catalogue;
    for (const ImageSet set : {ImageSet::Off, ImageSet::Down}) {
        catalogue.setImageSet(set);
        for (const QVector<CatalogueEntry> *entries : {&catalogue.screens(), &catalogue.dialogs()}) {
            for (const CatalogueEntry &entry : *entries) {
                const QString relative = ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile;
                SkinChange row;
                row.oldText = hashOf(olderFolder, relative);
                row.newText = hashOf(newerFolder, relative);
                // An image missing on both sides compares equal and gives no row; one missing on a
                // single side gives a row with "(none)" there.
                if (row.oldText == row.newText)
                    continue;
                row.kind = SkinChange::Kind::Image;
                row.path = entry.path;
                row.property = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
                // Catalogue paths carry no occurrence numbers, so each step names the first
                // element of its name.
                for (const QString &name : entry.path.split(QLatin1Char('_')))
                    row.steps.append({name, 0});
                rows.append(std::move(row));
            }
        }
    }
    return rows;
}

// The reverse of stepsOf(): no steps give the root, and a step that finds no element gives a null
// node.
pugi::xml_node FollowSteps(const SkinDocument &document, const QList<ElementStep> &steps)
{
    pugi::xml_node node = document.root();
    for (const ElementStep &step : steps) {
        if (!node)
            break;
        const QByteArray name = step.name.toUtf8();
        int occurrence = step.occurrence;
        pugi::xml_node child = node.child(name.constData());
        // Occurrence 0 takes the first child of the name; occurrence 2 moves on twice, or ends at
        // a null node when there are fewer.
        while (child && occurrence-- > 0)
            child = child.next_sibling(name.constData());
        node = child;
    }
    return node;
}

QString DescribeChange(const SkinChange &change)
{
    QString line = change.path;
    if (!change.property.isEmpty())
        line += QStringLiteral("  ") + change.property;
    switch (change.kind) {
    case SkinChange::Kind::Changed:
        // Both texts are passed to one arg() call, so a "%1" or "%2" inside the old value is not
        // filled in by the new one.
        return line + QStringLiteral("  %1 -> %2").arg(shown(change.oldText), shown(change.newText));
    case SkinChange::Kind::Added:
        return line + QStringLiteral("  added: %1").arg(shown(change.newText));
    case SkinChange::Kind::Removed:
        return line + QStringLiteral("  removed: %1").arg(shown(change.oldText));
    case SkinChange::Kind::Moved:
        return line + QStringLiteral("  moved: position %1 -> %2").arg(shown(change.oldText), shown(change.newText));
    case SkinChange::Kind::Image:
        return line + QStringLiteral("  image differs: %1 -> %2").arg(shown(change.oldText), shown(change.newText));
    }
    return line;
}

QString DescribeChanges(const QList<SkinChange> &changes)
{
    // Lines are joined without a final line break, and an empty list gives an empty string.
    QStringList lines;
    for (const SkinChange &change : changes)
        lines.append(DescribeChange(change));
    return lines.join(QLatin1Char('\n'));
}
