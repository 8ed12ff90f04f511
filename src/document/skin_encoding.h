#pragma once

#include <QByteArray>
#include <QString>

// The character encoding a skin file is written in, found from its byte order
// mark or its XML declaration. The DOM always works on UTF-8 text; this class
// turns the file's bytes into that text and back without changing a byte of
// what was read.
class SkinEncoding
{
public:
    // Finds the encoding of `bytes` and decodes them to UTF-8 (without the
    // byte order mark). Fails, with `error` naming the encoding and where the
    // trouble is, when the encoding is unknown or the bytes would not come
    // back unchanged from a save; `line` is then the line at fault, or 0.
    static bool decode(const QByteArray &bytes, SkinEncoding *encoding, QByteArray *utf8, QString *error, int *line);

    // The file's bytes for UTF-8 text: encoded, with the byte order mark the
    // file had.
    QByteArray encode(const QByteArray &utf8) const;

    // Replaces every character this encoding cannot hold by a character
    // reference, for text that is about to become element content.
    QByteArray escapeUnencodable(const QByteArray &utf8) const;
    bool canHold(const QString &text) const;

    QString name() const { return m_name; }
    bool operator==(const SkinEncoding &other) const = default;

private:
    bool isUtf8() const { return m_name.isEmpty(); }

    QString m_name;      // empty for UTF-8; otherwise a name Qt's converters know
    QByteArray m_bom;    // the byte order mark the file started with
};
