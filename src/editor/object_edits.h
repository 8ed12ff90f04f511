#pragma once

#include <QPoint>
#include <Qt>

struct EditorSession;
class QWidget;
class TCSIcon;
class TCSPanel;

// How a selected object's geometry reaches the working copy: the arrow-key
// nudge and the two apply operations that copy an object's bounds into its
// element.
class ObjectEdits
{
public:
    explicit ObjectEdits(EditorSession &session) : m_session(session) {}

    // Moves the current object by one arrow key (1 pixel, 5 with Shift alone),
    // kept inside its bounds, writes it and shows its new values. Returns
    // true when the key was an arrow and has been used.
    bool nudge(int key, Qt::KeyboardModifiers modifiers);
    static bool isArrow(int key);

    // Where `object` may stand when asked for `wanted`: a menu button inside
    // its strip, anything else inside the screen; never at a negative
    // coordinate.
    QPoint clampedPosition(const QWidget *object, QPoint wanted) const;

    void ApplyObjectEdit(TCSPanel *object);
    void ApplyPictureEdit(TCSIcon *picture);

private:
    void moveByKey(QWidget *object, int key, Qt::KeyboardModifiers modifiers) const;

    EditorSession &m_session;
};
