#pragma once

#include <QColor>
#include <QWidget>

// A swatch that shows one colour.
class ColorPreview : public QWidget
{
    Q_OBJECT

public:
    explicit ColorPreview(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // Raises colorChanged when the colour differs from the one shown.
    void setColor(const QColor &color);

    QSize sizeHint() const override { return {48, 32}; }

signals:
    void colorChanged(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::black;
};
