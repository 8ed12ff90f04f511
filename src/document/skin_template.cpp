/*
 * Carries one section of a skin between a document and a template file, whose first line is the
 * section's element path and whose remaining lines are its XML. Exporting only reads the document.
 * Parsing checks path and XML first and stores both only when everything holds; applying then puts
 * the stored section in place of the element at that path, so a successful parse or load has to
 * come first.
 */
#include "skin_template.h"

#include "element_edits.h"
#include "element_path.h"
#include "skin_document.h"
#include "skin_error.h"
#include "source_spans.h"
#include "xml_names.h"

#include "support/file_io.h"

#include <QStringDecoder>
#include <sstream>

namespace {

QString decode(const QByteArray &bytes)
{
    // Errors show only after decoding, and a single bad byte sends the whole file through Latin-1,
    // which accepts any byte: a lone E9 before an ASCII letter comes out as "é".
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // Templates written on Windows may be in its ANSI code page.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

bool validPath(const QString &path)
{
    for (const QString &piece : SplitPath(QLatin1Char('_'), path))
        if (!IsLegalElementName(piece))
            return false;
    return true;
}

} // namespace

QByteArray SkinTemplate::exportText(const SkinDocument &document, const QString &path)
{
    // A section the skin lacks exports as an empty one, and is not added to
    // the skin for it.
    pugi::xml_document missing;
    pugi::xml_node section = ExistingElement(document, path);
    // The empty element belongs to `missing`, which has to outlive the printing below.
    // SCREENS_MAIN gives an element named MAIN.
    if (!section)
        section = missing.append_child(SplitPath(QLatin1Char('_'), path).last().toUtf8().constData());
    std::ostringstream xml;
    section.print(xml, "  ", pugi::format_indent);
    QByteArray text = path.toUtf8() + '\n' + QByteArray::fromStdString(xml.str());
    // The printed XML already ends in a line break; dropping it keeps the file from ending in two.
    if (text.endsWith('\n'))
        text.chop(1);
    return text.replace('\n', "\r\n") + "\r\n";
}

bool SkinTemplate::exportToFile(const SkinDocument &document, const QString &path, const QString &fileName,
                                QString *error)
{
    return WriteOutputFile(fileName, exportText(document, path), error);
}

bool SkinTemplate::parse(const QByteArray &bytes, const QString &fileName, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("%1 is not a template: %2").arg(fileName, why);
        return false;
    };
    QString text = decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const int newline = text.indexOf(QLatin1Char('\n'));
    const QString path = text.left(newline).trimmed();
    const QString xml = newline < 0 ? QString() : text.mid(newline + 1);
    // Without a line break, `path` holds the entire text, so this test has to come before those on
    // the path.
    if (newline < 0 || xml.trimmed().isEmpty())
        return fail(QStringLiteral("it needs an element path on line 1 and the section's XML below it"));
    if (path.isEmpty())
        return fail(QStringLiteral("line 1 is empty; it must name the section, such as SCREENS_MAIN"));
    if (!validPath(path))
        return fail(QStringLiteral("line 1, \"%1\", is not an element path").arg(path));

    const QByteArray xmlBytes = xml.toUtf8();
    pugi::xml_document section;
    // Comments inside the section are kept; blank text between elements is dropped, as
    // parse_ws_pcdata is not set.
    const pugi::xml_parse_result result =
        section.load_buffer(xmlBytes.constData(), size_t(xmlBytes.size()),
                            pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
    if (result.status == pugi::status_no_document_element || (result && !section.document_element()))
        return fail(QStringLiteral("it holds no section element"));
    const auto lineOf = [&](qsizetype offset) {
        return int(std::count(xmlBytes.cbegin(), xmlBytes.cbegin() + offset, '\n')) + 2;
    };
    if (!result)
        return fail(QStringLiteral("line %1: %2").arg(lineOf(result.offset)).arg(QString::fromUtf8(result.description())));
    // The parser lets a second element or stray text beside the section through.
    SourceSpans::Problem problem;
    if (!SourceSpans::check(xmlBytes, section, &problem))
        return fail(QStringLiteral("line %1: %2").arg(lineOf(problem.offset)).arg(problem.reason));
    // Nothing is stored before this point, so a failed parse keeps the earlier template. The reset
    // copies the tree, since `section` ends with this call.
    m_path = path;
    m_section.reset(section);
    return true;
}

bool SkinTemplate::load(const QString &fileName, QString *error)
{
    QByteArray bytes;
    return ReadUserFile(fileName, &bytes, error) && parse(bytes, fileName, error);
}

void SkinTemplate::applyTo(SkinDocument &document) const
{
    // Checked before the path is resolved, since resolving may add elements.
    const pugi::xml_node section = m_section.document_element();
    // The path's names and the section's own height add up: SCREENS_MAIN with a height of 3 asks
    // for 5.
    RequireNestingRoom(document.root(),
                       int(SplitPath(QLatin1Char('_'), m_path).size()) + SourceSpans::heightOf(section),
                       QStringLiteral("The section %1").arg(m_path));
    ReplaceElement(document, FindElement(document, m_path), section);
}
