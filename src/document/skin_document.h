#pragma once

#include <QString>
#include <pugixml.hpp>

// A parsed skin.xml. Loading and saving carry comments, unknown elements and
// the declaration through untouched; a save is atomic and keeps the file's
// encoding, indentation and line-ending style.
class SkinDocument
{
public:
    SkinDocument() = default;
    SkinDocument(const SkinDocument &) = delete;
    SkinDocument &operator=(const SkinDocument &) = delete;

    // Parses the file. On failure returns false, fills `error` with a message
    // naming the file, the line and the parser's description, and leaves this
    // document exactly as it was.
    bool load(const QString &fileName, QString *error);
    // Parses XML text; `sourceName` names it in messages.
    bool loadFromText(const QByteArray &xml, QString *error,
                      const QString &sourceName = QStringLiteral("<text>"));
    // Writes atomically; on failure the file on disk is untouched.
    bool save(const QString &fileName, QString *error) const;

    // Replaces this document's content with a copy of another's.
    void copyFrom(const SkinDocument &other);
    void clear();

    // True when nothing has been parsed or the DOM holds no nodes.
    bool isEmpty() const;
    // The element paths resolve from: the document element, wherever it
    // stands after a declaration or comments. Null when there is none.
    pugi::xml_node root() const;

    QByteArray toBytes() const;
    pugi::xml_document &dom() { return m_dom; }
    const pugi::xml_document &dom() const { return m_dom; }

private:
    pugi::xml_document m_dom;
    pugi::xml_encoding m_encoding = pugi::encoding_utf8;
    QByteArray m_indent = "  ";
    bool m_crlf = false;
};
