#include "skin_encoding.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

struct ByteOrderMark
{
    QByteArray bytes;
    const char *encoding;
};

// UTF-32 first: its little-endian mark starts with UTF-16's.
const ByteOrderMark kByteOrderMarks[] = {
    {QByteArray("\xFF\xFE\x00\x00", 4), "UTF-32LE"}, {QByteArray("\x00\x00\xFE\xFF", 4), "UTF-32BE"},
    {QByteArray("\xEF\xBB\xBF", 3), "UTF-8"},        {QByteArray("\xFF\xFE", 2), "UTF-16LE"},
    {QByteArray("\xFE\xFF", 2), "UTF-16BE"},
};

bool isUtf8Name(const QString &name)
{
    return name.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
}

// The encoding named by the XML declaration of an ASCII-compatible file, or
// the UTF-16 byte order guessed from a declaration written without a mark.
QString declaredEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith(QByteArray("<\0", 2)))
        return QStringLiteral("UTF-16LE");
    if (bytes.startsWith(QByteArray("\0<", 2)))
        return QStringLiteral("UTF-16BE");
    if (!bytes.startsWith("<?xml"))
        return {};
    const QByteArray declaration = bytes.left(bytes.indexOf("?>"));
    static const QRegularExpression encodingAttribute(
        QStringLiteral("\\sencoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
    return encodingAttribute.match(QString::fromLatin1(declaration)).captured(1);
}

int lineOf(const QByteArray &text, qsizetype offset)
{
    return int(text.left(offset).count('\n')) + 1;
}

} // namespace

bool SkinEncoding::decode(const QByteArray &bytes, SkinEncoding *encoding, QByteArray *utf8, QString *error,
                          int *line)
{
    *line = 0;
    SkinEncoding found;
    QString name;
    for (const ByteOrderMark &mark : kByteOrderMarks)
        if (bytes.startsWith(mark.bytes)) {
            found.m_bom = mark.bytes;
            name = QString::fromLatin1(mark.encoding);
            break;
        }
    if (name.isEmpty())
        name = declaredEncoding(bytes);
    const QByteArray body = bytes.mid(found.m_bom.size());

    if (name.isEmpty() || isUtf8Name(name)) {
        // UTF-8 goes to the parser as it is; it only has to be valid, or a
        // write-back of a text the editor could not read would mangle it.
        // Checking the bytes is much cheaper than decoding them, which is
        // left to finding the line of a fault.
        if (!QByteArrayView(body).isValidUtf8()) {
            QStringDecoder check(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = check.decode(body);
            const qsizetype bad = text.indexOf(QChar::ReplacementCharacter);
            *error = QStringLiteral("the bytes are not valid UTF-8; declare the encoding the file is written in");
            *line = lineOf(body, bad < 0 ? body.size() : text.left(bad).toUtf8().size());
            return false;
        }
        *encoding = found;
        *utf8 = body;
        return true;
    }

    const QByteArray codec = name.toLatin1();
    QStringDecoder decoder(codec.constData(), QStringDecoder::Flag::ConvertInitialBom);
    QStringEncoder encoder(codec.constData());
    if (!decoder.isValid() || !encoder.isValid()) {
        *error = QStringLiteral("the encoding \"%1\" is not supported").arg(name);
        return false;
    }
    const QString text = decoder.decode(body);
    // The round trip a save takes, through UTF-8: it does not keep every
    // character the decoder lets through.
    const QByteArray decoded = text.toUtf8();
    if (decoder.hasError() || QByteArray(encoder.encode(QString::fromUtf8(decoded))) != body || encoder.hasError()) {
        *error = QStringLiteral("the text cannot be read as \"%1\" and written back unchanged").arg(name);
        return false;
    }
    found.m_name = name;
    *encoding = found;
    *utf8 = decoded;
    return true;
}

QByteArray SkinEncoding::encode(const QByteArray &utf8) const
{
    if (isUtf8())
        return m_bom + utf8;
    QStringEncoder encoder(m_name.toLatin1().constData());
    return m_bom + QByteArray(encoder.encode(QString::fromUtf8(utf8)));
}

bool SkinEncoding::canHold(const QString &text) const
{
    if (isUtf8())
        return true;
    QStringEncoder encoder(m_name.toLatin1().constData());
    [[maybe_unused]] const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError();
}

QByteArray SkinEncoding::escapeUnencodable(const QByteArray &utf8) const
{
    if (isUtf8())
        return utf8;
    QByteArray out;
    out.reserve(utf8.size());
    const QString text = QString::fromUtf8(utf8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (text[i].unicode() < 0x80 || canHold(character))
            out += character.toUtf8();
        else
            out += "&#" + QByteArray::number(character.toUcs4().value(0)) + ';';
        i += pair ? 1 : 0;
    }
    return out;
}
