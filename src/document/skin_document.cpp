#include "skin_document.h"

#include "document_writer.h"
#include "paired_walk.h"
#include "text_output.h"

#include "support/file_io.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

int lineOfOffset(const QByteArray &text, qsizetype offset)
{
    const qsizetype end = std::clamp<qsizetype>(offset, 0, text.size());
    return int(std::count(text.cbegin(), text.cbegin() + end, '\n')) + 1;
}

// The indentation unit of the first indented line, for elements added where
// no sibling shows the indentation.
QByteArray detectIndent(const QByteArray &text)
{
    for (qsizetype pos = text.indexOf('\n'); pos >= 0 && pos + 1 < text.size(); pos = text.indexOf('\n', pos + 1)) {
        qsizetype end = pos + 1;
        while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
            ++end;
        if (end > pos + 1 && end < text.size() && text[end] == '<')
            return text.mid(pos + 1, end - pos - 1);
    }
    return "  ";
}

} // namespace

SkinDocument::SkinDocument()
    : m_content(std::make_shared<const bool>())
{
}

SkinDocument::~SkinDocument()
{
    dropListing();
}

bool SkinDocument::load(const QString &fileName, QString *error, QByteArray *fileBytes)
{
    QByteArray bytes;
    if (!ReadUserFile(fileName, &bytes, error) || !loadFromText(bytes, error, fileName))
        return false;
    if (fileBytes)
        *fileBytes = std::move(bytes);
    return true;
}

bool SkinDocument::loadFromText(const QByteArray &bytes, QString *error, const QString &sourceName)
{
    SkinEncoding encoding;
    QByteArray utf8;
    QString why;
    int line = 0;
    if (!SkinEncoding::decode(bytes, &encoding, &utf8, &why, &line)) {
        if (error)
            *error = line ? QStringLiteral("%1, line %2: %3").arg(sourceName).arg(line).arg(why)
                          : QStringLiteral("%1: %2").arg(sourceName, why);
        return false;
    }
    return parse(std::move(utf8), encoding, sourceName, error);
}

bool SkinDocument::parse(QByteArray utf8, const SkinEncoding &encoding, const QString &sourceName, QString *error)
{
    const auto fail = [&](qsizetype offset, const QString &reason) {
        if (error)
            *error = QStringLiteral("%1, line %2: %3").arg(sourceName).arg(lineOfOffset(utf8, offset)).arg(reason);
        return false;
    };
    pugi::xml_document parsed;
    const pugi::xml_parse_result result =
        parsed.load_buffer(utf8.constData(), size_t(utf8.size()), kParseOptions, pugi::encoding_utf8);
    if (!result)
        return fail(result.offset, QString::fromUtf8(result.description()));
    SourceSpans::Problem problem;
    const std::optional<SourceSpans::Span> root = SourceSpans::check(utf8, parsed, &problem);
    if (!root)
        return fail(problem.offset, problem.reason);

    // The spans are keyed by node, and a move keeps the nodes where they are.
    // They are listed in the memory the last load's took.
    reset();
    m_dom = std::move(parsed);
    m_encoding = encoding;
    m_indent = detectIndent(utf8);
    m_text = std::move(utf8);
    startListing(*root);
    return true;
}

void SkinDocument::startListing(SourceSpans::Span root)
{
    m_stopListing = false;
    const auto listAll = [this, root] { m_spans.list(m_text, m_dom, root, m_stopListing); };
    // Listing is most of a load's work: with a second core it runs beside
    // whatever reads the document first. Without it (and the two-thread
    // check) opening a skin of a hundred times the sample's objects to its
    // first screen took 1.77 times as long; the sample and ten times showed
    // no difference beyond the noise.
    if (std::thread::hardware_concurrency() > 1) {
        try {
            m_listing = std::async(std::launch::async, listAll);
            return;
        } catch (const std::system_error &) {
            // No thread to be had: the list is made here, as on one core.
        }
    }
    listAll();
}

void SkinDocument::finishLoad() const
{
    if (m_listing.valid())
        m_listing.get();
}

void SkinDocument::prepareSaving()
{
    if (m_text.isEmpty() || std::thread::hardware_concurrency() < 2)
        return;
    // After the list, which the table is made from.
    try {
        m_listing = std::async(std::launch::async, [this, listing = std::move(m_listing)]() mutable {
            if (listing.valid())
                listing.get();
            if (!m_stopListing)
                m_spans.index();
        });
    } catch (const std::system_error &) {
        // No thread to be had: the first save builds the table.
    }
}

void SkinDocument::dropListing()
{
    m_stopListing = true;
    if (m_listing.valid())
        m_listing.wait();
    m_listing = {};
}

QByteArray SkinDocument::toText() const
{
    // Without a change the file is written as it was: the text itself, shared.
    if (!m_text.isEmpty() && m_changes.empty())
        return m_text;
    TextOutput out(m_text);
    DocumentWriter(*this).write(out);
    return out.built();
}

bool SkinDocument::writesText(const QByteArray &text) const
{
    TextOutput out(m_text, text);
    DocumentWriter(*this).write(out);
    return out.matched();
}

QByteArray SkinDocument::toBytes() const
{
    return m_encoding.encode(toText());
}

bool SkinDocument::save(const QString &fileName, QString *error, QByteArray *written) const
{
    const QByteArray bytes = toBytes();
    if (!ReplaceFile(fileName, bytes, error))
        return false;
    if (written)
        *written = bytes;
    return true;
}

void SkinDocument::copyFrom(const SkinDocument &other)
{
    if (&other == this)
        return;
    other.finishLoad();
    reset();
    // The copy keeps the other's file and what differs from it, so it writes
    // the same bytes. Nodes held for undo stay behind (they are the elements
    // beside the root): no step of the copy's refers to them.
    m_text = other.m_text;
    m_encoding = other.m_encoding;
    m_indent = other.m_indent;
    const pugi::xml_node root = other.root();
    for (pugi::xml_node child = other.m_dom.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && child != root)
            continue;
        const pugi::xml_node copy = m_dom.append_copy(child);
        if (child == root)
            m_spans.copyFrom(other.m_spans, child, copy);
        if (!other.m_changes.empty())
            WalkPairsLeaving(child, copy, [&](pugi::xml_node original, pugi::xml_node copied) {
                if (const int *changes = other.m_changes.find(original.internal_object()))
                    m_changes[copied.internal_object()] = *changes;
            });
    }
}

void SkinDocument::clear()
{
    reset();
    m_text.clear();
    m_encoding = SkinEncoding();
}

void SkinDocument::reset()
{
    dropListing();
    m_dom.reset();
    m_spans.clear();
    m_changes.clear();
    m_pending.clear();
    m_content = std::make_shared<const bool>();
}

bool SkinDocument::isEmpty() const
{
    return !m_dom.first_child();
}

pugi::xml_node SkinDocument::root() const
{
    return m_dom.document_element();
}
