#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <Qt>
#include <functional>
#include <optional>

struct EditorSession;
class QWidget;
class TCSIcon;
class TCSPanel;

// How a selected object's geometry reaches the working copy: the arrow-key
// nudge and resize and the two apply operations that copy an object's bounds
// into its element.
class ObjectEdits
{
public:
    explicit ObjectEdits(EditorSession &session) : m_session(session) {}

    // Moves the current object by one arrow key (1 pixel, 5 with Shift alone),
    // kept inside its bounds, writes it and shows its new values. Returns
    // true when the key was an arrow and has been used.
    bool nudge(int key, Qt::KeyboardModifiers modifiers);
    // The same for several objects at once, moved as one.
    bool nudgeAll(const QList<QWidget *> &objects, int key, Qt::KeyboardModifiers modifiers);
    // The smallest width or height a resize leaves an object: what a
    // Shift-drag leaves it.
    static int smallestSize(const QWidget *object);
    // Resizes the current object by one Ctrl+arrow key from its right or
    // bottom edge (Right and Down grow it, Left and Up shrink it; 1 pixel, 5
    // with Shift), no smaller than a Shift-drag makes it and not past the
    // edge it is kept inside, writes its size and shows its new values.
    // Returns true when the key was an arrow and has been used.
    bool resize(int key, Qt::KeyboardModifiers modifiers);
    static bool isArrow(int key);

    // Where `object` may stand when asked for `wanted`: a menu button inside
    // its strip, anything else inside the screen; never at a negative
    // coordinate.
    QPoint clampedPosition(const QWidget *object, QPoint wanted) const;
    // The size `object` may take when asked for `wanted`: not smaller than a
    // Shift-drag leaves it, its right and bottom edges not past those of its
    // bounds; a size already beyond either limit is not made worse.
    QSize clampedSize(const QWidget *object, QSize wanted) const;

    void ApplyObjectEdit(TCSPanel *object);
    void ApplyPictureEdit(TCSIcon *picture);

    // Whether `object` gets resize handles: the buttons, text labels and
    // pictures, which the arrow keys move too.
    static bool resizesByHandles(const QWidget *object);
    // A change of `object`'s geometry by the user begins: what the edit
    // writes is what changes from here.
    void beginEdit(QWidget *object);
    // ...and ends: the object writes what changed of its placement.
    void finishEdit(QWidget *object);
    // Gives `object` the bounds `box`; a button's icon stays where it is on
    // the screen, so a move of the left or top edge writes no icon position.
    static void resizeTo(QWidget *object, const QRect &box);

private:
    using GeometryChange = std::function<void(QWidget *object)>;

    // A route area keeps its box in its screen's element, not its own:
    // writes it there and says so.
    bool writeRouteArea(TCSPanel *object);
    // The box a menu button is kept inside (its strip), or the screen's.
    QSize boundsOf(const QWidget *object) const;
    // Changes the current object's geometry for one key and writes what
    // changed; `tip` is the object tool window's tip to show for a button or
    // text label, none to leave the tip as it is.
    bool editByKey(const GeometryChange &change, std::optional<int> tip);

    EditorSession &m_session;
};
