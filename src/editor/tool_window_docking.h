#pragma once

#include <QDockWidget>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <memory>

class DockSite;
class MainWindowLayout;
class QMainWindow;
class QMouseEvent;
class QRubberBand;

// Moves the tool windows between floating beside the main window and its dock
// sites. A window is dragged by its caption bar, docked or floating: dropped
// near a site that takes it, it docks there; a docked window dragged away
// floats. Its float button, or a double click on its caption, floats a docked
// window too. Where the window system draws a floating window's caption, the
// toolkit's dock manager drags it instead and may dock it into the main
// window's own dock areas; the window is then moved into the site of that
// edge, or floats again when that site does not take it (the toolkit's
// allowed areas bind only the user's drag).
class ToolWindowDocking : public QObject
{
    Q_OBJECT

public:
    ToolWindowDocking(QMainWindow &window, MainWindowLayout &layout);
    ~ToolWindowDocking() override;

    void attach(QDockWidget *toolWindow);

    // A dragged window dropped on a site: docks it there when the site takes
    // it; a window that is docked already has to be pulled out first.
    bool drop(QDockWidget *toolWindow, DockSite *site);
    // Pulls a docked window out to float with its outer top-left corner at
    // `topLeft` (screen coordinates).
    void pullOut(QDockWidget *toolWindow, QPoint topLeft);
    // The site a window is docked in, or nullptr when it floats.
    DockSite *siteOf(const QDockWidget *toolWindow) const;
    // The site near a screen position that would take the window, or nullptr.
    DockSite *siteUnder(const QDockWidget *toolWindow, QPoint position) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool captionDrag(QDockWidget *toolWindow, QMouseEvent *mouse);
    void dockedByToolkit(QDockWidget *toolWindow);
    void floatedInSite(QDockWidget *toolWindow);
    bool onCaption(const QDockWidget *toolWindow, QPoint position) const;
    void showPreview(DockSite *site);

    QMainWindow &m_window;
    MainWindowLayout &m_layout;
    std::unique_ptr<QRubberBand> m_preview; // the site a drop would dock into

    // A press on a window's caption, until the button comes up.
    struct CaptionDrag
    {
        QPointer<QDockWidget> window;
        QPoint pressed; // screen position of the press
        QPoint offset;  // the press from the window's outer top-left corner
        bool moving = false;
    };
    CaptionDrag m_drag;
};
