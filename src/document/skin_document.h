#pragma once

#include "document_step.h"
#include "skin_encoding.h"
#include "source_spans.h"
#include "support/node_table.h"

#include <QString>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <pugixml.hpp>

// A parsed skin.xml. A save writes back every byte of the file that no edit
// touched: the encoding and its byte order mark, the line endings, the
// indentation, comments, processing instructions, the spelling of empty
// elements. Only the elements an edit changed are written afresh, and
// elements the editor adds take the indentation of their siblings.
//
// This file keeps the document's life: loading (the parse, the checks, the
// list of where each node stands, made on a second thread), copying and
// clearing. Writing is DocumentWriter's, the journal of changes is in
// document_journal.cpp, and every change to a loaded document goes through
// the element edits (element_edits.h), so the document knows which elements
// to write afresh.
class SkinDocument
{
public:
    SkinDocument();
    ~SkinDocument();
    SkinDocument(const SkinDocument &) = delete;
    SkinDocument &operator=(const SkinDocument &) = delete;

    // Line ends stay as they are (no parse_eol), so that whitespace copied
    // from a sibling carries the file's own line ending; blank text between
    // elements is kept (parse_ws_pcdata) so that a save can write it back.
    static constexpr unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata
                                              | pugi::parse_comments | pugi::parse_declaration
                                              | pugi::parse_doctype | pugi::parse_pi;

    // Parses the file. On failure returns false, fills `error` with a message
    // naming the file, the line and the reason, and leaves this document
    // exactly as it was. `fileBytes`, when given, receives the bytes read.
    bool load(const QString &fileName, QString *error, QByteArray *fileBytes = nullptr);
    // Parses the bytes of a file; `sourceName` names it in messages.
    bool loadFromText(const QByteArray &bytes, QString *error,
                      const QString &sourceName = QStringLiteral("<text>"));
    // A load returns once the skin is parsed and checked, and lists where
    // each node stands in the file on another thread: the document can be
    // read meanwhile (the editor builds the first screen), and the first
    // change, save or copy waits for the list. This waits for it now.
    void finishLoad() const;
    // Builds on another thread what the first save after a load needs, the
    // table that finds where each changed node stands in the file, so that
    // the first save costs what later ones do. Whatever waits for the list
    // waits for it too. For an editor, once what the user waits for is done.
    void prepareSaving();
    // Writes atomically (ReplaceFile): on failure the file on disk is
    // untouched and `error` says why. A skin is never written over in place,
    // so a folder that takes no new files refuses the save.
    // `written`, when given, receives the bytes of a save that succeeded.
    bool save(const QString &fileName, QString *error, QByteArray *written = nullptr) const;

    // Replaces this document's content with a copy of another's, which
    // writes the same bytes; its journal starts empty.
    void copyFrom(const SkinDocument &other);
    void clear();

    // True when nothing has been parsed or the DOM holds no nodes.
    bool isEmpty() const;
    // The element paths resolve from: the document element, wherever it
    // stands after a declaration or comments. Null when there is none.
    pugi::xml_node root() const;

    // The bytes a save writes.
    QByteArray toBytes() const;
    // The same as UTF-8 text, before the file's encoding.
    QByteArray toText() const;
    // Whether toText() would give `text`, found without writing it out.
    bool writesText(const QByteArray &text) const;
    const SkinEncoding &encoding() const { return m_encoding; }

    // For building a document from nothing (the sample generator); such a
    // document is written indented, since it has no file to keep.
    pugi::xml_document &dom()
    {
        finishLoad();
        return m_dom;
    }
    const pugi::xml_document &dom() const { return m_dom; }

    // Undo. While recording, the document keeps every change it makes, and
    // takeStep() hands over those made since the last call as one step
    // (null when there were none). The listener hears of each change, so
    // the editor can close the step when the user's gesture is over.
    void setRecording(bool recording);
    std::unique_ptr<DocumentStep> takeStep();
    void setChangeListener(std::function<void()> listener) { m_listener = std::move(listener); }
    bool isRecording() const { return m_recording; }

    // Stands for the content loaded now: every load replaces it and it goes
    // with the document, so that a step of an earlier content, or of a
    // document that is gone, is never applied.
    std::weak_ptr<const void> content() const { return m_content; }

private:
    friend class DocumentStep;
    friend class DocumentWriter;
    friend void SetElementText(SkinDocument &, pugi::xml_node, const QString &);
    friend pugi::xml_node AppendElement(SkinDocument &, pugi::xml_node, const QString &);
    friend pugi::xml_node ReplaceElement(SkinDocument &, pugi::xml_node, pugi::xml_node);

    bool parse(QByteArray utf8, const SkinEncoding &encoding, const QString &sourceName, QString *error);
    void startListing(SourceSpans::Span root);
    // Stops listing the spans of a content that is about to go.
    void dropListing();
    void reset();

    // The journal (document_journal.cpp): the three changes every edit is
    // made of, and their undoing and redoing.
    void setValue(pugi::xml_node text, const QByteArray &value);
    void noteInserted(pugi::xml_node parent, pugi::xml_node first, int count);
    void removeRun(pugi::xml_node parent, pugi::xml_node first, int count);
    void record(DocumentEdit edit);
    void countChange(pugi::xml_node element, int delta);

    void revert(DocumentEdit &edit);
    void replay(DocumentEdit &edit);
    void hold(DocumentEdit &edit);
    void place(DocumentEdit &edit);
    void discardHeld(pugi::xml_node holder);
    void forget(pugi::xml_node subtree);

    pugi::xml_document m_dom;
    QByteArray m_text; // the UTF-8 text the DOM was parsed from; empty when built from nothing
    SkinEncoding m_encoding;
    SourceSpans m_spans;
    mutable std::future<void> m_listing;
    std::atomic<bool> m_stopListing{false};
    // Elements and text nodes that differ from the file, with the number
    // of changes that made them differ: undoing the last one makes an element
    // clean again, and a save then copies its bytes from the file.
    NodeTable<int> m_changes;
    QByteArray m_indent = "  ";
    std::shared_ptr<const void> m_content;
    bool m_recording = false;
    std::vector<DocumentEdit> m_pending;
    std::function<void()> m_listener;
};
