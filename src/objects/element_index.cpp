#include "element_index.h"

#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/xml_names.h"

ElementIndex::ElementIndex(SkinDocument &document)
    : m_document(document)
{
}

pugi::xml_node ElementIndex::find(const QString &path)
{
    if (const pugi::xml_node node = resolve(path))
        return node;
    return FindElement(m_document, path);
}

pugi::xml_node ElementIndex::resolve(const QString &path)
{
    const pugi::xml_node root = m_document.root();
    if (!root)
        return {};
    const auto known = m_resolved.constFind(path);
    if (known != m_resolved.constEnd())
        return *known;
    // The objects of a section share all but their last piece: the parent is
    // looked up once, and each object only among its siblings.
    const qsizetype cut = path.lastIndexOf(QLatin1Char('_'));
    const pugi::xml_node parent = cut < 0 ? root : resolve(path.left(cut));
    const QString piece = SplitPath(QLatin1Char('_'), path.mid(cut + 1)).constFirst();
    // FindElement refuses such a piece before it looks at anything.
    if (!parent || piece.isEmpty() || !IsLegalElementName(piece))
        return {};
    const pugi::xml_node node = childNamed(parent, piece.toUtf8());
    if (node)
        m_resolved.insert(path, node);
    return node;
}

pugi::xml_node ElementIndex::childNamed(pugi::xml_node parent, const QByteArray &name)
{
    auto found = m_children.find(parent.internal_object());
    if (found == m_children.end())
        found = m_children.insert(parent.internal_object(), indexOf(parent));
    // A narrow parent has no index: going through its few children costs
    // less than hashing their names.
    return found->isEmpty() ? parent.child(name.constData()) : found->value(name);
}

ElementIndex::ChildrenByName ElementIndex::indexOf(pugi::xml_node parent)
{
    constexpr int kWide = 32;
    int count = 0;
    for (pugi::xml_node child = parent.first_child(); child && count < kWide; child = child.next_sibling())
        ++count;
    ChildrenByName children;
    if (count < kWide)
        return children;
    for (pugi::xml_node child = parent.last_child(); child; child = child.previous_sibling())
        children.insert(QByteArray(child.name()), child); // from the end, so the first of a name stays
    return children;
}
