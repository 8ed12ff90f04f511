#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <pugixml.hpp>

class SkinDocument;

// One step from an element down to a child element: the child's name and
// which of its same-named siblings it is (0 for the first).
struct ElementStep
{
    QString name;
    int occurrence = 0;

    bool operator==(const ElementStep &) const = default;
};

// One thing that differs between an older and a newer version of a skin.
struct SkinChange
{
    enum class Kind {
        Changed, // a value, or an element that holds text on one side and elements on the other
        Added,   // only the newer version has the element
        Removed, // only the older version has the element
        Moved,   // both have it, at another place among its siblings
        Image,   // a background image of the section differs in content
    };

    Kind kind = Kind::Changed;
    // The object the change belongs to: the element path of the element that
    // holds the property, or of the element added, removed or moved; "[n]"
    // follows a name that repeats among its siblings.
    QString path;
    // The property element's name; empty when the row is about a whole
    // element. For an image, the image file relative to the skin folder.
    QString property;
    // For a value, its text; for a whole element, its XML; for a move, the
    // position among its siblings (1 is the first); for an image, a hash of
    // its content. None where the version does not have it.
    std::optional<QString> oldText;
    std::optional<QString> newText;
    // The way from the root element to the element the row is about (the
    // property's own element for a property); for an image, to the section.
    QList<ElementStep> steps;

    bool isValue() const { return kind == Kind::Changed && !property.isEmpty(); }
    // The last piece of the path: "BUTTON1" for SCREENS_MAIN_BUTTONS_BUTTON1.
    QString objectName() const;
    bool operator==(const SkinChange &) const = default;
};

// Compares two skins by their values: layout whitespace, line endings,
// character references, comments and the file's encoding make no difference.
// The rows come grouped by object in the document order of the newer
// version; what only the older version has follows the rest of its parent.
// The time taken grows with the size of the skins.
QList<SkinChange> CompareSkins(const SkinDocument &older, const SkinDocument &newer);

// The background images ("off" and "down" sets) of every screen and dialog
// of two skin folders whose content differs; the rows name the section and
// the image file. A file missing on one side counts as a difference; a file
// missing on both does not.
QList<SkinChange> CompareSkinImages(const QString &olderFolder, const QString &newerFolder);

// The element `steps` lead to from the root element, or null when there is
// none. Nothing is created.
pugi::xml_node FollowSteps(const SkinDocument &document, const QList<ElementStep> &steps);

// One line per row: "SCREENS_MAIN_BUTTONS_BUTTON1  X  100 -> 110".
QString DescribeChange(const SkinChange &change);
QString DescribeChanges(const QList<SkinChange> &changes);
