#pragma once

#include "qt_printers.h"

#include "document/element_path.h"
#include "document/skin_document.h"
#include "objects/object_dialogs.h"
#include "objects/work_area.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// Readable failure output for geometry.
inline void PrintTo(const QPoint &p, std::ostream *os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QSize &s, std::ostream *os) { *os << s.width() << 'x' << s.height(); }
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

// What the editor would hear from one object: every mouse event with its
// sender and position.
struct MouseLog
{
    struct Entry
    {
        char kind; // 'd'own, 'm'ove, 'u'p
        QWidget *sender;
        Qt::MouseButton button;
        QPoint position;
    };
    QList<Entry> entries;

    int count(char kind) const
    {
        return int(std::count_if(entries.begin(), entries.end(), [kind](const Entry &e) { return e.kind == kind; }));
    }

    template <typename Object>
    void attach(Object *object)
    {
        object->OnMouseDown = [this](QWidget *s, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) {
            entries.append({'d', s, b, p});
        };
        object->OnMouseMove = [this](QWidget *s, Qt::KeyboardModifiers, QPoint p) {
            entries.append({'m', s, Qt::NoButton, p});
        };
        object->OnMouseUp = [this](QWidget *s, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint p) {
            entries.append({'u', s, b, p});
        };
    }
};

// A shown work area of 400 x 300 (in a larger window) on the offscreen platform, a skin document
// and a mouse that goes through the window system, so presses land on the
// control under the cursor and drags stay with the pressed control.
class ObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(700, 500); // room to drag past the work area's edges
        area = new TWorkArea(window.get());
        area->setGeometry(0, 0, 400, 300);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ObjectDialogs::setErrorReporter([this](QWidget *, const QString &message) { errors.append(message); });
        ObjectDialogs::setPictureChooser(
            [this](QWidget *, const QString &, const QString &filter, const QString &defaultExt) {
                chooserCalls.append(filter + QLatin1Char('/') + defaultExt);
                return chosenFile;
            });
    }

    void TearDown() override
    {
        // A failed test must not leave a button held or a cursor set for the next.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            if (held & button)
                QTest::mouseRelease(handle(), button, {}, QPoint(1, 1));
        held = {};
        ObjectDialogs::setErrorReporter({});
        ObjectDialogs::setPictureChooser({});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "screen-wide cursor left set";
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        window.reset();
    }

    void load(const char *xml)
    {
        QString error;
        ASSERT_TRUE(doc.loadFromText(QByteArray(xml), &error)) << error.toStdString();
    }

    QString xmlOf(const QString &path) { return SerializedXml(FindElement(doc, path)); }
    QString textOf(const QString &path) { return ElementText(FindElement(doc, path)); }

    QWindow *handle() { return window->windowHandle(); }
    QPoint inWindow(QWidget *widget, QPoint local) { return handle()->mapFromGlobal(widget->mapToGlobal(local)); }

    // Mouse actions at a point given in `widget`'s coordinates, taken where
    // the widget is at the moment of the action.
    void press(QWidget *widget, QPoint local, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(handle(), button, modifiers, inWindow(widget, local));
        held |= button;
    }
    void moveTo(QWidget *widget, QPoint local, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseEvent(QTest::MouseMove, handle(), Qt::NoButton, modifiers, inWindow(widget, local));
    }
    void release(QWidget *widget, QPoint local, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseRelease(handle(), button, modifiers, inWindow(widget, local));
        held &= ~button;
    }

    std::unique_ptr<QWidget> window;
    TWorkArea *area = nullptr;
    SkinDocument doc;
    QStringList errors;
    QStringList chooserCalls;
    QString chosenFile;
    Qt::MouseButtons held;
};
