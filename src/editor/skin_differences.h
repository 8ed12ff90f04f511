#pragma once

#include <QList>
#include <QString>
#include <optional>

class SkinDocument;

// One value that differs between two versions of a skin: the element path
// (with "[n]" after a name that repeats among its siblings) and the text on
// each side, none where the element is not there.
struct ElementChange
{
    QString path;
    std::optional<QString> oldText;
    std::optional<QString> newText;

    bool operator==(const ElementChange &) const = default;
};

// The text elements whose values differ, added or removed, in document order
// of the newer version (removed elements last).
QList<ElementChange> SkinDifferences(const SkinDocument &older, const SkinDocument &newer);

// The changes as plain lines: "PATH: old -> new".
QString DescribeChanges(const QList<ElementChange> &changes);
