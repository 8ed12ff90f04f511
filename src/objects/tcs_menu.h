#pragma once

#include "objects/tcs_panel.h"

#include <QList>
#include <QPixmap>

class QMenu;
class TCSButton;
class TCSIcon;

// The home screen's menu strip: a panel with its own background picture that
// holds one button object for each button element below its element. It is
// dragged and resized like the other panels and writes its geometry back on
// release; the buttons it builds are its own and keep their own tab order.
class TCSMenu : public TCSPanel
{
    Q_OBJECT
    Q_PROPERTY(QPixmap Image READ image WRITE setImage)
    Q_PROPERTY(int ImageWidth READ imageWidth WRITE setImageWidth)
    Q_PROPERTY(int ImageHeight READ imageHeight WRITE setImageHeight)
    Q_PROPERTY(int ImageX READ imageX WRITE setImageX)
    Q_PROPERTY(int ImageY READ imageY WRITE setImageY)
    Q_PROPERTY(QString Directory MEMBER Directory)
    Q_PROPERTY(QString Filter MEMBER Filter)
    Q_PROPERTY(QString DefaultExt MEMBER DefaultExt)
    Q_PROPERTY(bool NoPopup MEMBER NoPopup)
    Q_PROPERTY(QString ButtonPath MEMBER ButtonPath)

public:
    explicit TCSMenu(QWidget *parent = nullptr);

    TCSIcon *ButtonImage; // the strip's background picture; takes no input
    QMenu *RightClick;    // "Load Image"

    QString Directory;
    QString Filter = QStringLiteral("TR Image Files|*.gif;*.png;*.bmp;*.jpg;*.jpeg|All Files|*.*");
    QString DefaultExt = QStringLiteral("*.png");
    bool NoPopup = false;
    QString ButtonPath;   // set by the creator, not read by the strip

    // Reads the strip's geometry, then builds its buttons. Set XPath, XMLDoc
    // and the mouse handlers first.
    void ReadMenu();
    // One button per element below XPath that mentions "X" and lies under
    // MAIN_MENU, named "Screen_1", "Screen_2", ... in document order.
    void BuildMenuButtons();
    // "Load Image": replaces the background picture from a chosen file.
    void LoadMenuImage();

    // The buttons made by the last BuildMenuButtons, in document order.
    QList<TCSButton *> buttons() const;

    QPixmap image() const;
    void setImage(const QPixmap &picture);
    int imageWidth() const;
    void setImageWidth(int value);
    int imageHeight() const;
    void setImageHeight(int value);
    int imageX() const;
    void setImageX(int value);
    int imageY() const;
    void setImageY(int value);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QList<TCSButton *> m_buttons;
};
