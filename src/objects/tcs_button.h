#pragma once

#include "document/value_format.h"
#include "objects/tcs_face_panel.h"

#include <QPixmap>

class QMenu;
class TCSIcon;
class TCSLabel;
class TCSShape;

// One button element of a screen or dialog: its frame, its caption (a sample
// text in the element's font, aligned and offset) and its icon. The button
// reads its whole element and writes it back on every mouse release over the
// button, its caption or its icon.
class TCSButton : public TCSFacePanel
{
    Q_OBJECT
    Q_PROPERTY(QString ButtonText READ buttonText WRITE setButtonText)
    Q_PROPERTY(int XOffset READ xOffset WRITE setXOffset)
    Q_PROPERTY(int YOffset READ yOffset WRITE setYOffset)
    Q_PROPERTY(bool CaptionSwitch READ captionSwitch WRITE setCaptionSwitch)
    Q_PROPERTY(bool TextEnable READ textEnable WRITE setTextEnable)
    Q_PROPERTY(TextAlignment TextAlignX READ textAlignX WRITE setTextAlignX)
    Q_PROPERTY(TextAlignment TextAlignY READ textAlignY WRITE setTextAlignY)
    Q_PROPERTY(int TextLeft READ textLeft WRITE setTextLeft)
    Q_PROPERTY(int TextTop READ textTop WRITE setTextTop)
    Q_PROPERTY(QPixmap Icon READ icon WRITE setIcon)
    Q_PROPERTY(int IconX READ iconX WRITE setIconX)
    Q_PROPERTY(int IconY READ iconY WRITE setIconY)
    Q_PROPERTY(int IconWidth READ iconWidth WRITE setIconWidth)
    Q_PROPERTY(int IconHeight READ iconHeight WRITE setIconHeight)
    Q_PROPERTY(bool ShapeVisible READ shapeVisible WRITE setShapeVisible)
    Q_PROPERTY(bool IconEnable READ iconEnable WRITE setIconEnable)
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    Q_PROPERTY(int FontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(FontStyles FontStyle READ fontStyle WRITE setFontStyle)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QColor FontSecondColor READ fontSecondColor WRITE setFontSecondColor)

public:
    explicit TCSButton(QWidget *parent = nullptr);

    TCSShape *Shape;      // the frame, always the button's size; takes no input
    TCSIcon *Icon1;       // the icon, sized to its picture
    TCSLabel *Label1;     // the caption

    // Reads the button from its element; nothing while the document is empty.
    // A malformed value throws SkinError; what was read before stays applied.
    void ReadFromElement();
    // The same from `element`, the element at XPath the caller has already
    // looked up.
    void ReadFromElement(pugi::xml_node element);
    // Writes what changed of geometry, offsets, caption switch, icon box (for
    // icons), alignment, font and second colour into the element. The tab
    // position is the device's own: the element keeps the one it has.
    void WriteToElement();

    QString buttonText() const;
    void setButtonText(const QString &text); // re-applies both alignments
    int xOffset() const;
    void setXOffset(int value);
    int yOffset() const;
    void setYOffset(int value);
    // The caption switch the element stores as ENABLETEXT. The caption is
    // visible while the switch is on and the view shows captions.
    bool captionSwitch() const { return m_captionSwitch; }
    void setCaptionSwitch(bool on);
    // The caption is visible. Setting it is a view choice (the object
    // filters): it hides or shows captions and never changes the switch.
    bool textEnable() const;
    void setTextEnable(bool on);
    TextAlignment textAlignX() const;
    void setTextAlignX(TextAlignment alignment);
    TextAlignment textAlignY() const;
    // Also centres the caption vertically, whatever the value.
    void setTextAlignY(TextAlignment alignment);
    int textLeft() const;
    void setTextLeft(int value);
    int textTop() const;
    void setTextTop(int value);

    QPixmap icon() const;
    void setIcon(const QPixmap &picture);
    // The icon's position in the parent's coordinates.
    int iconX() const;
    void setIconX(int value);
    int iconY() const;
    void setIconY(int value);
    // The icon picture's size; the icon box's size while it has no picture.
    int iconWidth() const;
    void setIconWidth(int value);
    int iconHeight() const;
    void setIconHeight(int value);

    bool shapeVisible() const;
    void setShapeVisible(bool on);
    bool iconEnable() const;
    void setIconEnable(bool on);

    QString fontName() const;
    void setFontName(const QString &name);
    int fontSize() const;
    void setFontSize(int points);
    FontStyles fontStyle() const;
    void setFontStyle(FontStyles styles);
    QColor fontColor() const;
    void setFontColor(const QColor &color);
    QColor fontSecondColor() const { return SecondColor; }
    void setFontSecondColor(const QColor &color) { SecondColor = color; }

    // "Load Icon": loads a chosen picture into the icon, then reads the
    // button again from its element.
    void LoadIcon();

    // The release stores what the gesture changed and opens the right-click menu.
    void pointerRelease(const PointerEvent &event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // "Load Icon", then the face panel's "Load Image".
    void addMenuActions(QMenu *menu) override;
    ElementValues elementValues() const override;
    ElementValues placementValues() const override;

private:
    void layOutCaption();
    void buttonRelease(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint area);
    // Caption and icon events, forwarded to the button.
    void captionPress(QWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void captionMove(QWidget *sender, Qt::KeyboardModifiers modifiers, QPoint position);
    void captionRelease(QWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void showCaption();
    // The icon's box, and whether the button has an icon at all.
    void readIconBox();

    bool m_captionSwitch = true;
    bool m_captionsShown = true;
};
