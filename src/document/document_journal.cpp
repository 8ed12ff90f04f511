// The journal of a document: the three changes every edit is made of (a
// text node's value set, a run of nodes put in, a run taken out), the count
// of changes on each node that tells a save what to write afresh, and the
// steps handed to undo, which revert and replay the very same nodes.
#include "skin_document.h"

#include <vector>

void SkinDocument::setRecording(bool recording)
{
    m_recording = recording;
    m_pending.clear();
}

std::unique_ptr<DocumentStep> SkinDocument::takeStep()
{
    if (m_pending.empty())
        return nullptr;
    return std::make_unique<DocumentStep>(*this, std::exchange(m_pending, {}));
}

void SkinDocument::countChange(pugi::xml_node element, int delta)
{
    const auto key = element.internal_object();
    if ((m_changes[key] += delta) == 0)
        m_changes.remove(key);
}

void SkinDocument::record(DocumentEdit edit)
{
    if (!m_recording)
        return;
    m_pending.push_back(std::move(edit));
    if (m_listener)
        m_listener();
}

void SkinDocument::setValue(pugi::xml_node text, const QByteArray &value)
{
    // The journal's copies of both values only while it records.
    DocumentEdit edit;
    if (m_recording) {
        edit.node = text;
        edit.before = text.value();
        edit.after = value.toStdString();
    }
    text.set_value(value.constData());
    countChange(text, +1);
    record(std::move(edit));
}

namespace {

DocumentEdit runEdit(DocumentEdit::Kind kind, pugi::xml_node parent, pugi::xml_node first, int count)
{
    DocumentEdit edit;
    edit.kind = kind;
    edit.node = parent;
    edit.previous = first.previous_sibling();
    edit.count = count;
    return edit;
}

} // namespace

void SkinDocument::noteInserted(pugi::xml_node parent, pugi::xml_node first, int count)
{
    countChange(parent, +1);
    record(runEdit(DocumentEdit::Kind::Inserted, parent, first, count));
}

void SkinDocument::removeRun(pugi::xml_node parent, pugi::xml_node first, int count)
{
    countChange(parent, +1);
    if (m_recording) {
        DocumentEdit edit = runEdit(DocumentEdit::Kind::Removed, parent, first, count);
        hold(edit);
        record(std::move(edit));
        return;
    }
    for (int i = 0; i < count; ++i) {
        const pugi::xml_node next = first.next_sibling();
        forget(first);
        parent.remove_child(first);
        first = next;
    }
}

// Nodes out of the document wait in holders beside the root element, where
// no path reaches them and no save writes them.
void SkinDocument::hold(DocumentEdit &edit)
{
    if (!edit.holder)
        edit.holder = m_dom.append_child("held");
    for (int i = 0; i < edit.count; ++i)
        edit.holder.append_move(edit.previous ? edit.previous.next_sibling() : edit.node.first_child());
}

void SkinDocument::place(DocumentEdit &edit)
{
    pugi::xml_node after = edit.previous;
    while (const pugi::xml_node node = edit.holder.first_child())
        after = after ? edit.node.insert_move_after(node, after) : edit.node.prepend_move(node);
}

void SkinDocument::revert(DocumentEdit &edit)
{
    finishLoad();
    switch (edit.kind) {
    case DocumentEdit::Kind::Value:
        edit.node.set_value(edit.before.c_str());
        countChange(edit.node, -1);
        return;
    case DocumentEdit::Kind::Inserted:
        hold(edit);
        break;
    case DocumentEdit::Kind::Removed:
        place(edit);
        break;
    }
    countChange(edit.node, -1);
}

void SkinDocument::replay(DocumentEdit &edit)
{
    finishLoad();
    switch (edit.kind) {
    case DocumentEdit::Kind::Value:
        edit.node.set_value(edit.after.c_str());
        countChange(edit.node, +1);
        return;
    case DocumentEdit::Kind::Inserted:
        place(edit);
        break;
    case DocumentEdit::Kind::Removed:
        hold(edit);
        break;
    }
    countChange(edit.node, +1);
}

void SkinDocument::discardHeld(pugi::xml_node holder)
{
    finishLoad();
    forget(holder);
    m_dom.remove_child(holder);
}

void SkinDocument::forget(pugi::xml_node subtree)
{
    m_spans.forget(subtree);
    std::vector<pugi::xml_node> pending{subtree};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        m_changes.remove(node.internal_object());
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            pending.push_back(child);
    }
}
