/*
 * Edits the pugixml tree of a skin directly and tells the SkinDocument about each change. The
 * public functions test what can be refused first and touch the tree after that, so an exception
 * from those tests leaves it as it was. New nodes go into the tree before noteInserted is called
 * for them, while nodes to take out are handed to removeRun as a first node and a count. Layout is
 * kept as ordinary blank text nodes between elements: the helpers read the indentation from an
 * existing neighbour and add matching nodes.
 */
#include "element_edits.h"

#include "element_path.h"
#include "skin_document.h"
#include "skin_error.h"
#include "source_spans.h"
#include "xml_names.h"

#include <vector>

namespace {

// The line break and indentation in front of `node` ("\r\n\t\t"), or nothing
// when the node does not start a line of its own.
QByteArray indentationBefore(pugi::xml_node node)
{
    // With no previous sibling this is a null node, which IsBlankText answers with false, so a
    // first child without blank text in front gives an empty result.
    const pugi::xml_node before = node.previous_sibling();
    if (!IsBlankText(before))
        return {};
    const QByteArray blank(before.value());
    const qsizetype lineBreak = blank.lastIndexOf('\n');
    if (lineBreak < 0)
        return {};
    // Cuts at the last line break, so blank lines above the node are not repeated: "\n\n\t" gives
    // "\n\t", and "\r\n\t" is kept whole.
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

// False for an empty element, and for one with a comment or real text among its children;
// indentSubtree leaves such an element and all below it alone, since added blanks would become
// part of mixed text.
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
    // Each entry carries its own indentation, so the order in which entries are taken does not
    // matter.
    std::vector<std::pair<pugi::xml_node, QByteArray>> pending{{element, outer}};
    while (!pending.empty()) {
        auto [node, indentation] = pending.back();
        pending.pop_back();
        if (!holdsOnlyElements(node))
            continue;
        for (pugi::xml_node child = node.first_child(); child;) {
            // Fetched first, because remove_child destroys the node the loop stands on.
            const pugi::xml_node next = child.next_sibling();
            if (IsBlankText(child))
                node.remove_child(child);
            child = next;
        }
        const QByteArray inner = indentation + unit;
        // With indentation "\n\t" and unit "\t", each child gets "\n\t\t" in front. The blank goes
        // before the child, so the step to the next sibling does not meet it.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            insertBlank(node, inner, child);
            pending.emplace_back(child, inner);
        }
        // Puts the end tag on a line of its own, level with the start tag.
        insertBlank(node, indentation, {});
    }
}

// An edit through one document of a node of another would be journalled
// where no undo can reach it.
void requireOwnNode(const SkinDocument &document, pugi::xml_node node)
{
    Q_ASSERT_X(node.root() == document.dom(), "element edit", "the node belongs to another document");
}

} // namespace

void RequireXmlText(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            throw SkinError(QStringLiteral("'%1' holds a control character (code %2), which a skin file cannot hold")
                                .arg(QString(text).replace(c, QLatin1Char('?')))
                                .arg(c.unicode()));
}

void SetElementText(SkinDocument &document, pugi::xml_node element, const QString &text)
{
    requireOwnNode(document, element);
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

    // Reached only once the text is known to differ, so setting an equal text returns without this
    // call.
    document.finishLoad();
    // The text node stays, even when emptied: an element emptied this way is
    // still the text element it was, so a later global change reaches it.
    if (textOnly) {
        document.setValue(only, value);
        return;
    }
    int count = 0;
    for (pugi::xml_node child = only; child; child = child.next_sibling())
        ++count;
    if (count)
        document.removeRun(element, only, count);
    if (text.isEmpty())
        return;
    pugi::xml_node added = element.append_child(pugi::node_pcdata);
    // The value is passed as a C string and arrives whole: RequireXmlText has refused U+0000 along
    // with the other control characters.
    added.set_value(value.constData());
    document.noteInserted(element, added, 1);
}

void RequireNestingRoom(pugi::xml_node parent, int levels, const QString &what)
{
    // Landing exactly on the limit is allowed: a parent two levels above it has room for 2 more
    // levels, a parent one level above it does not.
    if (SourceSpans::depthOf(parent) + levels > SourceSpans::kMaxDepth)
        throw SkinError(QStringLiteral("%1 would nest the skin more than %2 levels deep")
                            .arg(what)
                            .arg(SourceSpans::kMaxDepth));
}

pugi::xml_node AppendElement(SkinDocument &document, pugi::xml_node parent, const QString &name)
{
    requireOwnNode(document, parent);
    document.finishLoad();
    if (!IsLegalElementName(name))
        throw SkinError(QStringLiteral("\"%1\" is not a legal element name").arg(name));
    // The element and the text it will hold.
    RequireNestingRoom(parent, 2, QStringLiteral("The element %1").arg(name));
    if (!document.encoding().canHold(name))
        throw SkinError(QStringLiteral("The element name \"%1\" cannot be written in the skin's encoding, %2")
                            .arg(name, document.encoding().name()));
    const QByteArray key = name.toUtf8();
    pugi::xml_node element;
    pugi::xml_node first; // the first and last node added: blank text or the element
    pugi::xml_node last;
    if (const pugi::xml_node sibling = lastElementChild(parent)) {
        const QByteArray indentation = indentationBefore(sibling);
        pugi::xml_node anchor = sibling;
        if (!indentation.isEmpty()) {
            // The blank in front of the end tag stays last: "\n\t<A/>\n" becomes
            // "\n\t<A/>\n\t<B/>\n".
            anchor = parent.insert_child_after(pugi::node_pcdata, sibling);
            anchor.set_value(indentation.constData());
        }
        element = parent.insert_child_after(pugi::node_element, anchor);
        first = indentation.isEmpty() ? element : anchor;
        last = element;
    } else {
        const QByteArray outer = indentationBefore(parent);
        const QByteArray inner = outer.isEmpty() ? QByteArray() : outer + document.m_indent;
        // Blank text already at the end of the parent is kept to indent the end tag, and the new
        // nodes go in front of it.
        const pugi::xml_node closing = IsBlankText(parent.last_child()) ? parent.last_child() : pugi::xml_node();
        const pugi::xml_node blank = inner.isEmpty() ? pugi::xml_node() : insertBlank(parent, inner, closing);
        element = closing ? parent.insert_child_before(pugi::node_element, closing)
                          : parent.append_child(pugi::node_element);
        // For a parent indented by "\n\t" with unit "\t" and no children, the run is "\n\t\t", the
        // element, "\n\t": three nodes. With a closing blank it is two, and without indentation
        // just the element.
        last = !inner.isEmpty() && !closing ? insertBlank(parent, outer, {}) : element;
        first = blank ? blank : element;
    }
    element.set_name(key.constData());
    int count = 1;
    // The added nodes are adjacent siblings, so a single noteInserted covers them all.
    for (pugi::xml_node node = first; node != last; node = node.next_sibling())
        ++count;
    document.noteInserted(parent, first, count);
    return element;
}

pugi::xml_node ReplaceElement(SkinDocument &document, pugi::xml_node old, pugi::xml_node replacement)
{
    requireOwnNode(document, old);
    document.finishLoad();
    pugi::xml_node parent = old.parent();
    RequireNestingRoom(parent, 1 + SourceSpans::heightOf(replacement),
                       QStringLiteral("The section %1").arg(QString::fromUtf8(replacement.name())));
    // Must be read before the copy goes in, as the copy then stands between the blank text and
    // `old`.
    const QByteArray outer = indentationBefore(old);
    pugi::xml_node copy = parent.insert_copy_before(replacement, old);
    // When `old` does not start a line, the copy keeps the layout it came with.
    if (!outer.isEmpty())
        indentSubtree(copy, outer, document.m_indent);
    document.noteInserted(parent, copy, 1);
    document.removeRun(parent, old, 1);
    return copy;
}
