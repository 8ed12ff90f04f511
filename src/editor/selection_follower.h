#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Follows the selected object on the work area, so that what shows it (the
// canvas's outline, the status bar) hears of every move, resize or
// disappearance, whoever caused it.
class SelectionFollower : public QObject
{
    Q_OBJECT

public:
    explicit SelectionFollower(QWidget *workArea);

    // Follows `object` (null: nothing selected).
    void follow(QWidget *object);
    // The followed object while it is on the work area and visible.
    QWidget *shown() const;

signals:
    // The followed object was chosen, moved or resized, or is gone (null).
    void objectChanged(QWidget *object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    QWidget *m_workArea;
    QPointer<QWidget> m_object;
};
