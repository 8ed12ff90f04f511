#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>

#include <functional>

// The X display of $DISPLAY as a user meets it: windows found by their
// title, clicks delivered through the server, and what the screen shows
// read back through shared memory whenever the server reports drawing.
class XDisplay
{
public:
    // Aborts the process with a message when there is no display or it
    // lacks the shared-memory, test or damage extension.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    // Where the shown top-level window whose title begins with `title`
    // lies on the screen; empty when there is none.
    QRect windowArea(const QByteArray &title) const;
    // Moves the pointer, then presses and releases the left button.
    void moveTo(QPoint at) const;
    void click() const;
    // The pixels of `area` of the screen now.
    QByteArray grab(const QRect &area);

    // Looks at the area `where` gives (asked again each time something is
    // drawn: a window can appear, move or change size) until it has changed from
    // `before` and then stayed as it is for `quietMs`. Returns the
    // nanoseconds on `clock` at which the server's report of the drawing
    // that made its last change came in, or -1 when it never changed or
    // was still changing after `limitMs`.
    qint64 lastChangeBeforeQuiet(const std::function<QRect()> &where, const QByteArray &before,
                                 const QElapsedTimer &clock, int quietMs, int limitMs);

private:
    struct Private;
    Private *d;
};
