#include "source_spans.h"

#include "element_edits.h"
#include "paired_walk.h"
#include "skin_document.h"
#include "skin_error.h"

#include <algorithm>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr qsizetype kCdataOpenLength = 9;   // <![CDATA[
constexpr qsizetype kCommentOpenLength = 4; // <!--

qsizetype endOf(const QByteArray &text, const char *close, qsizetype from)
{
    const qsizetype at = text.indexOf(close, from);
    return at < 0 ? text.size() : at + qsizetype(qstrlen(close));
}

qsizetype endOf(const QByteArray &text, char close, qsizetype from)
{
    const qsizetype at = text.indexOf(close, from);
    return at < 0 ? text.size() : at + 1;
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

// `lastChildEnd` is where the node's last child ends; ignored for a node
// without children.
SourceSpans::Span spanOf(const QByteArray &text, pugi::xml_node node, qsizetype lastChildEnd)
{
    const qsizetype offset = qsizetype(node.offset_debug());
    SourceSpans::Span span;
    switch (node.type()) {
    case pugi::node_element: {
        span.begin = offset - 1;
        const qsizetype tagEnd = startTagEnd(text, offset);
        span.end = text[tagEnd - 2] == '/'
                       ? tagEnd
                       : endOf(text, '>', text.indexOf('<', node.first_child() ? lastChildEnd : tagEnd));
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

// Below this much text the tree is checked on one thread. Checked on one
// thread throughout, a load of a hundred times the sample's objects took 1.2
// times as long; at ten times there was no difference beyond the noise.
constexpr qsizetype kTwoThreadCheckSize = 1 << 20;

// Why a skin cannot hold `node`'s own text or its attributes' values: a
// control character other than tab, line feed and carriage return, in the
// file or written as a character reference (&#1;). XML has no place for
// them, the device's parser refuses them, and an edit cannot write them.
// Empty when it can hold them.
QString controlCharacterIn(pugi::xml_node node)
{
    const auto refused = [](const char *value) {
        for (const char *c = value; *c; ++c)
            if (static_cast<unsigned char>(*c) < 0x20 && *c != '\t' && *c != '\n' && *c != '\r') {
                try {
                    RequireXmlText(QString::fromUtf8(value));
                } catch (const SkinError &error) {
                    return error.message();
                }
            }
        return QString();
    };
    QString why = refused(node.value());
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute && why.isEmpty();
         attribute = attribute.next_attribute())
        why = refused(attribute.value());
    return why;
}

// The first node in document order, among `first`, its following siblings
// before `end` and all their descendants, that a skin cannot hold: one that
// stands more than SourceSpans::kMaxDepth levels below the root, or one
// with a control character; `first` is a child of the root.
SourceSpans::Problem firstRefused(pugi::xml_node first, pugi::xml_node end)
{
    struct Check : pugi::xml_tree_walker
    {
        SourceSpans::Problem problem{-1, {}};
        bool refuse(pugi::xml_node node, const QString &reason)
        {
            problem = {qsizetype(node.offset_debug()), reason};
            return false;
        }
        bool for_each(pugi::xml_node &node) override
        {
            // The walked child of the root stands at depth 1; what the walk
            // calls depth 0 is its children, at depth 2.
            if (depth() + 2 > SourceSpans::kMaxDepth)
                return refuse(node, QStringLiteral("elements are nested more than %1 levels deep")
                                        .arg(SourceSpans::kMaxDepth));
            const QString control = controlCharacterIn(node);
            return control.isEmpty() || refuse(node, control);
        }
    };
    for (pugi::xml_node node = first; node != end; node = node.next_sibling()) {
        Check check;
        if (const QString control = controlCharacterIn(node); !control.isEmpty())
            check.refuse(node, control);
        else
            node.traverse(check);
        if (check.problem.offset >= 0)
            return check.problem;
    }
    return {-1, {}};
}

// The same over all the root's children, a large skin's in two halves at
// once, split where its text is: the walk touches every node of the tree,
// and waits for a load that has nothing else to do yet.
SourceSpans::Problem firstRefused(const QByteArray &text, pugi::xml_node root)
{
    if (const QString control = controlCharacterIn(root); !control.isEmpty())
        return {qsizetype(root.offset_debug()), control};
    pugi::xml_node laterHalf;
    if (text.size() >= kTwoThreadCheckSize && std::thread::hardware_concurrency() > 1) {
        laterHalf = root.first_child();
        while (laterHalf && laterHalf.offset_debug() < text.size() / 2)
            laterHalf = laterHalf.next_sibling();
    }
    if (!laterHalf)
        return firstRefused(root.first_child(), {});
    const auto checkLaterHalf = [laterHalf] { return firstRefused(laterHalf, {}); };
    std::future<SourceSpans::Problem> later;
    try {
        later = std::async(std::launch::async, checkLaterHalf);
    } catch (const std::system_error &) {
        // No thread to be had: the later half after the first, here.
        later = std::async(std::launch::deferred, checkLaterHalf);
    }
    const SourceSpans::Problem inFirstHalf = firstRefused(root.first_child(), laterHalf);
    const SourceSpans::Problem inLaterHalf = later.get();
    return inFirstHalf.offset >= 0 ? inFirstHalf : inLaterHalf;
}

} // namespace

std::optional<SourceSpans::Span> SourceSpans::check(const QByteArray &text, const pugi::xml_document &document,
                                                    Problem *problem)
{
    const pugi::xml_node root = document.document_element();

    if (const Problem refused = firstRefused(text, root); refused.offset >= 0) {
        *problem = refused;
        return std::nullopt;
    }

    // The root element ends after its last child, which ends after its own
    // last child: the spans along that edge of the tree are enough.
    std::vector<pugi::xml_node> lastEdge{root};
    while (const pugi::xml_node child = lastEdge.back().last_child())
        lastEdge.push_back(child);
    Span span;
    for (auto node = lastEdge.rbegin(); node != lastEdge.rend(); ++node)
        span = spanOf(text, *node, span.end);

    if (const qsizetype stray = strayContent(text, 0, span.begin, true); stray >= 0) {
        *problem = {stray, QStringLiteral("text before the root element")};
        return std::nullopt;
    }
    if (const qsizetype stray = strayContent(text, span.end, text.size(), false); stray >= 0) {
        const bool element = stray + 1 < text.size() && text[stray] == '<';
        *problem = {stray, element ? QStringLiteral("a second element beside the root element")
                                   : QStringLiteral("text after the root element")};
        return std::nullopt;
    }
    return span;
}

void SourceSpans::list(const QByteArray &text, const pugi::xml_document &document, Span rootSpan,
                       const std::atomic<bool> &stop)
{
    m_rootBegin = rootSpan.begin;
    m_rootEnd = rootSpan.end;
    m_listed.clear();
    m_indexed = false;
    // One walk in document order that takes each span as it leaves the node:
    // an element's last child is the node left just before it, and its end
    // tag follows that child's end.
    const auto enter = [](pugi::xml_node node) {
        while (node.first_child())
            node = node.first_child();
        return node;
    };
    constexpr std::size_t kNodesBetweenStopChecks = 4096;
    const pugi::xml_node root = document.document_element();
    qsizetype previousEnd = 0;
    for (pugi::xml_node node = enter(root);;) {
        const Span span = spanOf(text, node, previousEnd);
        m_listed.push_back({node.internal_object(), span});
        previousEnd = span.end;
        if (node == root || (m_listed.size() % kNodesBetweenStopChecks == 0 && stop.load(std::memory_order_relaxed)))
            return;
        if (const pugi::xml_node next = node.next_sibling())
            node = enter(next);
        else
            node = node.parent();
    }
}

SourceSpans::Tags SourceSpans::tagsOf(const QByteArray &text, const Span &element)
{
    Tags tags;
    tags.startTagEnd = startTagEnd(text, element.begin + 1);
    tags.selfClosing = text[tags.startTagEnd - 2] == '/';
    // Nothing in an end tag is a "<".
    tags.endTagBegin = tags.selfClosing ? element.end : text.lastIndexOf('<', element.end - 1);
    return tags;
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
    index();
    const std::uint32_t *place = m_spans.find(node.internal_object());
    return place ? &m_listed[*place].span : nullptr;
}

void SourceSpans::index() const
{
    if (m_indexed)
        return;
    m_spans.clear(m_listed.size());
    for (std::size_t place = 0; place < m_listed.size(); ++place)
        m_spans[m_listed[place].node] = std::uint32_t(place);
    m_indexed = true;
}

void SourceSpans::clear()
{
    m_listed.clear();
    m_spans.clear();
    m_indexed = true;
}

void SourceSpans::forget(pugi::xml_node subtree)
{
    index();
    std::vector<pugi::xml_node> pending{subtree};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        m_spans.remove(node.internal_object());
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            pending.push_back(child);
    }
}

void SourceSpans::copyFrom(const SourceSpans &other, pugi::xml_node original, pugi::xml_node copy)
{
    m_rootBegin = other.m_rootBegin;
    m_rootEnd = other.m_rootEnd;
    // While the other's tree keeps the shape it was listed in, a walk meets
    // its nodes in the listed order, and the copy's nodes pair up with them
    // one by one. Otherwise the other's table finds each span.
    if (!other.m_indexed) {
        m_listed.clear();
        m_listed.reserve(other.m_listed.size());
        m_indexed = false;
        std::size_t next = 0;
        bool sameShape = true;
        WalkPairsLeaving(original, copy, [&](pugi::xml_node from, pugi::xml_node to) {
            sameShape = sameShape && next < other.m_listed.size() && other.m_listed[next].node == from.internal_object();
            if (sameShape)
                m_listed.push_back({to.internal_object(), other.m_listed[next++].span});
        });
        if (sameShape && next == other.m_listed.size())
            return;
    }
    m_listed.clear();
    m_indexed = false;
    WalkPairsLeaving(original, copy, [&](pugi::xml_node from, pugi::xml_node to) {
        if (const Span *span = other.find(from))
            m_listed.push_back({to.internal_object(), *span});
    });
}
