/*
 * Places, sizes and draws a caption. Its position is the sum of an offset and an aligned place,
 * kept separately so that either can change alone; its size follows the text, the font and the
 * wrap mode through fitToText. Changing any of these does not align the caption again, so an owner
 * that wants it centred or flush right has to set the alignment once more afterwards. Pointer
 * events are passed to the handlers, and drive the caption's own drag only while OnMouseEvents is
 * on.
 */
#include "tcs_label.h"

#include "objects/caption_measure.h"
#include "objects/mouse_input.h"
#include "objects/object_accessibility.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

TCSLabel::TCSLabel(QWidget *parent)
    : MouseReportingWidget((EnsureObjectAccessibility(), parent))
{
    // Qt sends moves without a held button only to widgets that track the mouse.
    setMouseTracking(true);
    FollowEnabledForMouse(this);
    fitToText();
}

void TCSLabel::setXOffset(int value)
{
    m_xOffset = value;
    // Only x changes: offset 3 with true left 5 puts the caption at 8.
    move(m_xOffset + m_trueLeft, y());
}

void TCSLabel::setYOffset(int value)
{
    m_yOffset = value;
    move(x(), m_yOffset + m_trueTop);
}

void TCSLabel::setTrueLeft(int value)
{
    m_trueLeft = value;
    move(m_xOffset + m_trueLeft, y());
}

void TCSLabel::setTrueTop(int value)
{
    m_trueTop = value;
    move(x(), m_yOffset + m_trueTop);
}

void TCSLabel::setAlignX(TextAlignment alignment)
{
    // Without a parent the room is 0, so Right puts a caption 40 wide at -40.
    const int room = parentWidget() ? parentWidget()->width() : 0;
    switch (alignment) {
    case TextAlignment::Left:
        setTrueLeft(5);
        break;
    case TextAlignment::Right:
        setTrueLeft(room - width());
        break;
    case TextAlignment::Center:
        // Room 101 and width 40 give 50.5 - 20 = 30.5, so 31.
        setTrueLeft(int(std::ceil(room / 2.0 - width() / 2.0)));
        break;
    }
    m_alignX = alignment;
}

void TCSLabel::setText(const QString &text)
{
    m_text = text;
    fitToText();
    update();
}

void TCSLabel::setFontColor(const QColor &color)
{
    m_fontColor = color;
    update();
}

void TCSLabel::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    fitToText();
    update();
}

int TCSLabel::fontSize() const
{
    if (m_sizeKept)
        return m_keptSize;
    const QFont f = font();
    if (f.pointSize() > 0)
        return f.pointSize();
    // A font sized in pixels has no point size; 16 pixels at 96 dpi make 12 points.
    return int(std::lround(f.pixelSize() * 72.0 / logicalDpiY()));
}

void TCSLabel::setFontSize(int points)
{
    setFont(sized(font(), points));
}

void TCSLabel::setFontSizeAndFamily(int points, const QString &family)
{
    QFont f = font();
    f.setFamily(family);
    setFont(sized(f, points));
}

// Records the size before the caller sets the font. A positive size ends the keeping, so fontSize
// reads the font again.
QFont TCSLabel::sized(QFont f, int points)
{
    m_sizeKept = points <= 0;
    m_keptSize = points;
    if (points > 0)
        f.setPointSize(points);
    else if (const QFont platform = QApplication::font(); platform.pointSizeF() > 0)
        f.setPointSizeF(platform.pointSizeF()); // the platform's default text height
    else
        f.setPixelSize(platform.pixelSize());
    return f;
}

void TCSLabel::fitToText()
{
    // An empty caption is as high as a blank, as a label measures it.
    const QString measured = m_text.isEmpty() ? QStringLiteral(" ") : m_text;
    if (m_wordWrap) {
        // Wrapped text keeps its width, which sets the line breaks; only the height follows.
        resize(width(), int(std::ceil(MeasureCaption(font(), measured, width()).height())));
        return;
    }
    const QSizeF size = MeasureCaption(font(), measured);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void TCSLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(m_fontColor);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | (m_wordWrap ? Qt::TextWordWrap : 0), m_text);
}

void TCSLabel::changeEvent(QEvent *event)
{
    // This is why the font setters need no fitToText of their own.
    if (event->type() == QEvent::FontChange)
        fitToText();
    else if (event->type() == QEvent::EnabledChange)
        FollowEnabledForMouse(this);
    QWidget::changeEvent(event);
}

void TCSLabel::pointerPress(const PointerEvent &event)
{
    if (OnMouseEvents)
        m_drag.press(this, event.button, event.area);
    raiseMouseDown(event.button, event.modifiers, event.area);
}

void TCSLabel::pointerMove(const PointerEvent &event)
{
    m_drag.move(this, event.area);
    raiseMouseMove(event.modifiers, event.area);
}

void TCSLabel::pointerRelease(const PointerEvent &event)
{
    if (OnMouseEvents)
        m_drag.release(this);
    raiseMouseUp(event.button, event.modifiers, event.area);
}
