/*
 * Turns a push button into an eyedropper for the screen. A click takes hold of mouse and keyboard,
 * so the next press arrives here wherever the cursor is and goes on to pickAt. That ends the hold,
 * reads one pixel through m_readPixel and, for a valid colour, renews the tooltip and emits
 * colorPicked. Escape ends the hold without reading.
 */
#include "screen_color_picker.h"

#include "color_hint.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

namespace {

QColor readScreenPixel(QPoint globalPos)
{
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        return {};
    // The grab counts from the screen's own corner: a global x of 2000 on a screen that starts at
    // 1920 becomes 80.
    const QPoint local = globalPos - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

} // namespace

ScreenColorPicker::ScreenColorPicker(QWidget *parent)
    : QPushButton(QStringLiteral("Pick Color"), parent)
    , m_readPixel(readScreenPixel)
{
    updateHint(Qt::black);
    connect(this, &QPushButton::clicked, this, &ScreenColorPicker::startPicking);
}

void ScreenColorPicker::updateHint(const QColor &color)
{
    setToolTip(FormatColorHint(m_hintFormat, {{QStringLiteral("%r"), QString::number(color.red())},
                                              {QStringLiteral("%g"), QString::number(color.green())},
                                              {QStringLiteral("%b"), QString::number(color.blue())},
                                              {QStringLiteral("%h"), HexDigits(color)}}));
}

void ScreenColorPicker::startPicking()
{
    m_picking = true;
    grabMouse(Qt::CrossCursor);
    grabKeyboard();
}

void ScreenColorPicker::stopPicking()
{
    m_picking = false;
    releaseMouse();
    releaseKeyboard();
}

void ScreenColorPicker::pickAt(QPoint globalPos)
{
    // The grabs end before colorPicked is emitted, so its slots run with mouse and keyboard free.
    // The check lets callers pick without having started a pick.
    if (m_picking)
        stopPicking();
    const QColor color = m_readPixel(globalPos);
    // A point outside the screens ends the pick with no signal and the old hint.
    if (!color.isValid())
        return;
    updateHint(color);
    emit colorPicked(color);
}

void ScreenColorPicker::mousePressEvent(QMouseEvent *event)
{
    if (!m_picking) {
        QPushButton::mousePressEvent(event);
        return;
    }
    // The base class does not see this press, so it cannot become a click that starts another
    // pick.
    pickAt(event->globalPosition().toPoint());
}

void ScreenColorPicker::keyPressEvent(QKeyEvent *event)
{
    if (m_picking && event->key() == Qt::Key_Escape) {
        stopPicking();
        return;
    }
    QPushButton::keyPressEvent(event);
}
