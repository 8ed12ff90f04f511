#include "x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

struct XDisplay::Private
{
    // Something drawn on the screen, and when this process learnt of it.
    struct Drawing
    {
        qint64 at;
        QRect area;
    };

    Display *display = nullptr;
    XImage *image = nullptr;
    XShmSegmentInfo segment{};
    Damage damage = 0; // on the root window: every rectangle drawn on the screen
    int damageEventBase = 0;
    std::vector<Drawing> drawn; // not yet looked at

    // Notes, at the time on `clock`, every drawing the server has reported.
    void takeEvents(const QElapsedTimer &clock)
    {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEventBase + XDamageNotify)
                continue;
            const XRectangle &area = reinterpret_cast<const XDamageNotifyEvent &>(event).area;
            drawn.push_back({clock.nsecsElapsed(), QRect(area.x, area.y, area.width, area.height)});
        }
    }

    // Waits up to `ms` for drawing; true when any is noted.
    bool waitForDrawing(int ms, const QElapsedTimer &clock)
    {
        takeEvents(clock);
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (drawn.empty() && ms > 0 && poll(&connection, 1, ms) > 0)
            takeEvents(clock);
        return !drawn.empty();
    }

    // When the last drawing noted in `area` was learnt of; -1 when none was.
    qint64 lastDrawnIn(const QRect &area) const
    {
        qint64 last = -1;
        for (const Drawing &drawing : drawn)
            if (drawing.area.intersects(area))
                last = std::max(last, drawing.at);
        return last;
    }

    void dropImage()
    {
        if (!image)
            return;
        XShmDetach(display, &segment);
        XDestroyImage(image);
        shmdt(segment.shmaddr);
        image = nullptr;
    }

    // A shared-memory image of `size`, made anew when the size changes.
    XImage *imageOf(QSize size)
    {
        if (image && image->width == size.width() && image->height == size.height())
            return image;
        dropImage();
        const int screen = DefaultScreen(display);
        image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                nullptr, &segment, size.width(), size.height());
        segment.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
        segment.shmaddr = image->data = static_cast<char *>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        XShmAttach(display, &segment);
        XSync(display, False);
        // Gone with the last detach, even if the process dies.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        return image;
    }
};

namespace {

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

bool titleBegins(Display *display, Window window, const QByteArray &title)
{
    char *name = nullptr;
    const bool matches = XFetchName(display, window, &name) && name
                         && std::strncmp(name, title.constData(), size_t(title.size())) == 0;
    if (name)
        XFree(name);
    return matches;
}

} // namespace

XDisplay::XDisplay()
    : d(new Private)
{
    d->display = XOpenDisplay(nullptr);
    if (!d->display)
        fail("no X display: run this under xvfb-run");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XShmQueryExtension(d->display) || !XTestQueryExtension(d->display, &event, &error, &major, &minor)
        || !XDamageQueryExtension(d->display, &d->damageEventBase, &error))
        fail("the X display lacks the MIT-SHM, XTEST or DAMAGE extension");
    d->damage = XDamageCreate(d->display, DefaultRootWindow(d->display), XDamageReportRawRectangles);
}

XDisplay::~XDisplay()
{
    d->dropImage();
    XDamageDestroy(d->display, d->damage);
    XCloseDisplay(d->display);
    delete d;
}

QRect XDisplay::windowArea(const QByteArray &title) const
{
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    QRect found;
    if (!XQueryTree(d->display, DefaultRootWindow(d->display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count && found.isEmpty(); ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(d->display, children[i], &attributes) && attributes.map_state == IsViewable
            && titleBegins(d->display, children[i], title))
            found = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
    }
    if (children)
        XFree(children);
    return found;
}

void XDisplay::moveTo(QPoint at) const
{
    XTestFakeMotionEvent(d->display, DefaultScreen(d->display), at.x(), at.y(), CurrentTime);
    XSync(d->display, False);
}

void XDisplay::click() const
{
    XTestFakeButtonEvent(d->display, 1, True, CurrentTime);
    XTestFakeButtonEvent(d->display, 1, False, CurrentTime);
    XFlush(d->display);
}

QByteArray XDisplay::grab(const QRect &area)
{
    const QRect screen(0, 0, DisplayWidth(d->display, DefaultScreen(d->display)),
                       DisplayHeight(d->display, DefaultScreen(d->display)));
    const QRect shown = area.intersected(screen);
    if (shown.isEmpty())
        return {};
    XImage *image = d->imageOf(shown.size());
    if (!XShmGetImage(d->display, DefaultRootWindow(d->display), image, shown.x(), shown.y(), AllPlanes))
        return {};
    return QByteArray(image->data, qsizetype(image->bytes_per_line) * image->height);
}

qint64 XDisplay::lastChangeBeforeQuiet(const std::function<QRect()> &where, const QByteArray &before,
                                       const QElapsedTimer &clock, int quietMs, int limitMs)
{
    QByteArray last = before;
    qint64 changedAt = -1;
    const qint64 quiet = qint64(quietMs) * 1000000;
    const qint64 limit = qint64(limitMs) * 1000000;
    // The screen is read back only when the server reports drawing on it:
    // reading a whole 1920 x 1080 window every few milliseconds would take
    // a core from the editor it times. A change is timed by the report of
    // the drawing that made it, not by the read-back that found it, which
    // the user does not wait for. The server sends its reports in order
    // with its replies, so every drawing a read-back shows has been
    // reported by the time it returns.
    d->takeEvents(clock);
    d->drawn.clear();
    // Without a picture to compare with, what the screen shows now counts.
    for (bool look = before.isNull();;) {
        if (look) {
            const QRect area = where();
            const size_t reportedBefore = d->drawn.size();
            const QByteArray now = grab(area);
            d->takeEvents(clock);
            if (now != last) {
                const qint64 reported = d->lastDrawnIn(area);
                changedAt = reported >= 0 ? reported : clock.nsecsElapsed();
                last = now;
            }
            // What was reported during the read-back may have been drawn
            // after it: looked at again.
            d->drawn.erase(d->drawn.begin(), d->drawn.begin() + qsizetype(reportedBefore));
        }
        const qint64 at = clock.nsecsElapsed();
        if (changedAt >= 0 && at - changedAt >= quiet)
            return changedAt;
        if (at > limit)
            return -1;
        const qint64 untilDue = changedAt >= 0 ? changedAt + quiet - at : limit - at;
        look = d->waitForDrawing(int(untilDue / 1000000) + 1, clock);
    }
}
