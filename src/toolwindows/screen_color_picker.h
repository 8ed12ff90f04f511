#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>

// "Pick Color": after a click the next mouse press anywhere on the screen
// takes the colour of the pixel under the cursor; Escape gives up. The hint
// describes the colour last picked.
class ScreenColorPicker : public QPushButton
{
    Q_OBJECT

public:
    explicit ScreenColorPicker(QWidget *parent = nullptr);

    QString hintFormat() const { return m_hintFormat; }
    bool picking() const { return m_picking; }

    // Reads the colour of a screen pixel; replaceable where there is no
    // screen to read (tests, the offscreen platform).
    using PixelReader = std::function<QColor(QPoint globalPos)>;
    void setPixelReader(PixelReader reader) { m_readPixel = std::move(reader); }

    // Takes the colour at a screen position, as a press does while picking.
    void pickAt(QPoint globalPos);

signals:
    void colorPicked(const QColor &color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startPicking();
    void stopPicking();
    void updateHint(const QColor &color);

    QString m_hintFormat = QStringLiteral("RGB(%r, %g, %b)\rHex: %h");
    PixelReader m_readPixel;
    bool m_picking = false;
};
