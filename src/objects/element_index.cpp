#include "element_index.h"

#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/xml_names.h"

ElementIndex::ElementIndex(const SkinDocument &document)
    : m_document(document)
{
}

pugi::xml_node ElementIndex::find(const QString &path)
{
    pugi::xml_node node = m_document.root();
    if (!node)
        return FindElement(m_document, path);
    for (const QString &piece : SplitPath(QLatin1Char('_'), path)) {
        // FindElement refuses such a piece before it looks at anything.
        if (piece.isEmpty() || !IsLegalElementName(piece))
            return FindElement(m_document, path);
        node = childrenOf(node).value(piece.toUtf8());
        if (!node)
            return FindElement(m_document, path);
    }
    return node;
}

const ElementIndex::ChildrenByName &ElementIndex::childrenOf(pugi::xml_node parent)
{
    auto found = m_children.find(parent.internal_object());
    if (found != m_children.end())
        return *found;
    ChildrenByName children;
    for (pugi::xml_node child = parent.last_child(); child; child = child.previous_sibling())
        children.insert(QByteArray(child.name()), child); // from the end, so the first of a name stays
    return *m_children.insert(parent.internal_object(), children);
}
