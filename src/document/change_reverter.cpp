/*
 * Takes selected differences back by editing the working document towards what the other version
 * holds. appendable() and replaced() decide, for each row, between setting a value, appending one
 * element and replacing a whole element; widerElement() reports that choice and revert() carries
 * it out. revert() makes two passes, whole elements and then values and appended elements, and the
 * paths in done let the second pass skip what the first has dealt with.
 */
#include "change_reverter.h"

#include "element_edits.h"
#include "skin_document.h"

#include <algorithm>

namespace {

bool startsWith(const QList<ElementStep> &steps, const QList<ElementStep> &prefix)
{
    return steps.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), steps.begin());
}

// Text and comments between elements do not count as a following element.
pugi::xml_node nextElement(pugi::xml_node node)
{
    for (node = node.next_sibling(); node && node.type() != pugi::node_element; node = node.next_sibling()) {
    }
    return node;
}

} // namespace

ChangeReverter::ChangeReverter(SkinDocument &working, const SkinDocument &other)
    : m_working(working)
    , m_other(other)
{
}

bool ChangeReverter::appendable(const SkinChange &row) const
{
    // An element the working copy lacks goes back at the end of its parent,
    // which is where it stood only when nothing followed it.
    if (row.kind != SkinChange::Kind::Removed)
        return false;
    // The last step names the element itself, so dropping it gives the parent, which the working
    // copy must still have.
    const pugi::xml_node element = FollowSteps(m_other, row.steps);
    return element && !nextElement(element) && FollowSteps(m_working, row.steps.mid(0, row.steps.size() - 1));
}

QList<ElementStep> ChangeReverter::replaced(const SkinChange &row) const
{
    // These rows need no more than their own steps, and a single step has no parent to widen to.
    // Otherwise the parent is put back: a path of three steps becomes its first two.
    if (row.isValue() || appendable(row) || row.kind == SkinChange::Kind::Changed || row.steps.size() <= 1)
        return row.steps;
    return row.steps.mid(0, row.steps.size() - 1);
}

QString ChangeReverter::widerElement(const SkinChange &row) const
{
    if (row.kind == SkinChange::Kind::Image || row.isValue() || appendable(row))
        return {};
    const QList<ElementStep> steps = replaced(row);
    return steps == row.steps || steps.isEmpty() ? QString() : steps.last().name;
}

void ChangeReverter::revert(const QList<SkinChange> &rows) const
{
    // Whole elements first, the widest first: what lies inside one that was
    // put back needs nothing more.
    QList<QList<ElementStep>> wholes;
    for (const SkinChange &row : rows)
        if (row.kind != SkinChange::Kind::Image && !row.isValue() && !appendable(row))
            wholes.append(replaced(row));
    // Fewer steps means nearer the root, so a parent comes before what lies inside it. Two rows
    // widened to the same parent are also handled once, as a path is a prefix of itself.
    std::sort(wholes.begin(), wholes.end(), [](const auto &a, const auto &b) { return a.size() < b.size(); });
    QList<QList<ElementStep>> done;
    const auto covered = [&](const QList<ElementStep> &steps) {
        return std::any_of(done.begin(), done.end(), [&](const auto &prefix) { return startsWith(steps, prefix); });
    };
    for (const QList<ElementStep> &steps : wholes) {
        if (covered(steps))
            continue;
        const pugi::xml_node working = FollowSteps(m_working, steps);
        const pugi::xml_node other = FollowSteps(m_other, steps);
        if (working && other)
            ReplaceElement(m_working, working, other);
        done.append(steps);
    }
    for (const SkinChange &row : rows) {
        if (covered(row.steps))
            continue;
        if (row.isValue()) {
            if (const pugi::xml_node element = FollowSteps(m_working, row.steps))
                SetElementText(m_working, element, row.oldText.value_or(QString()));
        } else if (appendable(row)) {
            const pugi::xml_node parent = FollowSteps(m_working, row.steps.mid(0, row.steps.size() - 1));
            const pugi::xml_node other = FollowSteps(m_other, row.steps);
            const pugi::xml_node added = AppendElement(m_working, parent, row.steps.last().name);
            // A lone text child is set as text, other content is copied over whole, and an element
            // without children stays as appended.
            if (other.first_child() && other.first_child() == other.last_child()
                && other.first_child().type() == pugi::node_pcdata)
                SetElementText(m_working, added, QString::fromUtf8(other.child_value()));
            else if (other.first_child())
                ReplaceElement(m_working, added, other);
        }
    }
}
