/*
 * Joins a frame and a caption into one panel that reads, edits and writes a label element. Both
 * children hand their mouse events to partPress, partMove and partRelease, which convert positions
 * to the work area and drag or resize the whole label. A press records the element's current
 * values, the moves change the geometry, and the release writes the difference. Changes of text,
 * font or size end in layOutCaption, because the caption's place depends on its own width and on
 * the label's.
 */
#include "tcs_label2.h"

#include "document/element_path.h"
#include "objects/caption_font.h"
#include "objects/drag_steps.h"
#include "objects/screen_cursor.h"
#include "objects/tcs_label.h"
#include "objects/tcs_shape.h"


using namespace std::placeholders;

TCSLabel2::TCSLabel2(QWidget *parent)
    : TCSPanel(parent)
{
    Shape = new TCSShape(this);
    // The handlers pass the child that got the event, since the position is relative to that
    // child.
    Shape->OnMouseDown = std::bind(&TCSLabel2::partPress, this, _1, _2, _3, _4);
    Shape->OnMouseMove = std::bind(&TCSLabel2::partMove, this, _1, _2, _3);
    Shape->OnMouseUp = std::bind(&TCSLabel2::partRelease, this, _1, _2, _3, _4);

    Label1 = new TCSLabel(this);
    // A drag that starts on the caption moves the whole label; the caption
    // keeps its aligned place in it, which is all the document records.
    Label1->OnMouseEvents = false;
    Label1->OnMouseDown = std::bind(&TCSLabel2::partPress, this, _1, _2, _3, _4);
    Label1->OnMouseMove = std::bind(&TCSLabel2::partMove, this, _1, _2, _3);
    Label1->OnMouseUp = std::bind(&TCSLabel2::partRelease, this, _1, _2, _3, _4);

    Shape->setGeometry(rect());
    // The caption was created later and would otherwise lie above the frame.
    Shape->raise();
}

void TCSLabel2::ReadFromElement()
{
    if (hasDocument())
        ReadFromElement(existingNode());
}

// The order matters: font and wrap decide the caption's width, and the alignment at the end
// calculates with that width.
void TCSLabel2::ReadFromElement(pugi::xml_node element)
{
    const RememberWhenRead remember(*this);
    ReadGeometry(element);
    ReadCaptionFont(Label1, Node);
    Label1->SecondColor = ColorFromText(ReadText(QStringLiteral("SECONDCOLOR"), Node, QString()));
    Label1->setWordWrap(ReadBoolean(QStringLiteral("WORDWRAP"), Node, false));
    ReadCaptionStyle(Label1, font(), Node);
    const QString face = Label1->font().family();
    // Only the family passes to the label's own font; its size and styles stay. An empty family
    // changes nothing.
    if (!face.isEmpty()) {
        QFont own = font();
        own.setFamily(face);
        setFont(own);
    }
    setTabOrder(ReadInteger(QStringLiteral("TABINDEX"), Node));
    setAlignX(ReadAlignment(QStringLiteral("ALIGN"), Node));
    setAlignY(TextAlignment::Center);
}

void TCSLabel2::WriteToElement()
{
    writeChangedValues();
}

// The list that writeChangedValues compares and stores; a property left out here would not be
// saved by a drag.
ElementValues TCSLabel2::elementValues() const
{
    ElementValues values = geometryValues();
    values.emplace_back(QStringLiteral("ALIGN"), AlignmentToText(alignX()));
    const ElementValues font = CaptionFontValues(Label1);
    values.insert(values.end(), font.begin(), font.end());
    values.emplace_back(QStringLiteral("WORDWRAP"), BooleanToText(Label1->wordWrap()));
    return values;
}

int TCSLabel2::xOffset() const { return Label1->xOffset(); }
void TCSLabel2::setXOffset(int value) { Label1->setXOffset(value); }
int TCSLabel2::yOffset() const { return Label1->yOffset(); }
void TCSLabel2::setYOffset(int value) { Label1->setYOffset(value); }
int TCSLabel2::trueLeft() const { return Label1->trueLeft(); }
// Moves the widget only. The value trueLeft reports and the offset stay as they were, and the next
// horizontal alignment places the caption anew.
void TCSLabel2::setTrueLeft(int value) { Label1->move(value, Label1->y()); }
int TCSLabel2::trueTop() const { return Label1->trueTop(); }
void TCSLabel2::setTrueTop(int value) { Label1->move(Label1->x(), value); }
TextAlignment TCSLabel2::alignX() const { return Label1->alignX(); }
void TCSLabel2::setAlignX(TextAlignment alignment) { Label1->setAlignX(alignment); }
TextAlignment TCSLabel2::alignY() const { return Label1->alignY(); }
// The caption only stores this value, so its top does not move.
void TCSLabel2::setAlignY(TextAlignment alignment) { Label1->setAlignY(alignment); }
QString TCSLabel2::labelText() const { return Label1->text(); }

void TCSLabel2::setLabelText(const QString &text)
{
    Label1->setText(text);
    layOutCaption();
}

// The caption stands where a fresh read of the element would put it: after a
// resize or a font change as after a load.
void TCSLabel2::layOutCaption()
{
    setAlignX(alignX());
    setAlignY(alignY());
}

// isHidden reports the caption's own switch; isVisible would also be false while the label or a
// parent is hidden.
bool TCSLabel2::textEnable() const { return !Label1->isHidden(); }
void TCSLabel2::setTextEnable(bool on) { Label1->setVisible(on); }
FontStyles TCSLabel2::fontStyle() const { return StylesOf(Label1->font()); }

void TCSLabel2::setFontStyle(FontStyles styles)
{
    QFont font = Label1->font();
    ApplyStyles(font, styles);
    // The font change makes the caption refit itself first, so layOutCaption aligns it by the new
    // width.
    Label1->setFont(font);
    layOutCaption();
}

QString TCSLabel2::fontName() const { return Label1->font().family(); }

void TCSLabel2::setFontName(const QString &name)
{
    QFont font = Label1->font();
    font.setFamily(name);
    Label1->setFont(font);
    layOutCaption();
}

int TCSLabel2::fontSize() const { return Label1->fontSize(); }
void TCSLabel2::setFontSize(int points)
{
    Label1->setFontSize(points);
    layOutCaption();
}
QColor TCSLabel2::fontColor() const { return Label1->fontColor(); }
void TCSLabel2::setFontColor(const QColor &color) { Label1->setFontColor(color); }
bool TCSLabel2::shapeVisible() const { return !Shape->isHidden(); }
void TCSLabel2::setShapeVisible(bool on) { Shape->setVisible(on); }

void TCSLabel2::resizeEvent(QResizeEvent *event)
{
    // The frame covers the new area before the caption is aligned to the new width.
    Shape->setGeometry(rect());
    Shape->raise();
    layOutCaption();
    TCSPanel::resizeEvent(event);
}

void TCSLabel2::pointerRelease(const PointerEvent &event)
{
    // A drag on the label's own surface is stored like one on its frame or
    // caption; otherwise the move would be lost.
    if (MouseBLeft)
        guarded([this] { WriteToElement(); });
    TCSPanel::pointerRelease(event);
}

void TCSLabel2::partPress(QWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                          QPoint position)
{
    // Everything after this works in work area coordinates, whichever child was pressed.
    const QPoint area = ToArea(sender, position);
    // What the gesture that starts here writes is what it changes.
    rememberElementValues();
    if (button == Qt::LeftButton) {
        MouseBLeft = true;
        setCursor(Qt::SizeAllCursor);
        m_anchor = area;
        raiseMouseDown(button, modifiers, area);
    } else if (button == Qt::RightButton) {
        MouseBRight = true;
    }
}

void TCSLabel2::partMove(QWidget *sender, Qt::KeyboardModifiers modifiers, QPoint position)
{
    const QPoint area = ToArea(sender, position);
    // Shift is looked at on each move, so one drag can change between moving and resizing.
    const bool resizing = modifiers & Qt::ShiftModifier;
    setCursor(resizing ? Qt::SizeFDiagCursor : Qt::PointingHandCursor);
    if (MouseBLeft) {
        if (resizing) {
            ScreenCursor::set(Qt::SizeFDiagCursor);
            ResizeStep(this, area, kPanelResizeLimit);
        } else {
            ScreenCursor::set(Qt::PointingHandCursor);
            MoveStepFollowing(this, m_anchor, area);
        }
        update();
        // The next step starts from here. A pointer going from 100 to 104 to 109 hands on 100 and
        // 104, then 104 and 109, so no distance counts twice.
        m_anchor = area;
    }
    raiseMouseMove(modifiers, area);
}

void TCSLabel2::partRelease(QWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                            QPoint position)
{
    // A release without a left press before it writes nothing and tells no handler. The flag and
    // the screen cursor are reset before the write, so they are in order whatever the write meets.
    if (MouseBLeft) {
        MouseBLeft = false;
        ScreenCursor::restore();
        guarded([this] { WriteToElement(); });
        raiseMouseUp(button, modifiers, ToArea(sender, position));
    }
    MouseBRight = false;
    unsetCursor();
}
