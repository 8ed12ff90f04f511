#pragma once

#include "document/value_format.h"
#include "objects/child_drag.h"
#include "objects/mouse_reporting_widget.h"

#include <QColor>
#include <QString>
#include <QWidget>

// An object's caption: the sample text in the object's font, placed at an
// aligned position plus an offset, the way the front-end places the text of
// a button or label. It sizes itself to its text.
class TCSLabel : public MouseReportingWidget
{
    Q_OBJECT
    Q_PROPERTY(int XOffset READ xOffset WRITE setXOffset)
    Q_PROPERTY(int YOffset READ yOffset WRITE setYOffset)
    Q_PROPERTY(int TrueLeft READ trueLeft WRITE setTrueLeft)
    Q_PROPERTY(int TrueTop READ trueTop WRITE setTrueTop)
    Q_PROPERTY(TextAlignment AlignX READ alignX WRITE setAlignX)
    Q_PROPERTY(TextAlignment AlignY READ alignY WRITE setAlignY)
    Q_PROPERTY(bool OnMouseEvents MEMBER OnMouseEvents)
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)

public:
    explicit TCSLabel(QWidget *parent = nullptr);

    void pointerPress(const PointerEvent &event) override;
    void pointerMove(const PointerEvent &event) override;
    void pointerRelease(const PointerEvent &event) override;

    // The caption handles its own drags; when false it only passes its
    // mouse events on.
    bool OnMouseEvents = true;
    QColor SecondColor = Qt::black; // kept for the object, never drawn

    int xOffset() const { return m_xOffset; }
    void setXOffset(int value);
    int yOffset() const { return m_yOffset; }
    void setYOffset(int value);
    int trueLeft() const { return m_trueLeft; }
    void setTrueLeft(int value);
    int trueTop() const { return m_trueTop; }
    void setTrueTop(int value);

    // Left: TrueLeft 5. Right: flush with the parent's right edge. Centre:
    // half the spare width, rounded up. Uses the caption's current width.
    TextAlignment alignX() const { return m_alignX; }
    void setAlignX(TextAlignment alignment);
    // Stored only.
    TextAlignment alignY() const { return m_alignY; }
    void setAlignY(TextAlignment alignment) { m_alignY = alignment; }

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

    // Font size in points as the skin stores it; 0 means the platform's
    // default text height.
    int fontSize() const;
    void setFontSize(int points);
    // The size as setFontSize sets it and the family, in one change of font.
    void setFontSizeAndFamily(int points, const QString &family);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // `f` at `points` (see fontSize), which the label then keeps.
    QFont sized(QFont f, int points);
    void fitToText();

    int m_xOffset = 0;
    int m_yOffset = 0;
    int m_trueLeft = 0;
    int m_trueTop = 0;
    TextAlignment m_alignX = TextAlignment::Left;
    TextAlignment m_alignY = TextAlignment::Left;
    QString m_text;
    QColor m_fontColor = Qt::black;
    bool m_wordWrap = false;
    // A size of 0 or less cannot be given to a QFont; it is kept here so that
    // it is written back as read.
    bool m_sizeKept = false;
    int m_keptSize = 0;
    ChildDrag m_drag;
};
