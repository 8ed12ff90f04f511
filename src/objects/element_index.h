#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <pugixml.hpp>

class SkinDocument;

// Looks element paths up as FindElement does, but remembers every element it
// has found by its path and the children of every element it passes through
// by name, so that building the objects of a
// section thousands of elements wide does not scan the section once per
// object. Use it while the document only gains elements (a load reads, and
// a read appends nothing an index holds); a path it cannot follow to its end
// goes to FindElement, which reports a bad path or creates what is missing.
class ElementIndex
{
public:
    explicit ElementIndex(SkinDocument &document);

    pugi::xml_node find(const QString &path);

private:
    // The element at the end of `path`, or a null node where the index
    // cannot follow it.
    pugi::xml_node resolve(const QString &path);

    // The first child of each name, as pugi::xml_node::child finds it; empty
    // for a parent too narrow to be worth an index.
    using ChildrenByName = QHash<QByteArray, pugi::xml_node>;
    static ChildrenByName indexOf(pugi::xml_node parent);
    // The first child of `parent` called `name`, as pugi::xml_node::child finds it.
    pugi::xml_node childNamed(pugi::xml_node parent, const QByteArray &name);

    SkinDocument &m_document;
    QHash<pugi::xml_node_struct *, ChildrenByName> m_children;
    QHash<QString, pugi::xml_node> m_resolved;
};
