#include "x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

struct XDisplay::Private
{
    Display *display = nullptr;
    XImage *image = nullptr;
    XShmSegmentInfo segment{};
    Damage drawing = 0; // on the root window: whatever is drawn on the screen
    int damageEventBase = 0;

    // Waits up to `ms` for anything to be drawn on the screen since the
    // last call; true when something was.
    bool waitForDrawing(int ms)
    {
        bool drawn = false;
        const auto takeEvents = [&] {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                drawn |= event.type == damageEventBase + XDamageNotify;
            }
        };
        takeEvents();
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (!drawn && ms > 0 && poll(&connection, 1, ms) > 0)
            takeEvents();
        if (drawn)
            XDamageSubtract(display, drawing, None, None);
        return drawn;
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
    d->drawing = XDamageCreate(d->display, DefaultRootWindow(d->display), XDamageReportNonEmpty);
}

XDisplay::~XDisplay()
{
    d->dropImage();
    XDamageDestroy(d->display, d->drawing);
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
    // The screen is read back only when the server says something was drawn
    // on it: reading a whole 1920 x 1080 window every few milliseconds would
    // take a core from the editor it times.
    d->waitForDrawing(0);
    for (bool drawn = true;;) {
        if (drawn) {
            const QByteArray now = grab(where());
            if (now != last) {
                changedAt = clock.nsecsElapsed();
                last = now;
            }
        }
        const qint64 at = clock.nsecsElapsed();
        if (changedAt >= 0 && at - changedAt >= quiet)
            return changedAt;
        if (at > limit)
            return -1;
        const qint64 untilDue = changedAt >= 0 ? changedAt + quiet - at : limit - at;
        drawn = d->waitForDrawing(int(untilDue / 1000000) + 1);
    }
}
