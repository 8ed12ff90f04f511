#pragma once

#include <QRect>
#include <QString>
#include <pugixml.hpp>
#include <utility>
#include <vector>

class SkinDocument;

// The texts an object stores in its element, by element name, in the order
// it stores them.
using ElementValues = std::vector<std::pair<QString, QString>>;

// X, Y, WIDTH and HEIGHT of a box.
ElementValues GeometryValues(const QRect &box);

// What an object last read from or wrote to its element, so that a write
// stores only what changed since: a click writes nothing, a move writes the
// position, and a default the element never held is never added to it.
class WrittenValues
{
public:
    // The values as they stand now are what the element holds.
    void remember(const ElementValues &values);
    // Writes into `element` each value that differs from the one remembered
    // under its name, or that has none remembered, and remembers it.
    void writeChanged(SkinDocument &document, pugi::xml_node element, const ElementValues &values);

private:
    QString *find(const QString &name);

    ElementValues m_values;
};

// Remembers an object's values when it goes out of scope, also when a
// malformed value stopped the read half-way: what the object then shows is
// what a later write compares with.
template <typename Object>
class RememberWhenRead
{
public:
    explicit RememberWhenRead(Object &object)
        : m_object(object)
    {
    }
    ~RememberWhenRead() { m_object.rememberElementValues(); }
    RememberWhenRead(const RememberWhenRead &) = delete;
    RememberWhenRead &operator=(const RememberWhenRead &) = delete;

private:
    Object &m_object;
};
