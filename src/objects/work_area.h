#pragma once

#include "objects/work_area_input.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <list>
#include <memory>

class FrameHider;
class QPlainTextEdit;
class TCSIcon;

// The work area of the main window (its ImagePanel): the background picture
// `Image` at 0,0 and, above it, the live skin objects of the screen on show.
// Its font (Century Gothic, bold, 15 pixels) is what captions start from.
// Its tab order begins with the hidden text buffer Memo1 at index 0, so a
// panel's written TABINDEX counts from 1.
// Every mouse action on it goes through `input()`: on the screen the work area
// hands over what it receives, and a view that shows it magnified hands over
// its own actions in the work area's pixels.
class TWorkArea : public QWidget
{
    Q_OBJECT
public:
    explicit TWorkArea(QWidget *parent = nullptr);
    ~TWorkArea() override;

    TCSIcon *Image;        // background picture; sizes itself to its picture, takes no input
    QPlainTextEdit *Memo1; // hidden; first entry of the tab order

    static QFont defaultFont();

    // The skin objects on the work area (panels and pictures, not Image), in
    // the order they were put on it.
    QList<QWidget *> objects() const;
    // Destroys every skin object (Image and Memo1 stay), the newest first.
    void clearObjects();

    WorkAreaInput &input() { return m_input; }

    // The screen as the device shows it: the objects draw no frames, so a
    // text label shows its caption in its own colour and a button only its
    // caption and icon. Objects made while it is on follow it too; turning
    // it off brings back the editor's picture exactly. Only painting
    // changes: the objects take the mouse as before.
    void setDevicePreview(bool on);
    bool devicePreview() const { return m_frameHider != nullptr; }

protected:
    bool event(QEvent *event) override;
    // The objects take no mouse events of their own: what they do not take
    // comes here, in this widget's pixels, for `input()`.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    using Arrivals = std::list<QPointer<QObject>>;
    Arrivals m_children;                                  // in the order they arrived
    QHash<QObject *, Arrivals::iterator> m_arrivalOf;     // where each stands in m_children
    WorkAreaInput m_input{*this};
    std::unique_ptr<FrameHider> m_frameHider;             // while the device preview is on
};
