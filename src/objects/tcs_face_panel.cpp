/*
 * Gives a panel a preview picture at the very back and a right-click menu that subclasses can
 * extend. The menu is built on the first request through addMenuActions and then reused. Loading
 * goes from the chooser through the picture widget's decoder, and the geometry accessors work
 * directly on that widget.
 */
#include "tcs_face_panel.h"

#include "objects/object_dialogs.h"
#include "objects/tcs_icon.h"

#include <QContextMenuEvent>
#include <QMenu>

TCSFacePanel::TCSFacePanel(QWidget *parent)
    : TCSPanel(parent)
{
    ButtonImage = new TCSIcon(this);
    ButtonImage->setAutoSize(true);
    ButtonImage->resize(0, 0); // an empty face covers nothing
    ButtonImage->lower();
}

QMenu *TCSFacePanel::RightClick()
{
    if (!m_rightClick) {
        m_rightClick = new QMenu(this);
        // Called on first use rather than in the constructor, where the virtual call would not
        // reach a subclass's override. The menu is a child of the panel and is deleted with it.
        addMenuActions(m_rightClick);
    }
    return m_rightClick;
}

void TCSFacePanel::addMenuActions(QMenu *menu)
{
    connect(menu->addAction(QStringLiteral("Load Image")), &QAction::triggered, this, &TCSFacePanel::LoadImage);
}

void TCSFacePanel::LoadImage()
{
    const QString file = ObjectDialogs::choosePicture(this, Directory, Filter, DefaultExt);
    QString error;
    if (!file.isEmpty() && !ButtonImage->loadPicture(file, &error))
        ObjectDialogs::reportError(this, error);
    // These two lines run after a cancelled dialog too.
    ButtonImage->IsImage = true;
    ButtonImage->setEnabled(false);
}

void TCSFacePanel::popupMenu(QPoint screen)
{
    // popup() returns at once, without waiting for a choice.
    if (!NoPopup)
        RightClick()->popup(screen);
}

void TCSFacePanel::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        popupMenu(event->globalPos());
    // Accepted for mouse requests as well; otherwise Qt would pass the event on to the parent
    // widget.
    event->accept();
}

QPixmap TCSFacePanel::image() const { return ButtonImage->picture(); }
void TCSFacePanel::setImage(const QPixmap &picture) { ButtonImage->setPicture(picture); }
int TCSFacePanel::imageWidth() const { return ButtonImage->width(); }
// Has no effect while a picture is loaded: a face 64 wide stays 64 when asked for 100.
void TCSFacePanel::setImageWidth(int value) { ButtonImage->setBoxSize(QSize(value, ButtonImage->height())); }
int TCSFacePanel::imageHeight() const { return ButtonImage->height(); }
void TCSFacePanel::setImageHeight(int value) { ButtonImage->setBoxSize(QSize(ButtonImage->width(), value)); }
// Relative to the panel, unlike the button's icon position.
int TCSFacePanel::imageX() const { return ButtonImage->x(); }
void TCSFacePanel::setImageX(int value) { ButtonImage->move(value, ButtonImage->y()); }
int TCSFacePanel::imageY() const { return ButtonImage->y(); }
void TCSFacePanel::setImageY(int value) { ButtonImage->move(ButtonImage->x(), value); }
