/*
 * Shows one button element as a panel with a frame, icon and caption, and carries edits back to
 * that element. Reading applies the geometry first and then passes the other properties through
 * the setters, several of which depend on the button's position or height. Mouse events on the
 * caption are turned into work-area pixels and act on the button, while the icon drags itself and
 * hands over its press and release. The release paths meet in buttonRelease, which ends the drag,
 * writes the changed values, informs the base panel and finally opens the menu for a right click.
 */
#include "tcs_button.h"

#include "document/element_path.h"
#include "objects/caption_font.h"
#include "objects/drag_steps.h"
#include "objects/screen_cursor.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label.h"
#include "objects/tcs_shape.h"

#include <QMenu>
#include <QCursor>

using namespace std::placeholders;

TCSButton::TCSButton(QWidget *parent)
    : TCSFacePanel(parent)
{
    // Back to front: face picture, frame, icon, caption.
    Shape = new TCSShape(this);
    Shape->setEnabled(false);
    Shape->setGeometry(rect());

    Icon1 = new TCSIcon(this);
    Icon1->setAutoSize(true);
    // Without a picture the icon takes no room; auto size later gives it the picture's size.
    Icon1->resize(0, 0);
    Icon1->raise();
    // An icon drag is a gesture of the button's: it writes what it changed.
    Icon1->OnMouseDown = [this](QWidget *, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { rememberElementValues(); };
    // The caption's release handler also serves the icon, so that the button writes its element
    // after an icon drag. captionPress is not bound here, because TCSIcon tracks the drag itself.
    Icon1->OnMouseUp = std::bind(&TCSButton::captionRelease, this, _1, _2, _3, _4);

    Label1 = new TCSLabel(this);
    Label1->OnMouseEvents = false;
    Label1->raise();
    Label1->OnMouseDown = std::bind(&TCSButton::captionPress, this, _1, _2, _3, _4);
    Label1->OnMouseMove = std::bind(&TCSButton::captionMove, this, _1, _2, _3);
    Label1->OnMouseUp = std::bind(&TCSButton::captionRelease, this, _1, _2, _3, _4);
}

void TCSButton::addMenuActions(QMenu *menu)
{
    connect(menu->addAction(QStringLiteral("Load Icon")), &QAction::triggered, this, &TCSButton::LoadIcon);
    TCSFacePanel::addMenuActions(menu);
}

void TCSButton::ReadFromElement()
{
    if (hasDocument())
        ReadFromElement(existingNode());
}

void TCSButton::ReadFromElement(pugi::xml_node element)
{
    const RememberWhenRead remember(*this);
    // Must come before the icon box: ICONX and ICONY are stored in the parent's coordinates, and
    // their setters subtract the button's current x() and y().
    ReadGeometry(element);
    const bool shown = ReadBoolean(QStringLiteral("ENABLETEXT"), Node, true);
    // A widget without a parent would open as a window of its own when made visible. ENABLETEXT
    // governs the whole button here and, at the end of the read, the caption switch too.
    if (parentWidget())
        setVisible(shown);
    readIconBox();
    setXOffset(ReadCoordinate(QStringLiteral("XOFFSET"), Node));
    setYOffset(ReadCoordinate(QStringLiteral("YOFFSET"), Node));
    ReadCaptionFont(Label1, Node);
    SecondColor = ColorFromText(ReadText(QStringLiteral("SECONDCOLOR"), Node, QString()));
    ReadCaptionStyle(Label1, font(), Node);
    // The alignments follow the font because the vertical centring uses the label's height. The
    // element stores horizontal alignment only; the vertical one is set to Center on each read.
    setTextAlignX(ReadAlignment(QStringLiteral("ALIGN"), Node));
    setTextAlignY(TextAlignment::Center);
    setTabOrder(ReadInteger(QStringLiteral("TABINDEX"), Node));
    setCaptionSwitch(shown);
}

void TCSButton::readIconBox()
{
    // Most buttons have no icon. An element that mentions nothing with
    // "ICON" in it holds none of the four properties and has none to add:
    // one search of it answers for all four.
    const bool mentioned = MentionsName(Node, QStringLiteral("ICON"));
    // An element without an icon gives 0 for all four values, which also clears a box left by an
    // earlier read.
    const auto read = [&](const QString &name) { return mentioned ? ReadCoordinate(name, Node) : 0; };
    setIconX(read(QStringLiteral("ICONX")));
    setIconY(read(QStringLiteral("ICONY")));
    setIconWidth(read(QStringLiteral("ICONWIDTH")));
    setIconHeight(read(QStringLiteral("ICONHEIGHT")));
    // IsIcon decides whether elementValues and placementValues include the icon, so a button
    // without an ICONX child does not gain icon properties when it is written.
    Icon1->IsIcon = bool(Node.child("ICONX"));
}

void TCSButton::WriteToElement()
{
    writeChangedValues();
}

ElementValues TCSButton::placementValues() const
{
    // The icon moves with its button.
    ElementValues values = geometryValues();
    // The icon is a child widget and keeps its local position, but its stored coordinates are the
    // parent's. Moving the button from x 120 to 125 therefore turns ICONX 130 into 135, and both
    // must be written.
    if (Icon1->IsIcon) {
        values.emplace_back(QStringLiteral("ICONX"), QString::number(iconX()));
        values.emplace_back(QStringLiteral("ICONY"), QString::number(iconY()));
    }
    return values;
}

ElementValues TCSButton::elementValues() const
{
    ElementValues values = geometryValues();
    const auto add = [&](const char *name, const QString &text) { values.emplace_back(QString::fromLatin1(name), text); };
    add("XOFFSET", QString::number(xOffset()));
    add("YOFFSET", QString::number(yOffset()));
    // Stores the switch, not the label's visibility, so captions hidden by a view filter are not
    // saved as disabled.
    add("ENABLETEXT", BooleanToText(captionSwitch()));
    if (Icon1->IsIcon) {
        add("ICONX", QString::number(iconX()));
        add("ICONY", QString::number(iconY()));
        add("ICONWIDTH", QString::number(iconWidth()));
        add("ICONHEIGHT", QString::number(iconHeight()));
    }
    add("ALIGN", AlignmentToText(textAlignX()));
    const ElementValues font = CaptionFontValues(Label1);
    values.insert(values.end(), font.begin(), font.end());
    add("SECONDCOLOR", ColorToText(fontSecondColor()));
    return values;
}

QString TCSButton::buttonText() const { return Label1->text(); }

void TCSButton::setButtonText(const QString &text)
{
    Label1->setText(text);
    layOutCaption();
}

// The caption stands where a fresh read of the element would put it: after a
// resize or a font change as after a load.
void TCSButton::layOutCaption()
{
    // Setting an alignment to its present value looks redundant, but setTextAlignY recomputes the
    // centred top from the current heights.
    setTextAlignX(textAlignX());
    setTextAlignY(textAlignY());
}

int TCSButton::xOffset() const { return Label1->xOffset(); }
void TCSButton::setXOffset(int value) { Label1->setXOffset(value); }
int TCSButton::yOffset() const { return Label1->yOffset(); }
void TCSButton::setYOffset(int value) { Label1->setYOffset(value); }
// isHidden() reports the label's own flag, so the answer does not depend on whether the button or
// its window is on screen yet.
bool TCSButton::textEnable() const { return !Label1->isHidden(); }

void TCSButton::setTextEnable(bool on)
{
    m_captionsShown = on;
    showCaption();
}

void TCSButton::setCaptionSwitch(bool on)
{
    m_captionSwitch = on;
    showCaption();
}

void TCSButton::showCaption()
{
    // Both flags must be on. With the switch off, turning captions on in the view leaves this one
    // hidden; with the view off, the switch can change without the caption appearing.
    Label1->setVisible(m_captionSwitch && m_captionsShown);
}
TextAlignment TCSButton::textAlignX() const { return Label1->alignX(); }
void TCSButton::setTextAlignX(TextAlignment alignment) { Label1->setAlignX(alignment); }
TextAlignment TCSButton::textAlignY() const { return Label1->alignY(); }

void TCSButton::setTextAlignY(TextAlignment alignment)
{
    Label1->setAlignY(alignment);
    // A 40 pixel button with a 16 pixel label puts the top at 12. A label taller than the button
    // gets a negative top and overhangs at both ends.
    Label1->setTrueTop((height() - Label1->height()) / 2);
}

int TCSButton::textLeft() const { return Label1->trueLeft(); }
void TCSButton::setTextLeft(int value) { Label1->setTrueLeft(value); }
int TCSButton::textTop() const { return Label1->trueTop(); }
void TCSButton::setTextTop(int value) { Label1->setTrueTop(value); }

QPixmap TCSButton::icon() const { return Icon1->picture(); }

void TCSButton::setIcon(const QPixmap &picture)
{
    Icon1->setPicture(picture);
    Icon1->raise();
}

// The icon's own position is relative to the button, so the button's is added here and subtracted
// in the setter: with the button at 120, an ICONX of 130 is local 10 and reads back as 130.
// Changing the button's position alone thus changes this value.
int TCSButton::iconX() const { return Icon1->x() + x(); }
void TCSButton::setIconX(int value) { Icon1->move(value - x(), Icon1->y()); }
int TCSButton::iconY() const { return Icon1->y() + y(); }
void TCSButton::setIconY(int value) { Icon1->move(Icon1->x(), value - y()); }

// Without a picture the icon box keeps the size it was given, and that size is
// what is shown and written back.
int TCSButton::iconWidth() const { return Icon1->hasPicture() ? Icon1->picture().width() : Icon1->width(); }
// setBoxSize keeps the picture's size while an auto-sized icon has one, so this takes effect only
// for an empty icon box.
void TCSButton::setIconWidth(int value) { Icon1->setBoxSize(QSize(value, Icon1->height())); }
int TCSButton::iconHeight() const { return Icon1->hasPicture() ? Icon1->picture().height() : Icon1->height(); }
void TCSButton::setIconHeight(int value) { Icon1->setBoxSize(QSize(Icon1->width(), value)); }


bool TCSButton::shapeVisible() const { return !Shape->isHidden(); }
void TCSButton::setShapeVisible(bool on) { Shape->setVisible(on); }
bool TCSButton::iconEnable() const { return !Icon1->isHidden(); }
void TCSButton::setIconEnable(bool on) { Icon1->setVisible(on); }

QString TCSButton::fontName() const { return Label1->font().family(); }

void TCSButton::setFontName(const QString &name)
{
    QFont font = Label1->font();
    font.setFamily(name);
    // The label's font is copied, changed and set as a whole, then the caption is laid out again
    // because its height may differ.
    Label1->setFont(font);
    layOutCaption();
}

int TCSButton::fontSize() const { return Label1->fontSize(); }
void TCSButton::setFontSize(int points)
{
    Label1->setFontSize(points);
    layOutCaption();
}
FontStyles TCSButton::fontStyle() const { return StylesOf(Label1->font()); }

void TCSButton::setFontStyle(FontStyles styles)
{
    QFont font = Label1->font();
    ApplyStyles(font, styles);
    Label1->setFont(font);
    layOutCaption();
}

QColor TCSButton::fontColor() const { return Label1->fontColor(); }
void TCSButton::setFontColor(const QColor &color) { Label1->setFontColor(color); }

void TCSButton::LoadIcon()
{
    const QString file = ObjectDialogs::choosePicture(this, Directory, Filter, DefaultExt);
    QString error;
    // An empty name means the dialog was cancelled, which is not reported as an error.
    if (!file.isEmpty() && !Icon1->loadPicture(file, &error))
        ObjectDialogs::reportError(this, error);
    // Runs after a cancel or failure too. The element's icon position is applied again, while the
    // size of a newly loaded picture stands against ICONWIDTH and ICONHEIGHT.
    guarded([this] { ReadFromElement(); });
}

void TCSButton::resizeEvent(QResizeEvent *event)
{
    Shape->setGeometry(rect());
    // The caption's top was computed from the old height.
    layOutCaption();
    TCSPanel::resizeEvent(event);
}

void TCSButton::buttonRelease(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint area)
{
    // False when the release comes from an icon drag, since the icon holds its own flag and
    // restores the cursor itself.
    if (MouseBLeft) {
        MouseBLeft = false;
        ScreenCursor::restore();
    }
    // Written before the menu opens, so a menu command that reads the element again, such as Load
    // Icon, finds the gesture's result there.
    guarded([this] { WriteToElement(); });
    panelRelease(button, modifiers, area);
    if (button == Qt::RightButton)
        popupMenu(QCursor::pos());
}

void TCSButton::captionPress(QWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                             QPoint position)
{
    // The label moves along with the button during a drag, so its local coordinates cannot measure
    // the distance; work-area pixels stay fixed.
    const QPoint area = ToArea(sender, position);
    if (button == Qt::LeftButton) {
        MouseBLeft = true;
        m_anchor = area;
    } else if (button == Qt::RightButton) {
        MouseBRight = true;
    }
    panelPress(button, modifiers, area);
}

void TCSButton::captionMove(QWidget *sender, Qt::KeyboardModifiers modifiers, QPoint position)
{
    const QPoint area = ToArea(sender, position);
    const bool resizing = modifiers & Qt::ShiftModifier;
    setCursor(resizing ? Qt::SizeFDiagCursor : Qt::PointingHandCursor);
    if (MouseBLeft) {
        // With Shift held the button is not moved here.
        if (!resizing) {
            ScreenCursor::set(Qt::PointingHandCursor);
            MoveStepFollowing(this, m_anchor, area);
            update();
        }
        // The anchor follows the pointer even while Shift is held, so letting go of Shift
        // continues the move from the current position without a jump.
        m_anchor = area;
    }
    panelMove(modifiers, area);
}

void TCSButton::captionRelease(QWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                               QPoint position)
{
    // Cleared here because captionPress set it; buttonRelease handles only the left flag.
    MouseBRight = false;
    unsetCursor();
    buttonRelease(button, modifiers, ToArea(sender, position));
}

void TCSButton::pointerRelease(const PointerEvent &event)
{
    buttonRelease(event.button, event.modifiers, event.area);
}

