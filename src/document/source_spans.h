#pragma once

#include "support/growing_list.h"
#include "support/node_table.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>

// Where each node of a parsed document stands in the text it was parsed
// from, so that a save can copy every node that did not change byte for byte.
class SourceSpans
{
public:
    struct Span
    {
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    // Where an element's start tag ends and its end tag begins (both at its
    // end for "<X/>"). Found in the text when a save rewrites the element,
    // rather than kept for every node of the file.
    struct Tags
    {
        qsizetype startTagEnd = 0;
        qsizetype endTagBegin = 0;
        bool selfClosing = false;
    };
    static Tags tagsOf(const QByteArray &text, const Span &element);

    struct Problem
    {
        qsizetype offset = 0;
        QString reason;
    };

    // Deeper nesting is refused: nothing a skin holds comes near it, and
    // walks over the tree stay cheap and safe. The root element stands at
    // depth 0, its children (text included) at 1.
    static constexpr int kMaxDepth = 256;

    // The depth of `node` as counted above.
    static int depthOf(pugi::xml_node node);
    // How many levels the deepest node below `node` stands under it.
    static int heightOf(pugi::xml_node node);

    // Checks `document`, which was parsed from `text`, for what the parser
    // lets through but a skin must not hold: text or a second element beside
    // the root element, nesting deeper than kMaxDepth, or a control
    // character (other than tab and line ends) in a text or an attribute
    // value, in the file or as a character reference. Returns the root
    // element's span.
    static std::optional<Span> check(const QByteArray &text, const pugi::xml_document &document, Problem *problem);
    // Records the spans of every node of a document that passed check().
    // Being the larger part of a load, it may run on another thread while
    // the document is read, not changed; it gives up early once `stop` is set.
    void list(const QByteArray &text, const pugi::xml_document &document, Span rootSpan,
              const std::atomic<bool> &stop);

    // The first lookup builds the table, so it must not run on two threads
    // at once.
    const Span *find(pugi::xml_node node) const;
    // Builds that table now, if it is not built yet.
    void index() const;
    // Drops the spans of a subtree that is about to leave the document, so a
    // node later created in its memory is never taken for it.
    void forget(pugi::xml_node subtree);
    void clear();

    // Makes these the spans of `copy`, a copy of the subtree `original` that
    // `other` describes.
    void copyFrom(const SourceSpans &other, pugi::xml_node original, pugi::xml_node copy);

    qsizetype rootBegin() const { return m_rootBegin; }
    qsizetype rootEnd() const { return m_rootEnd; }

private:
    // A load or a copy only lists the spans, in the order a walk leaves the
    // nodes; the table that finds a node's span is built when first needed,
    // which is never for a document that is only read or only copied. It
    // holds each node's place in the list rather than a second copy of its
    // span: for a large skin it is the memory the first save fills.
    struct Listed
    {
        const void *node;
        Span span;
    };
    GrowingList<Listed> m_listed;
    mutable NodeTable<std::uint32_t> m_spans;
    mutable bool m_indexed = false;
    qsizetype m_rootBegin = 0;
    qsizetype m_rootEnd = 0;
};
