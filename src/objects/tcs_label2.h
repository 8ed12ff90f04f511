#pragma once

#include "document/value_format.h"
#include "objects/tcs_panel.h"

class TCSLabel;
class TCSShape;

// One label element of a screen or dialog: its frame and a sample text in
// the element's font, aligned left, right or centred, optionally wrapped.
class TCSLabel2 : public TCSPanel
{
    Q_OBJECT
    Q_PROPERTY(int XOffset READ xOffset WRITE setXOffset)
    Q_PROPERTY(int YOffset READ yOffset WRITE setYOffset)
    Q_PROPERTY(int TrueLeft READ trueLeft WRITE setTrueLeft)
    Q_PROPERTY(int TrueTop READ trueTop WRITE setTrueTop)
    Q_PROPERTY(TextAlignment AlignX READ alignX WRITE setAlignX)
    Q_PROPERTY(TextAlignment AlignY READ alignY WRITE setAlignY)
    Q_PROPERTY(QString LabelText READ labelText WRITE setLabelText)
    Q_PROPERTY(bool TextEnable READ textEnable WRITE setTextEnable)
    Q_PROPERTY(FontStyles FontStyle READ fontStyle WRITE setFontStyle)
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    Q_PROPERTY(int FontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool ShapeVisible READ shapeVisible WRITE setShapeVisible)

public:
    explicit TCSLabel2(QWidget *parent = nullptr);

    TCSShape *Shape;  // the frame, over the caption; takes every press while shown
    TCSLabel *Label1; // the caption, always at the label's top

    // Reads geometry, font, second colour, word wrap, tab position and
    // alignment; nothing while the document is empty. A malformed value
    // throws SkinError; what was read before stays applied.
    void ReadFromElement();
    // The same from `element`, the element at XPath the caller has already
    // looked up.
    void ReadFromElement(pugi::xml_node element);
    // Writes what changed of geometry, alignment, font and word wrap.
    void WriteToElement();

    int xOffset() const;
    void setXOffset(int value);
    int yOffset() const;
    void setYOffset(int value);
    int trueLeft() const;
    void setTrueLeft(int value); // places the caption's left directly
    int trueTop() const;
    void setTrueTop(int value);  // places the caption's top directly
    TextAlignment alignX() const;
    void setAlignX(TextAlignment alignment);
    TextAlignment alignY() const;
    void setAlignY(TextAlignment alignment);
    QString labelText() const;
    void setLabelText(const QString &text); // re-applies both alignments
    bool textEnable() const;
    void setTextEnable(bool on);
    FontStyles fontStyle() const;
    void setFontStyle(FontStyles styles);
    QString fontName() const;
    void setFontName(const QString &name);
    int fontSize() const;
    void setFontSize(int points);
    QColor fontColor() const;
    void setFontColor(const QColor &color);
    bool shapeVisible() const;
    void setShapeVisible(bool on);

    void pointerRelease(const PointerEvent &event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    ElementValues elementValues() const override;
    ElementValues placementValues() const override { return geometryValues(); }

private:
    void layOutCaption();
    // Frame and caption events, forwarded to the label.
    void partPress(QWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void partMove(QWidget *sender, Qt::KeyboardModifiers modifiers, QPoint position);
    void partRelease(QWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
};
