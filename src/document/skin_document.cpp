#include "skin_document.h"

#include "element_path.h"
#include "file_io.h"
#include "paired_walk.h"
#include "skin_error.h"
#include "text_output.h"
#include "xml_names.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

struct ByteWriter : pugi::xml_writer
{
    QByteArray bytes;
    void write(const void *data, size_t size) override { bytes.append(static_cast<const char *>(data), qsizetype(size)); }
};

QByteArray printRaw(pugi::xml_node node)
{
    ByteWriter writer;
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.bytes;
}

// The line break and indentation in front of `node` ("\r\n\t\t"), or nothing
// when the node does not start a line of its own.
QByteArray indentationBefore(pugi::xml_node node)
{
    const pugi::xml_node before = node.previous_sibling();
    if (!IsBlankText(before))
        return {};
    const QByteArray blank(before.value());
    const qsizetype lineBreak = blank.lastIndexOf('\n');
    if (lineBreak < 0)
        return {};
    return blank.mid(lineBreak > 0 && blank[lineBreak - 1] == '\r' ? lineBreak - 1 : lineBreak);
}

pugi::xml_node lastElementChild(pugi::xml_node parent)
{
    pugi::xml_node child = parent.last_child();
    while (child && child.type() != pugi::node_element)
        child = child.previous_sibling();
    return child;
}

pugi::xml_node insertBlank(pugi::xml_node parent, const QByteArray &blank, pugi::xml_node before)
{
    pugi::xml_node node = before ? parent.insert_child_before(pugi::node_pcdata, before)
                                 : parent.append_child(pugi::node_pcdata);
    node.set_value(blank.constData());
    return node;
}

bool holdsOnlyElements(pugi::xml_node element)
{
    bool any = false;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element && !IsBlankText(child))
            return false;
        any = any || child.type() == pugi::node_element;
    }
    return any;
}

// Lays out a subtree with one element per line, `outer` being the line break
// and indentation of `element` itself.
void indentSubtree(pugi::xml_node element, const QByteArray &outer, const QByteArray &unit)
{
    std::vector<std::pair<pugi::xml_node, QByteArray>> pending{{element, outer}};
    while (!pending.empty()) {
        auto [node, indentation] = pending.back();
        pending.pop_back();
        if (!holdsOnlyElements(node))
            continue;
        for (pugi::xml_node child = node.first_child(); child;) {
            const pugi::xml_node next = child.next_sibling();
            if (IsBlankText(child))
                node.remove_child(child);
            child = next;
        }
        const QByteArray inner = indentation + unit;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            insertBlank(node, inner, child);
            pending.emplace_back(child, inner);
        }
        insertBlank(node, indentation, {});
    }
}

pugi::xml_node nodeOf(const void *key)
{
    return pugi::xml_node(static_cast<pugi::xml_node_struct *>(const_cast<void *>(key)));
}

// Marks `node` and its ancestors up to the first one marked already.
void markWayUp(pugi::xml_node node, NodeTable<bool> &touched)
{
    for (; node && !std::exchange(touched[node.internal_object()], true); node = node.parent()) {
    }
}

std::atomic<unsigned> lastGeneration{0};

// Every live document, and each by the document node of its tree, which
// lives inside the pugixml document object and so stays put through loads and
// moves. Every object on a screen has a document of its own, so a screen of
// thousands of objects has thousands: finding one must not mean going
// through them all.
struct Registry
{
    std::mutex mutex;
    std::unordered_set<const SkinDocument *> alive;
    std::unordered_map<const void *, SkinDocument *> byTree;
};

Registry &registry()
{
    static Registry documents;
    return documents;
}

} // namespace

SkinDocument::SkinDocument()
    : m_generation(++lastGeneration)
{
    Registry &documents = registry();
    const std::lock_guard lock(documents.mutex);
    documents.alive.insert(this);
    documents.byTree.emplace(m_dom.internal_object(), this);
}

SkinDocument::~SkinDocument()
{
    dropListing();
    Registry &documents = registry();
    const std::lock_guard lock(documents.mutex);
    documents.alive.erase(this);
    documents.byTree.erase(m_dom.internal_object());
}

bool SkinDocument::isAlive(const SkinDocument *document, unsigned generation)
{
    Registry &documents = registry();
    const std::lock_guard lock(documents.mutex);
    return documents.alive.count(document) && document->m_generation == generation;
}

SkinDocument *SkinDocument::owning(pugi::xml_node node)
{
    if (!node)
        return nullptr;
    Registry &documents = registry();
    const std::lock_guard lock(documents.mutex);
    const auto found = documents.byTree.find(node.root().internal_object());
    return found == documents.byTree.end() ? nullptr : found->second;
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
    // whatever reads the document first.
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
    writeText(out);
    return out.built();
}

bool SkinDocument::writesText(const QByteArray &text) const
{
    TextOutput out(m_text, text);
    writeText(out);
    return out.matched();
}

void SkinDocument::writeText(TextOutput &out) const
{
    if (m_text.isEmpty()) {
        ByteWriter writer;
        m_dom.save(writer, m_indent.constData(), pugi::format_indent | pugi::format_no_declaration,
                   pugi::encoding_utf8);
        out.append(writer.bytes);
        return;
    }
    if (m_changes.empty()) {
        out.copy(0, m_text.size());
        return;
    }
    finishLoad();
    // A changed node with no changed ancestor stands where the file has it,
    // since only a node's own change (a child put in or taken out) moves its
    // children: such nodes are written afresh in the order of the file and
    // the bytes between them copied as they are, which costs the size of the
    // change rather than a walk over the tree. Changes further down mark
    // their way up, so that writing their changed ancestor copies its
    // unchanged parts.
    const pugi::xml_node root = m_dom.document_element();
    // Each change with its span, null when the file does not have the node.
    // The table of changes lists them in the order of their hash, which is
    // also the order of the table of spans, so finding them all reads that
    // table from one end to the other. They are then visited in the order
    // the load listed the spans, which for a parsed skin is the order of the
    // nodes in memory too: in the order of the hash, every change of a large
    // skin fetched its node, its parents and its span from far away.
    struct Change
    {
        const SourceSpans::Span *span;
        const void *key;
    };
    std::vector<Change> changes;
    changes.reserve(m_changes.size());
    m_changes.forEach([&](const void *key, int) { changes.push_back({m_spans.find(nodeOf(key)), key}); });
    std::sort(changes.begin(), changes.end(),
              [](const Change &left, const Change &right) { return std::less<>()(left.span, right.span); });

    // Sized for every change at once, so that it grows only for the
    // parents of changes further down.
    NodeTable<bool> touched;
    touched.clear(m_changes.size());
    struct Rewritten
    {
        qsizetype begin;
        const SourceSpans::Span *span;
        pugi::xml_node node;
    };
    std::vector<Rewritten> rewritten;
    bool allPlaced = true;
    for (const Change &change : changes) {
        const pugi::xml_node changed = nodeOf(change.key);
        pugi::xml_node top = changed;
        bool belowChange = false;
        for (pugi::xml_node up = changed.parent(); up && up.type() != pugi::node_document; up = up.parent()) {
            belowChange = belowChange || m_changes.find(up.internal_object());
            top = up;
        }
        if (changed.type() == pugi::node_document)
            allPlaced = false;
        if (top != root) // held for undo, outside the skin
            continue;
        if (belowChange) {
            markWayUp(changed, touched);
            continue;
        }
        touched[changed.internal_object()] = true;
        if (change.span)
            rewritten.push_back({change.span->begin, change.span, changed});
        allPlaced = allPlaced && change.span;
    }

    out.reserve(m_text.size() + 256);
    if (!allPlaced) {
        writeFromRoot(out);
        return;
    }
    std::sort(rewritten.begin(), rewritten.end(),
              [](const Rewritten &left, const Rewritten &right) { return left.begin < right.begin; });
    qsizetype copiedTo = 0;
    for (const auto &[begin, span, node] : rewritten) {
        out.copy(copiedTo, begin);
        writeNode(node, span, touched, out);
        copiedTo = span->end;
    }
    out.copy(copiedTo, m_text.size());
}

// For a change beside the root, or a changed node the file does not place:
// the way down from the root, as every change marks it.
void SkinDocument::writeFromRoot(TextOutput &out) const
{
    NodeTable<bool> touched;
    touched.clear(m_changes.size());
    m_changes.forEach([&](const void *key, int) { markWayUp(nodeOf(key), touched); });
    out.copy(0, m_spans.rootBegin());
    writeNode(m_dom.document_element(), m_spans.find(m_dom.document_element()), touched, out);
    out.copy(m_spans.rootEnd(), m_text.size());
}

void SkinDocument::writeNode(pugi::xml_node node, const SourceSpans::Span *span, const NodeTable<bool> &touched,
                             TextOutput &out) const
{
    const bool changed = touched.find(node.internal_object());
    if (!span || (changed && node.type() != pugi::node_element)) {
        out.append(m_encoding.escapeUnencodable(printRaw(node)));
        return;
    }
    if (!changed) {
        out.copy(span->begin, span->end);
        return;
    }
    const SourceSpans::Tags tags = SourceSpans::tagsOf(m_text, *span);
    if (!node.first_child()) {
        if (tags.selfClosing)
            out.copy(span->begin, span->end);
        else {
            out.copy(span->begin, tags.startTagEnd);
            out.copy(tags.endTagBegin, span->end);
        }
        return;
    }
    if (tags.selfClosing) {
        // "<X/>" gains content: its start tag without the slash, then an end tag.
        qsizetype tagEnd = tags.startTagEnd - 2;
        while (tagEnd > span->begin && (m_text[tagEnd - 1] == ' ' || m_text[tagEnd - 1] == '\t'))
            --tagEnd;
        out.copy(span->begin, tagEnd);
        out.append('>');
    } else
        out.copy(span->begin, tags.startTagEnd);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        writeNode(child, m_spans.find(child), touched, out);
    if (tags.selfClosing)
        out.append(QByteArray("</") + node.name() + '>');
    else
        out.copy(tags.endTagBegin, span->end);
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
    m_generation = ++lastGeneration;
}

void SkinDocument::setRecording(bool recording)
{
    m_recording = recording;
    m_pending.clear();
}

std::unique_ptr<DocumentStep> SkinDocument::takeStep()
{
    if (m_pending.empty())
        return nullptr;
    return std::make_unique<DocumentStep>(*this, std::exchange(m_pending, {}));
}

void SkinDocument::countChange(pugi::xml_node element, int delta)
{
    const auto key = element.internal_object();
    if ((m_changes[key] += delta) == 0)
        m_changes.remove(key);
}

void SkinDocument::record(DocumentEdit edit)
{
    if (!m_recording)
        return;
    m_pending.push_back(std::move(edit));
    if (m_listener)
        m_listener();
}

void SkinDocument::setValue(pugi::xml_node text, const QByteArray &value)
{
    // The journal's copies of both values only while it records.
    DocumentEdit edit;
    if (m_recording) {
        edit.node = text;
        edit.before = text.value();
        edit.after = value.toStdString();
    }
    text.set_value(value.constData());
    countChange(text, +1);
    record(std::move(edit));
}

namespace {

DocumentEdit runEdit(DocumentEdit::Kind kind, pugi::xml_node parent, pugi::xml_node first, int count)
{
    DocumentEdit edit;
    edit.kind = kind;
    edit.node = parent;
    edit.previous = first.previous_sibling();
    edit.count = count;
    return edit;
}

} // namespace

void SkinDocument::noteInserted(pugi::xml_node parent, pugi::xml_node first, int count)
{
    countChange(parent, +1);
    record(runEdit(DocumentEdit::Kind::Inserted, parent, first, count));
}

void SkinDocument::removeRun(pugi::xml_node parent, pugi::xml_node first, int count)
{
    countChange(parent, +1);
    if (m_recording) {
        DocumentEdit edit = runEdit(DocumentEdit::Kind::Removed, parent, first, count);
        hold(edit);
        record(std::move(edit));
        return;
    }
    for (int i = 0; i < count; ++i) {
        const pugi::xml_node next = first.next_sibling();
        forget(first);
        parent.remove_child(first);
        first = next;
    }
}

// Nodes out of the document wait in holders beside the root element, where
// no path reaches them and no save writes them.
void SkinDocument::hold(DocumentEdit &edit)
{
    if (!edit.holder)
        edit.holder = m_dom.append_child("held");
    for (int i = 0; i < edit.count; ++i)
        edit.holder.append_move(edit.previous ? edit.previous.next_sibling() : edit.node.first_child());
}

void SkinDocument::place(DocumentEdit &edit)
{
    pugi::xml_node after = edit.previous;
    while (const pugi::xml_node node = edit.holder.first_child())
        after = after ? edit.node.insert_move_after(node, after) : edit.node.prepend_move(node);
}

void SkinDocument::revert(DocumentEdit &edit)
{
    finishLoad();
    switch (edit.kind) {
    case DocumentEdit::Kind::Value:
        edit.node.set_value(edit.before.c_str());
        countChange(edit.node, -1);
        return;
    case DocumentEdit::Kind::Inserted:
        hold(edit);
        break;
    case DocumentEdit::Kind::Removed:
        place(edit);
        break;
    }
    countChange(edit.node, -1);
}

void SkinDocument::replay(DocumentEdit &edit)
{
    finishLoad();
    switch (edit.kind) {
    case DocumentEdit::Kind::Value:
        edit.node.set_value(edit.after.c_str());
        countChange(edit.node, +1);
        return;
    case DocumentEdit::Kind::Inserted:
        place(edit);
        break;
    case DocumentEdit::Kind::Removed:
        hold(edit);
        break;
    }
    countChange(edit.node, +1);
}

void SkinDocument::discardHeld(pugi::xml_node holder)
{
    finishLoad();
    forget(holder);
    m_dom.remove_child(holder);
}

bool SkinDocument::isEmpty() const
{
    return !m_dom.first_child();
}

pugi::xml_node SkinDocument::root() const
{
    return m_dom.document_element();
}

void SkinDocument::forget(pugi::xml_node subtree)
{
    m_spans.forget(subtree);
    std::vector<pugi::xml_node> pending{subtree};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        m_changes.remove(node.internal_object());
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            pending.push_back(child);
    }
}

void RequireXmlText(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            throw SkinError(QStringLiteral("'%1' holds a control character (code %2), which a skin file cannot hold")
                                .arg(QString(text).replace(c, QLatin1Char('?')))
                                .arg(c.unicode()));
}

void SetElementText(pugi::xml_node element, const QString &text)
{
    RequireXmlText(text);
    pugi::xml_node only = element.first_child();
    const bool single = only && !only.next_sibling();
    const bool textOnly = single && only.type() == pugi::node_pcdata;
    // Compared as bytes: decoding would drop a U+FEFF that starts the value.
    const QByteArray value = text.toUtf8();
    if (textOnly && value == only.value())
        return;
    // Blank layout text such as "<X> </X>" already reads as empty.
    if (text.isEmpty() && (!only || (textOnly && IsBlankText(only))))
        return;

    SkinDocument *owner = SkinDocument::owning(element);
    if (owner)
        owner->finishLoad();
    // The text node stays, even when emptied: an element emptied this way is
    // still the text element it was, so a later global change reaches it.
    if (textOnly) {
        owner ? owner->setValue(only, value) : void(only.set_value(value.constData()));
        return;
    }
    if (owner) {
        int count = 0;
        for (pugi::xml_node child = only; child; child = child.next_sibling())
            ++count;
        if (count)
            owner->removeRun(element, only, count);
    } else
        while (element.first_child())
            element.remove_child(element.first_child());
    if (text.isEmpty())
        return;
    pugi::xml_node added = element.append_child(pugi::node_pcdata);
    added.set_value(value.constData());
    if (owner)
        owner->noteInserted(element, added, 1);
}

void RequireNestingRoom(pugi::xml_node parent, int levels, const QString &what)
{
    if (SourceSpans::depthOf(parent) + levels > SourceSpans::kMaxDepth)
        throw SkinError(QStringLiteral("%1 would nest the skin more than %2 levels deep")
                            .arg(what)
                            .arg(SourceSpans::kMaxDepth));
}

pugi::xml_node AppendElement(pugi::xml_node parent, const QString &name)
{
    SkinDocument *owner = SkinDocument::owning(parent);
    if (owner)
        owner->finishLoad();
    if (!IsLegalElementName(name))
        throw SkinError(QStringLiteral("\"%1\" is not a legal element name").arg(name));
    // The element and the text it will hold.
    RequireNestingRoom(parent, 2, QStringLiteral("The element %1").arg(name));
    if (owner && !owner->encoding().canHold(name))
        throw SkinError(QStringLiteral("The element name \"%1\" cannot be written in the skin's encoding, %2")
                            .arg(name, owner->encoding().name()));
    const QByteArray key = name.toUtf8();
    pugi::xml_node element;
    pugi::xml_node first; // the first and last node added: blank text or the element
    pugi::xml_node last;
    if (const pugi::xml_node sibling = lastElementChild(parent)) {
        const QByteArray indentation = indentationBefore(sibling);
        pugi::xml_node anchor = sibling;
        if (!indentation.isEmpty()) {
            anchor = parent.insert_child_after(pugi::node_pcdata, sibling);
            anchor.set_value(indentation.constData());
        }
        element = parent.insert_child_after(pugi::node_element, anchor);
        first = indentation.isEmpty() ? element : anchor;
        last = element;
    } else {
        const QByteArray outer = indentationBefore(parent);
        const QByteArray inner = outer.isEmpty() ? QByteArray() : outer + (owner ? owner->m_indent : "  ");
        const pugi::xml_node closing = IsBlankText(parent.last_child()) ? parent.last_child() : pugi::xml_node();
        const pugi::xml_node blank = inner.isEmpty() ? pugi::xml_node() : insertBlank(parent, inner, closing);
        element = closing ? parent.insert_child_before(pugi::node_element, closing)
                          : parent.append_child(pugi::node_element);
        last = !inner.isEmpty() && !closing ? insertBlank(parent, outer, {}) : element;
        first = blank ? blank : element;
    }
    element.set_name(key.constData());
    if (owner) {
        int count = 1;
        for (pugi::xml_node node = first; node != last; node = node.next_sibling())
            ++count;
        owner->noteInserted(parent, first, count);
    }
    return element;
}

pugi::xml_node ReplaceElement(pugi::xml_node old, pugi::xml_node replacement)
{
    SkinDocument *owner = SkinDocument::owning(old);
    if (owner)
        owner->finishLoad();
    pugi::xml_node parent = old.parent();
    RequireNestingRoom(parent, 1 + SourceSpans::heightOf(replacement),
                       QStringLiteral("The section %1").arg(QString::fromUtf8(replacement.name())));
    const QByteArray outer = indentationBefore(old);
    pugi::xml_node copy = parent.insert_copy_before(replacement, old);
    if (!outer.isEmpty())
        indentSubtree(copy, outer, owner ? owner->m_indent : QByteArray("  "));
    if (owner) {
        owner->noteInserted(parent, copy, 1);
        owner->removeRun(parent, old, 1);
    } else
        parent.remove_child(old);
    return copy;
}
