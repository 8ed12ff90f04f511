#pragma once

#include <QObject>

class QWidget;

// Says once that a widget's next paint has been handled, so that work can
// wait until what the user waits for is on the screen. A paint of any of
// the widget's children counts as the widget's: Qt paints nothing of a
// widget that opaque children cover whole, as a screen's background covers
// a work area of its size.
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
    bool isPartOfWidget(QObject *object) const;
    void notifyFromEventLoop();

    QWidget &m_widget;
    bool m_armed = false;
};
