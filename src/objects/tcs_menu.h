#pragma once

#include "objects/tcs_face_panel.h"

#include <QList>
#include <QPixmap>

class QMenu;
class TCSButton;
class TCSIcon;

// The home screen's menu strip: a panel with its own background picture that
// holds one button object for each button element below its element. It is
// dragged and resized like the other panels and writes its geometry back on
// release; the buttons it builds are its own and keep their own tab order.
class TCSMenu : public TCSFacePanel
{
    Q_OBJECT
    Q_PROPERTY(QString ButtonPath MEMBER ButtonPath)

public:
    explicit TCSMenu(QWidget *parent = nullptr);

    QString ButtonPath;   // set by the creator, not read by the strip

    // When the strip builds its buttons: at once, or when it is first shown
    // or its buttons are asked for. A strip that stays hidden then costs the
    // load of a large skin nothing.
    enum class Buttons { Now, WhenShown };

    // Reads the strip's geometry, then builds its buttons (or leaves them).
    // Bind the strip (bindToElement) and set the mouse handlers first. Left
    // buttons are read like a load's, recording nothing for undo; a malformed
    // value met then is reported to the user, and the buttons made before it
    // stay.
    void ReadMenu(Buttons when = Buttons::Now);
    // One button per element below XPath that mentions "X" and lies under
    // MAIN_MENU, named "Screen_1", "Screen_2", ... in document order.
    void BuildMenuButtons();

    // The buttons, in document order; left buttons are built first.
    QList<TCSButton *> buttons();

    void pointerRelease(const PointerEvent &event) override;

signals:
    // Left buttons were built. Reading them may have added a property an
    // element mentioned without holding it.
    void leftButtonsBuilt();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLeftButtons();

    QList<TCSButton *> m_buttons;
    bool m_buttonsLeft = false;
};
