#pragma once

#include <QObject>
#include <QPoint>
#include <QDockWidget>
#include <QPointer>

class DockSite;
class MainWindowLayout;
class QMainWindow;

// Moves the tool windows between floating beside the main window and its dock
// sites. A floating window is dragged by the toolkit's dock manager; when it
// drops the window on an edge of the main window, the window goes into the
// dock site of that edge, or floats again when the site does not take it
// (the toolkit's allowed areas bind only the user's drag). A docked window
// is dragged out again by its caption bar, or floated by its float button
// or a double click on the caption.
class ToolWindowDocking : public QObject
{
    Q_OBJECT

public:
    ToolWindowDocking(QMainWindow &window, MainWindowLayout &layout);

    void attach(QDockWidget *toolWindow);

    // A dragged window dropped on a site: docks it there when the site takes
    // it; a window that is docked already has to be pulled out first.
    bool drop(QDockWidget *toolWindow, DockSite *site);
    // Pulls a docked window out to float with its outer top-left corner at
    // `topLeft` (screen coordinates).
    void pullOut(QDockWidget *toolWindow, QPoint topLeft);
    // The site a window is docked in, or nullptr when it floats.
    DockSite *siteOf(const QDockWidget *toolWindow) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dockedByToolkit(QDockWidget *toolWindow);
    void floatedInSite(QDockWidget *toolWindow);
    bool onCaption(const QDockWidget *toolWindow, QPoint position) const;

    QMainWindow &m_window;
    MainWindowLayout &m_layout;

    // A press on a docked window's caption, until the button comes up.
    struct CaptionDrag
    {
        QPointer<QDockWidget> window;
        QPoint pressed; // screen position of the press
        QPoint offset;  // the press inside the window
        bool pulledOut = false;
    };
    CaptionDrag m_drag;
};
