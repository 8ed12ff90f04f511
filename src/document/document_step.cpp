/*
 * Turns a list of finished edits into one undo step with a readable label and the path of the
 * element it touched. The constructor sums up the edits while their nodes are in place, and keeps
 * the label and path as plain strings. undo() and redo() hand the edits back to the document,
 * which moves the same nodes or resets their text. A weak pointer to the document's content guards
 * each use of the stored nodes. Callers ask canAbsorb() before absorb(), which merges a following
 * step into this one.
 */
#include "document_step.h"

#include "element_path.h"
#include "skin_document.h"

#include <QStringList>
#include <algorithm>
#include <set>

namespace {

QString nameOf(pugi::xml_node node)
{
    return QString::fromUtf8(node.name());
}

// The nodes of a run, wherever it is at the moment.
std::vector<pugi::xml_node> runOf(const DocumentEdit &edit)
{
    std::vector<pugi::xml_node> nodes;
    // An inserted run is looked for in the document and a removed one in its holder, which holds
    // only while the step is done, as it is at construction.
    pugi::xml_node node = edit.kind == DocumentEdit::Kind::Inserted
                              ? (edit.previous ? edit.previous.next_sibling() : edit.node.first_child())
                              : edit.holder.first_child();
    for (int i = 0; i < edit.count && node; ++i, node = node.next_sibling())
        nodes.push_back(node);
    return nodes;
}

// Tells a structural element, such as a button with its properties, from a property that holds
// just text.
bool holdsElements(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return true;
    return false;
}

// The climb stops below the root element, whose name is left out: BUTTON1 inside MAIN inside the
// root gives MAIN_BUTTON1. A null node gives an empty path.
QString pathOf(pugi::xml_node element)
{
    QStringList names;
    for (pugi::xml_node node = element; node && node.parent() && node.parent().type() != pugi::node_document;
         node = node.parent())
        names.prepend(nameOf(node));
    return names.join(QLatin1Char('_'));
}

struct Summary
{
    std::vector<pugi::xml_node> properties; // elements whose text changed
    pugi::xml_node structure;               // an element added or replaced as a whole
    bool removedStructure = false;
};

Summary summarise(const std::vector<DocumentEdit> &edits)
{
    Summary summary;
    // Several edits to one element count once, which keeps the numbers in the label right; the
    // order of first change is kept for the path.
    const auto addProperty = [&](pugi::xml_node element) {
        if (std::find(summary.properties.begin(), summary.properties.end(), element) == summary.properties.end())
            summary.properties.push_back(element);
    };
    for (const DocumentEdit &edit : edits) {
        if (edit.kind == DocumentEdit::Kind::Value) {
            // The edit's node is the text itself, so the property is its parent.
            addProperty(edit.node.parent());
            continue;
        }
        for (pugi::xml_node node : runOf(edit)) {
            if (node.type() == pugi::node_pcdata && !IsBlankText(node))
                addProperty(edit.node);
            else if (node.type() == pugi::node_element && holdsElements(node)) {
                // The first structural edit names the step. A removed node now waits in a holder,
                // so its former parent stands for it: taking BUTTON1 out of MAIN gives "Replace
                // MAIN", while putting it in gives "Add BUTTON1".
                if (!summary.structure)
                    summary.structure = edit.kind == DocumentEdit::Kind::Inserted ? node : edit.node;
                summary.removedStructure = summary.removedStructure || edit.kind == DocumentEdit::Kind::Removed;
            } else if (node.type() == pugi::node_element)
                addProperty(node);
        }
    }
    return summary;
}

bool allIn(const std::set<QString> &names, std::initializer_list<const char *> allowed)
{
    return std::all_of(names.begin(), names.end(), [&](const QString &name) {
        return std::any_of(allowed.begin(), allowed.end(), [&](const char *word) { return name == QLatin1String(word); });
    });
}

// Picks the label from the most telling fact down: a structural change, then several owners, then
// a known group of properties on one owner. The order of the group tests matters, since their sets
// overlap.
QString describe(const Summary &summary)
{
    if (summary.structure)
        return (summary.removedStructure ? QStringLiteral("Replace %1") : QStringLiteral("Add %1"))
            .arg(nameOf(summary.structure));
    std::set<QString> names;
    // Owners are told apart by node identity, because different elements can share a name.
    std::set<const void *> owners;
    for (pugi::xml_node property : summary.properties) {
        names.insert(nameOf(property));
        owners.insert(property.parent().internal_object());
    }
    if (summary.properties.empty())
        return QStringLiteral("Edit");
    // FONTCOLOR changed on 12 buttons leaves one name and 12 properties, hence "Set FONTCOLOR on
    // 12 elements".
    if (owners.size() > 1)
        return names.size() == 1 ? QStringLiteral("Set %1 on %2 elements").arg(*names.begin()).arg(summary.properties.size())
                                 : QStringLiteral("Edit %1 elements").arg(summary.properties.size());
    const QString owner = nameOf(summary.properties.front().parent());
    // A button's icon moves with it.
    if (allIn(names, {"X", "Y", "ICONX", "ICONY"}) && (names.count(QStringLiteral("X")) || names.count(QStringLiteral("Y"))))
        return QStringLiteral("Move %1").arg(owner);
    // X and Y alone have returned above, so a WIDTH or HEIGHT is among the names here; X with
    // WIDTH reads as a resize.
    if (allIn(names, {"X", "Y", "WIDTH", "HEIGHT"}))
        return QStringLiteral("Resize %1").arg(owner);
    if (allIn(names, {"ICONX", "ICONY", "ICONWIDTH", "ICONHEIGHT"}))
        return QStringLiteral("Move the icon of %1").arg(owner);
    if (allIn(names, {"XOFFSET", "YOFFSET"}))
        return QStringLiteral("Move the caption of %1").arg(owner);
    if (allIn(names, {"FONTNAME", "FONTSIZE", "FONTSTYLE", "FONTCOLOR"}))
        return QStringLiteral("Change the font of %1").arg(owner);
    if (names.size() == 1)
        return QStringLiteral("Set %1 of %2").arg(*names.begin(), owner);
    return QStringLiteral("Edit %1").arg(owner);
}

} // namespace

DocumentStep::DocumentStep(SkinDocument &document, std::vector<DocumentEdit> edits)
    : m_document(document)
    , m_content(document.content())
    , m_edits(std::move(edits))
{
    const Summary summary = summarise(m_edits);
    m_text = describe(summary);
    m_path = pathOf(summary.structure ? summary.structure
                    : summary.properties.empty() ? pugi::xml_node()
                                                 : summary.properties.front().parent());
}

DocumentStep::~DocumentStep()
{
    // Dropping the step also drops the nodes only it could bring back. Once the content has
    // expired the holders went with it, and their handles must not be touched.
    if (!m_content.expired())
        for (const DocumentEdit &edit : m_edits)
            if (edit.holder)
                m_document.discardHeld(edit.holder);
}

void DocumentStep::undo()
{
    if (m_content.expired())
        return;
    // Newest first, because an edit relies on the state the earlier ones left. With a text set
    // from 1 to 2 and then to 3, going backwards restores 2 and then 1; going forwards would end
    // at 2.
    for (auto edit = m_edits.rbegin(); edit != m_edits.rend(); ++edit)
        m_document.revert(*edit);
}

void DocumentStep::redo()
{
    if (m_content.expired())
        return;
    // Oldest first, so each run finds the sibling it follows already back in place.
    for (DocumentEdit &edit : m_edits)
        m_document.replay(edit);
}

bool DocumentStep::valuesOnly() const
{
    return std::all_of(m_edits.begin(), m_edits.end(),
                       [](const DocumentEdit &edit) { return edit.kind == DocumentEdit::Kind::Value; });
}

std::vector<const void *> DocumentStep::changedObjects() const
{
    std::vector<const void *> elements;
    // Climbs from the text node to its property and on to the object that owns it, which is right
    // for value edits only; canAbsorb() checks valuesOnly() first.
    for (const DocumentEdit &edit : m_edits)
        elements.push_back(edit.node.parent().parent().internal_object());
    // Sorted and without duplicates, so two steps compare equal whatever the order or number of
    // their edits.
    std::sort(elements.begin(), elements.end());
    elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
    return elements;
}

bool DocumentStep::canAbsorb(const DocumentStep &next) const
{
    const std::shared_ptr<const void> content = m_content.lock();
    // Both steps must belong to the same living content; an expired pointer locks to null and
    // refuses the merge.
    return content && content == next.m_content.lock() && valuesOnly() && next.valuesOnly() && m_text == next.m_text
           && changedObjects() == next.changedObjects();
}

void DocumentStep::absorb(DocumentStep &next)
{
    // The later edits go at the end to keep the order undo() needs: X from 10 to 11, then 11 to
    // 12, undoes to 11 and then 10.
    m_edits.insert(m_edits.end(), next.m_edits.begin(), next.m_edits.end());
    // Leaves each edit with one owner, so the emptied step has nothing to undo or discard.
    next.m_edits.clear();
}
