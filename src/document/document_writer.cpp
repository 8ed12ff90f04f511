#include "document_writer.h"

#include "skin_document.h"
#include "text_output.h"

#include <algorithm>
#include <vector>

namespace {

struct ByteWriter : pugi::xml_writer
{
    QByteArray bytes;
    void write(const void *data, size_t size) override { bytes.append(static_cast<const char *>(data), qsizetype(size)); }
};

QByteArray printRaw(pugi::xml_node node)
{
    ByteWriter writer;
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.bytes;
}

pugi::xml_node nodeOf(const void *key)
{
    return pugi::xml_node(static_cast<pugi::xml_node_struct *>(const_cast<void *>(key)));
}

// Marks `node` and its ancestors up to the first one marked already.
void markWayUp(pugi::xml_node node, NodeTable<bool> &touched)
{
    for (; node && !std::exchange(touched[node.internal_object()], true); node = node.parent()) {
    }
}

} // namespace

DocumentWriter::DocumentWriter(const SkinDocument &document)
    : m_document(document)
    , m_dom(document.m_dom)
    , m_text(document.m_text)
    , m_encoding(document.m_encoding)
    , m_spans(document.m_spans)
    , m_changes(document.m_changes)
    , m_indent(document.m_indent)
{
}

void DocumentWriter::write(TextOutput &out) const
{
    if (m_text.isEmpty()) {
        ByteWriter writer;
        m_dom.save(writer, m_indent.constData(), pugi::format_indent | pugi::format_no_declaration,
                   pugi::encoding_utf8);
        out.append(writer.bytes);
        return;
    }
    if (m_changes.empty()) {
        out.copy(0, m_text.size());
        return;
    }
    m_document.finishLoad();
    // A changed node with no changed ancestor stands where the file has it,
    // since only a node's own change (a child put in or taken out) moves its
    // children: such nodes are written afresh in the order of the file and
    // the bytes between them copied as they are, which costs the size of the
    // change rather than a walk over the tree. Changes further down mark
    // their way up, so that writing their changed ancestor copies its
    // unchanged parts.
    const pugi::xml_node root = m_dom.document_element();
    // Each change with its span, null when the file does not have the node.
    // The table of changes lists them in the order of their hash, which is
    // also the order of the table of spans, so finding them all reads that
    // table from one end to the other. They are then visited in the order
    // the load listed the spans, which for a parsed skin is the order of the
    // nodes in memory too: in the order of the hash, every change of a large
    // skin fetched its node, its parents and its span from far away.
    struct Change
    {
        const SourceSpans::Span *span;
        const void *key;
    };
    std::vector<Change> changes;
    changes.reserve(m_changes.size());
    m_changes.forEach([&](const void *key, int) { changes.push_back({m_spans.find(nodeOf(key)), key}); });
    std::sort(changes.begin(), changes.end(),
              [](const Change &left, const Change &right) { return std::less<>()(left.span, right.span); });

    // Sized for every change at once, so that it grows only for the
    // parents of changes further down.
    NodeTable<bool> touched;
    touched.clear(m_changes.size());
    struct Rewritten
    {
        qsizetype begin;
        const SourceSpans::Span *span;
        pugi::xml_node node;
    };
    std::vector<Rewritten> rewritten;
    bool allPlaced = true;
    for (const Change &change : changes) {
        const pugi::xml_node changed = nodeOf(change.key);
        pugi::xml_node top = changed;
        bool belowChange = false;
        for (pugi::xml_node up = changed.parent(); up && up.type() != pugi::node_document; up = up.parent()) {
            belowChange = belowChange || m_changes.find(up.internal_object());
            top = up;
        }
        if (changed.type() == pugi::node_document)
            allPlaced = false;
        if (top != root) // held for undo, outside the skin
            continue;
        if (belowChange) {
            markWayUp(changed, touched);
            continue;
        }
        touched[changed.internal_object()] = true;
        if (change.span)
            rewritten.push_back({change.span->begin, change.span, changed});
        allPlaced = allPlaced && change.span;
    }

    out.reserve(m_text.size() + 256);
    if (!allPlaced) {
        writeFromRoot(out);
        return;
    }
    std::sort(rewritten.begin(), rewritten.end(),
              [](const Rewritten &left, const Rewritten &right) { return left.begin < right.begin; });
    qsizetype copiedTo = 0;
    for (const auto &[begin, span, node] : rewritten) {
        out.copy(copiedTo, begin);
        writeNode(node, span, touched, out);
        copiedTo = span->end;
    }
    out.copy(copiedTo, m_text.size());
}

// For a change beside the root, or a changed node the file does not place:
// the way down from the root, as every change marks it.
void DocumentWriter::writeFromRoot(TextOutput &out) const
{
    NodeTable<bool> touched;
    touched.clear(m_changes.size());
    m_changes.forEach([&](const void *key, int) { markWayUp(nodeOf(key), touched); });
    out.copy(0, m_spans.rootBegin());
    writeNode(m_dom.document_element(), m_spans.find(m_dom.document_element()), touched, out);
    out.copy(m_spans.rootEnd(), m_text.size());
}

void DocumentWriter::writeNode(pugi::xml_node node, const SourceSpans::Span *span, const NodeTable<bool> &touched,
                               TextOutput &out) const
{
    const bool changed = touched.find(node.internal_object());
    if (!span || (changed && node.type() != pugi::node_element)) {
        out.append(m_encoding.escapeUnencodable(printRaw(node)));
        return;
    }
    if (!changed) {
        out.copy(span->begin, span->end);
        return;
    }
    const SourceSpans::Tags tags = SourceSpans::tagsOf(m_text, *span);
    if (!node.first_child()) {
        if (tags.selfClosing)
            out.copy(span->begin, span->end);
        else {
            out.copy(span->begin, tags.startTagEnd);
            out.copy(tags.endTagBegin, span->end);
        }
        return;
    }
    if (tags.selfClosing) {
        // "<X/>" gains content: its start tag without the slash, then an end tag.
        qsizetype tagEnd = tags.startTagEnd - 2;
        while (tagEnd > span->begin && (m_text[tagEnd - 1] == ' ' || m_text[tagEnd - 1] == '\t'))
            --tagEnd;
        out.copy(span->begin, tagEnd);
        out.append('>');
    } else
        out.copy(span->begin, tags.startTagEnd);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        writeNode(child, m_spans.find(child), touched, out);
    if (tags.selfClosing)
        out.append(QByteArray("</") + node.name() + '>');
    else
        out.copy(tags.endTagBegin, span->end);
}
