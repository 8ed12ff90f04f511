#pragma once

#include "objects/tcs_panel.h"

#include <QPixmap>

class QMenu;
class TCSIcon;

// A panel with a face picture the user may load for preview (a button's face,
// the menu strip's background) and a right-click menu offering "Load Image".
// The picture lies behind everything else on the panel; nothing of it is
// stored in the skin.
class TCSFacePanel : public TCSPanel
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

public:
    TCSIcon *ButtonImage; // the face picture, behind everything
    QString Directory;    // initial folder of the picture dialogs
    QString Filter = QStringLiteral("TR Image Files|*.gif;*.png;*.bmp;*.jpg;*.jpeg|All Files|*.*");
    QString DefaultExt = QStringLiteral("*.png");
    bool NoPopup = false; // no right-click menu

    // The right-click menu, ending with "Load Image". It is made on first
    // use: a screen of thousands of panels would otherwise build as many
    // menus that are hardly ever opened.
    QMenu *RightClick();

    // "Load Image": replaces the face from a chosen file (a file that cannot
    // be decoded is reported and the old face stays), then the face stops
    // taking input.
    void LoadImage();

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
    explicit TCSFacePanel(QWidget *parent);

    // Pops up the right-click menu unless NoPopup is set.
    void popupMenu(QPoint screen);
    // A right click opens the menu on its release, after the panel has
    // written itself; only the keyboard's menu request is answered here.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Fills the right-click menu when it is made.
    virtual void addMenuActions(QMenu *menu);

private:
    QMenu *m_rightClick = nullptr;
};
