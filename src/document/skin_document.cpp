#include "skin_document.h"

#include <QFile>
#include <QSaveFile>
#include <sstream>

namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_declaration
                                   | pugi::parse_doctype | pugi::parse_pi;

int lineOfOffset(const QByteArray &text, std::ptrdiff_t offset)
{
    const auto end = std::min<qsizetype>(qsizetype(std::max<std::ptrdiff_t>(offset, 0)), text.size());
    return int(std::count(text.cbegin(), text.cbegin() + end, '\n')) + 1;
}

// The indentation unit of the first indented line, so that a saved skin looks
// like the one that was loaded.
QByteArray detectIndent(const QByteArray &text)
{
    const int newline = text.indexOf('\n');
    if (newline < 0)
        return "  ";
    for (int pos = newline; pos >= 0 && pos + 1 < text.size(); pos = text.indexOf('\n', pos + 1)) {
        int end = pos + 1;
        while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
            ++end;
        if (end > pos + 1 && end < text.size() && text[end] == '<')
            return text.mid(pos + 1, end - pos - 1);
    }
    return "  ";
}

struct ByteWriter : pugi::xml_writer
{
    QByteArray bytes;
    void write(const void *data, size_t size) override { bytes.append(static_cast<const char *>(data), qsizetype(size)); }
};

} // namespace

bool SkinDocument::load(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return loadFromText(file.readAll(), error, fileName);
}

bool SkinDocument::loadFromText(const QByteArray &xml, QString *error, const QString &sourceName)
{
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(xml.constData(), size_t(xml.size()), kParseOptions);
    if (!result) {
        if (error)
            *error = QStringLiteral("%1, line %2: %3")
                         .arg(sourceName)
                         .arg(lineOfOffset(xml, result.offset))
                         .arg(QString::fromUtf8(result.description()));
        return false;
    }
    m_dom.reset(parsed);
    m_encoding = result.encoding;
    m_indent = detectIndent(xml);
    m_crlf = xml.contains("\r\n");
    return true;
}

QByteArray SkinDocument::toBytes() const
{
    ByteWriter writer;
    m_dom.save(writer, m_indent.constData(), pugi::format_indent | pugi::format_no_declaration, m_encoding);
    if (m_crlf)
        writer.bytes.replace("\n", "\r\n");
    return writer.bytes;
}

bool SkinDocument::save(const QString &fileName, QString *error) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

void SkinDocument::copyFrom(const SkinDocument &other)
{
    if (&other == this)
        return;
    m_dom.reset(other.m_dom);
    m_encoding = other.m_encoding;
    m_indent = other.m_indent;
    m_crlf = other.m_crlf;
}

void SkinDocument::clear()
{
    m_dom.reset();
}

bool SkinDocument::isEmpty() const
{
    return !m_dom.first_child();
}

pugi::xml_node SkinDocument::root() const
{
    return m_dom.document_element();
}
