#include "source_spans.h"

#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype kCdataOpenLength = 9;   // <![CDATA[
constexpr qsizetype kCommentOpenLength = 4; // <!--

qsizetype endOf(const QByteArray &text, const char *close, qsizetype from)
{
    const qsizetype at = text.indexOf(close, from);
    return at < 0 ? text.size() : at + qsizetype(qstrlen(close));
}

// The position after the ">" that closes the start tag opened before `from`.
qsizetype startTagEnd(const QByteArray &text, qsizetype from)
{
    char quote = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return i + 1;
    }
    return text.size();
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The first thing in [from, to) that may not stand outside the root element:
// only blanks, comments, processing instructions and (before the root) the
// declaration and a document type may.
qsizetype strayContent(const QByteArray &text, qsizetype from, qsizetype to, bool beforeRoot)
{
    qsizetype i = from;
    while (i < to) {
        if (isBlank(text[i]))
            ++i;
        else if (text.mid(i, 4) == "<!--")
            i = endOf(text, "-->", i + 4);
        else if (text.mid(i, 2) == "<?")
            i = endOf(text, "?>", i + 2);
        else if (beforeRoot && text.mid(i, 9) == "<!DOCTYPE") {
            const qsizetype close = text.indexOf('>', i);
            const qsizetype subset = text.indexOf('[', i);
            i = (subset >= 0 && subset < close) ? endOf(text, "]", subset) : i;
            i = endOf(text, ">", i);
        } else
            return i;
    }
    return -1;
}

} // namespace

SourceSpans::Span SourceSpans::spanOf(const QByteArray &text, pugi::xml_node node) const
{
    const qsizetype offset = qsizetype(node.offset_debug());
    Span span;
    switch (node.type()) {
    case pugi::node_element: {
        span.begin = offset - 1;
        span.startTagEnd = startTagEnd(text, offset);
        if (text[span.startTagEnd - 2] == '/') {
            span.end = span.endTagBegin = span.startTagEnd;
            break;
        }
        const Span *last = node.last_child() ? find(node.last_child()) : nullptr;
        span.endTagBegin = text.indexOf('<', last ? last->end : span.startTagEnd);
        span.end = endOf(text, ">", span.endTagBegin);
        break;
    }
    case pugi::node_pcdata:
        span.begin = offset;
        span.end = text.indexOf('<', offset);
        break;
    case pugi::node_cdata:
        span.begin = offset - kCdataOpenLength;
        span.end = endOf(text, "]]>", offset);
        break;
    case pugi::node_comment:
        span.begin = offset - kCommentOpenLength;
        span.end = endOf(text, "-->", offset);
        break;
    default: // processing instructions
        span.begin = offset - 2;
        span.end = endOf(text, "?>", offset);
        break;
    }
    if (span.end < 0)
        span.end = text.size();
    return span;
}

bool SourceSpans::compute(const QByteArray &text, const pugi::xml_document &document, Problem *problem)
{
    m_spans.clear();
    const pugi::xml_node root = document.document_element();

    // Pre-order with depths, then backwards, so that every node's children
    // have their spans before the node itself needs its last child's.
    std::vector<pugi::xml_node> order;
    std::vector<std::pair<pugi::xml_node, int>> pending{{root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > kMaxDepth) {
            *problem = {qsizetype(node.offset_debug()),
                        QStringLiteral("elements are nested more than %1 levels deep").arg(kMaxDepth)};
            return false;
        }
        order.push_back(node);
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
            pending.emplace_back(child, depth + 1);
    }
    for (auto node = order.rbegin(); node != order.rend(); ++node)
        m_spans.emplace(node->internal_object(), spanOf(text, *node));

    const Span &rootSpan = m_spans.at(root.internal_object());
    m_rootBegin = rootSpan.begin;
    m_rootEnd = rootSpan.end;
    if (const qsizetype stray = strayContent(text, 0, m_rootBegin, true); stray >= 0) {
        *problem = {stray, QStringLiteral("text before the root element")};
        return false;
    }
    if (const qsizetype stray = strayContent(text, m_rootEnd, text.size(), false); stray >= 0) {
        const bool element = stray + 1 < text.size() && text[stray] == '<';
        *problem = {stray, element ? QStringLiteral("a second element beside the root element")
                                   : QStringLiteral("text after the root element")};
        return false;
    }
    return true;
}

int SourceSpans::depthOf(pugi::xml_node node)
{
    int depth = -1;
    for (; node && node.type() != pugi::node_document; node = node.parent())
        ++depth;
    return depth;
}

int SourceSpans::heightOf(pugi::xml_node node)
{
    int height = 0;
    std::vector<std::pair<pugi::xml_node, int>> pending{{node, 0}};
    while (!pending.empty()) {
        const auto [current, level] = pending.back();
        pending.pop_back();
        height = std::max(height, level);
        for (pugi::xml_node child = current.first_child(); child; child = child.next_sibling())
            pending.emplace_back(child, level + 1);
    }
    return height;
}

const SourceSpans::Span *SourceSpans::find(pugi::xml_node node) const
{
    const auto found = m_spans.find(node.internal_object());
    return found == m_spans.end() ? nullptr : &found->second;
}

void SourceSpans::forget(pugi::xml_node subtree)
{
    std::vector<pugi::xml_node> pending{subtree};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        m_spans.erase(node.internal_object());
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            pending.push_back(child);
    }
}
