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

    // Reads the strip's geometry, then builds its buttons. Set XPath, XMLDoc
    // and the mouse handlers first.
    void ReadMenu();
    // One button per element below XPath that mentions "X" and lies under
    // MAIN_MENU, named "Screen_1", "Screen_2", ... in document order.
    void BuildMenuButtons();

    // The buttons made by the last BuildMenuButtons, in document order.
    QList<TCSButton *> buttons() const;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QList<TCSButton *> m_buttons;
};
