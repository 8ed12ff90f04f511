#include "tcs_menu.h"

#include "document/element_path.h"
#include "objects/screen_cursor.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

TCSMenu::TCSMenu(QWidget *parent)
    : TCSPanel(parent)
{
    ButtonImage = new TCSIcon(this);
    ButtonImage->setAutoSize(true);
    ButtonImage->setEnabled(false);
    ButtonImage->resize(0, 0);
    ButtonImage->lower();

    RightClick = new QMenu(this);
    QAction *loadImage = RightClick->addAction(QStringLiteral("Load Image"));
    loadImage->setData(1);
    connect(loadImage, &QAction::triggered, this, &TCSMenu::LoadMenuImage);
}

void TCSMenu::ReadMenu()
{
    ReadGeometry();
    BuildMenuButtons();
}

void TCSMenu::BuildMenuButtons()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    if (!hasDocument())
        return;
    QStringList entries = ListSectionElements(*XMLDoc, XPath);
    // The first entry is the buttons' group itself.
    if (!entries.isEmpty())
        entries.removeFirst();
    for (const QString &path : std::as_const(entries)) {
        const pugi::xml_node element = FindElement(*XMLDoc, path);
        if (!SerializedXml(element).contains(QLatin1Char('X')) || !path.contains(QLatin1String("MAIN_MENU")))
            continue;
        const QString name = SplitPath(QLatin1Char('_'), path).constLast();
        auto *button = new TCSButton(this);
        m_buttons.append(button);
        button->setObjectName(QStringLiteral("Screen_%1").arg(m_buttons.size()));
        button->Hint = name;
        button->HelpKeyWord = path;
        button->setButtonText(name);
        button->XPath = path;
        button->XMLDoc = XMLDoc;
        button->ReadFromElement();
        button->OnMouseDown = OnMouseDown;
        button->OnMouseMove = OnMouseMove;
        button->OnMouseUp = OnMouseUp;
        button->setEnabled(true);
        button->setVisible(true);
    }
}

void TCSMenu::LoadMenuImage()
{
    const QString file = ObjectDialogs::choosePicture(this, Directory, Filter, DefaultExt);
    QString error;
    if (!file.isEmpty() && !ButtonImage->loadPicture(file, &error))
        ObjectDialogs::reportError(this, error);
    ButtonImage->IsImage = true;
    ButtonImage->setEnabled(false);
}

QList<TCSButton *> TCSMenu::buttons() const
{
    return m_buttons;
}

QPixmap TCSMenu::image() const { return ButtonImage->picture(); }
void TCSMenu::setImage(const QPixmap &picture) { ButtonImage->setPicture(picture); }
int TCSMenu::imageWidth() const { return ButtonImage->width(); }
void TCSMenu::setImageWidth(int value) { ButtonImage->setBoxSize(QSize(value, ButtonImage->height())); }
int TCSMenu::imageHeight() const { return ButtonImage->height(); }
void TCSMenu::setImageHeight(int value) { ButtonImage->setBoxSize(QSize(ButtonImage->width(), value)); }
int TCSMenu::imageX() const { return ButtonImage->x(); }
void TCSMenu::setImageX(int value) { ButtonImage->move(value, ButtonImage->y()); }
int TCSMenu::imageY() const { return ButtonImage->y(); }
void TCSMenu::setImageY(int value) { ButtonImage->move(ButtonImage->x(), value); }

void TCSMenu::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint screen = event->globalPosition().toPoint();
    if (MouseBLeft) {
        MouseBLeft = false;
        ScreenCursor::restore();
    }
    guarded([this] { WriteGeometry(); });
    panelRelease(event->button(), event->modifiers(), screen);
    if (event->button() == Qt::RightButton && !NoPopup)
        RightClick->popup(screen);
}

void TCSMenu::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click opens the menu on its release; only the keyboard's menu
    // request is answered here.
    if (event->reason() == QContextMenuEvent::Keyboard && !NoPopup)
        RightClick->popup(event->globalPos());
    event->accept();
}
