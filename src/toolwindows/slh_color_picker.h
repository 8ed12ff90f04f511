#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A saturation-lightness square with a hue bar beside it. The selected
// colour is kept exactly as set (a typed #00FF00 stays #00FF00); clicks and
// drags pick from the square or change the hue. Tooltips describe the
// colour under the cursor in the two hint formats.
class SLHColorPicker : public QWidget
{
    Q_OBJECT

public:
    explicit SLHColorPicker(QWidget *parent = nullptr);

    QColor selectedColor() const { return m_color; }
    // Raises colorChanged when the colour differs from the one selected.
    void setSelectedColor(const QColor &color);

    QString hueHintFormat() const { return m_hueHintFormat; }
    QString slHintFormat() const { return m_slHintFormat; }
    // Tooltip text for a point of the picker.
    QString hintAt(QPoint pos) const;

    QSize sizeHint() const override { return {150, 130}; }

signals:
    void colorChanged(const QColor &color);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    enum class Part { None, Square, HueBar };

    QRect squareRect() const;
    QRect hueRect() const;
    int hueAt(int y) const;
    QColor squareColorAt(QPoint pos) const;
    void pickAt(QPoint pos, Part part);

    QString m_hueHintFormat = QStringLiteral("Hue: %h");
    QString m_slHintFormat = QStringLiteral("S: %hslS L: %l\rHex: %hex");
    QColor m_color = Qt::black;
    int m_hue = 0;
    int m_saturation = 0;
    int m_lightness = 0;
    Part m_dragging = Part::None;
    QImage m_square;
    int m_squareHue = -1;
};
