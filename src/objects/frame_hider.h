#pragma once

#include <QObject>

// Keeps the frames (TCSShape) of the objects inside one widget from
// painting while it exists, frames made later included. Without its frame a
// text label's caption is no longer inverted by the frame's interior, and
// the screen looks as the device draws it.
class FrameHider : public QObject
{
    Q_OBJECT
public:
    explicit FrameHider(QWidget *container);
    ~FrameHider() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_container;
};
