#pragma once

#include <QObject>

class QWidget;

// Says once that a widget's next paint has been handled, so that work can
// wait until what the user waits for is on the screen.
class NextPaintNotifier : public QObject
{
    Q_OBJECT

public:
    NextPaintNotifier(QWidget &widget, QObject *parent);

    // painted() follows the widget's next paint; a hidden widget paints
    // nothing, so then it follows at once, from the event loop.
    void arm();

signals:
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void notifyFromEventLoop();

    QWidget &m_widget;
    bool m_armed = false;
};
