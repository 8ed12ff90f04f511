#pragma once

#include <QPointer>
#include <QWidget>

// A thin dashed frame drawn over the work area around the selected object,
// so the user sees what the arrow keys and property fields will act on. It
// is a transparent layer above the objects: it takes no mouse input and
// changes no object's own drawing.
class SelectionOutline : public QWidget
{
    Q_OBJECT

public:
    explicit SelectionOutline(QWidget *workArea);

    // Follows `object` (null: nothing selected) as it moves and resizes.
    void follow(QWidget *object);
    void setEnabledByUser(bool enabled);

signals:
    // The followed object was chosen, moved or resized, or is gone (null).
    void objectChanged(QWidget *object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QPointer<QWidget> m_object;
    bool m_enabled = true;
};
