#pragma once

#include "skin_encoding.h"
#include "source_spans.h"
#include "support/node_table.h"

#include <QByteArray>
#include <pugixml.hpp>

class SkinDocument;
class TextOutput;

// Writes the text of a document so that a save changes only what was
// edited: every node no edit touched is copied byte for byte from the text
// it was parsed from, and only the changed elements are written afresh (with
// what the file's encoding cannot hold escaped). The cost is the size of the
// changes, not of the skin. A document built from nothing has no text to
// keep and is written indented.
class DocumentWriter
{
public:
    explicit DocumentWriter(const SkinDocument &document);

    void write(TextOutput &out) const;

private:
    void writeFromRoot(TextOutput &out) const;
    // `span` is where the file has `node`, null when the file does not have it.
    void writeNode(pugi::xml_node node, const SourceSpans::Span *span, const NodeTable<bool> &touched,
                   TextOutput &out) const;

    const SkinDocument &m_document;
    const pugi::xml_document &m_dom;
    const QByteArray &m_text;
    const SkinEncoding &m_encoding;
    const SourceSpans &m_spans;
    const NodeTable<int> &m_changes;
    const QByteArray &m_indent;
};
