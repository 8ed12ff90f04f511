#pragma once

// The editor's real windows in a benchmark: settings kept out of the user's
// configuration, and a wait for the work area's next paint.

#include "editor/user_prompts.h"
#include "settings/path_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// Recent skins, window layout and recovery copies go to a temporary folder,
// never into the configuration of whoever runs the benchmark.
class SettingsSandbox
{
public:
    SettingsSandbox()
    {
        qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_folder.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    PathStore pathStore() const
    {
        const QString file = m_folder.filePath(QStringLiteral("folders.ini"));
        auto settings = [file] { return std::make_unique<QSettings>(file, QSettings::IniFormat); };
        return PathStore(settings, settings);
    }

private:
    QTemporaryDir m_folder;
};

// While alive, every question the editor asks is answered No and every
// message dropped, so that no modal box stops a benchmark (the sample asks
// about the image sizes it keeps out of step on purpose).
class NoToEveryQuestion : public UserPrompts
{
public:
    NoToEveryQuestion() { UserPrompts::install(this); }
    ~NoToEveryQuestion() override { UserPrompts::install(nullptr); }
    NoToEveryQuestion(const NoToEveryQuestion &) = delete;
    NoToEveryQuestion &operator=(const NoToEveryQuestion &) = delete;

    QMessageBox::StandardButton question(QWidget *, const QString &, QMessageBox::StandardButtons) override
    {
        ++asked;
        return QMessageBox::No;
    }
    void message(QWidget *, const QString &) override { ++asked; }

    // Questions and messages so far: boxes the real editor would have shown.
    int asked = 0;
};

// Runs an event loop until the watched widget has been painted and says
// when that paint was over: at the end of the update of the widget's window
// that painted it, since from then the window shows it, whatever other
// windows paint after it in the same pass; or, for a paint that came another
// way, when the loop comes back to the quit posted after it. A paint of one
// of the widget's children counts as the widget's: Qt paints nothing of a
// widget that opaque children cover whole, as a screen's background covers
// a work area of its size.
class PaintWaiter : public QObject
{
public:
    explicit PaintWaiter(QWidget &widget)
        : m_widget(widget)
        , m_window(*widget.window())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintWaiter() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Nanoseconds on `clock` when the paint was over.
    qint64 wait(const QElapsedTimer &clock)
    {
        m_clock = &clock;
        m_loop.exec();
        return m_paintedAt;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && isWatched(watched)) {
            m_painted = true;
            if (!m_updatingWindow)
                QCoreApplication::postEvent(this, new QEvent(kQuit), Qt::HighEventPriority);
        } else if (watched == &m_window && event->type() == QEvent::UpdateRequest && !m_updatingWindow) {
            // Delivered from here, so as to know when it is over.
            m_updatingWindow = true;
            QCoreApplication::sendEvent(&m_window, event);
            m_updatingWindow = false;
            if (m_painted)
                finish();
            return true;
        }
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != kQuit)
            return QObject::event(event);
        finish();
        return true;
    }

private:
    bool isWatched(QObject *object) const
    {
        auto *widget = qobject_cast<QWidget *>(object);
        return widget && (widget == &m_widget || m_widget.isAncestorOf(widget));
    }

    void finish()
    {
        if (m_paintedAt >= 0)
            return;
        m_paintedAt = m_clock->nsecsElapsed();
        m_loop.quit();
    }

    static constexpr QEvent::Type kQuit = QEvent::User;
    QWidget &m_widget;
    QWidget &m_window;
    QEventLoop m_loop;
    const QElapsedTimer *m_clock = nullptr;
    bool m_painted = false;
    bool m_updatingWindow = false;
    qint64 m_paintedAt = -1;
};

// Does `action`, then waits until the paint of `widget` that follows is over.
// Returns the nanoseconds from the start of `action` to the end of that
// paint: what the user waits for, without the waiting's own set-up or what
// the event loop goes on to do once the widget shows its new state.
template <typename Action>
qint64 paintAfter(QWidget &widget, Action &&action)
{
    PaintWaiter painted(widget);
    QElapsedTimer clock;
    clock.start();
    action();
    return painted.wait(clock);
}

inline void waitForPaint(QWidget &widget)
{
    paintAfter(widget, [] {});
}
