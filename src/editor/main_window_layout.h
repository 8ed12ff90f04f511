#pragma once

#include <QDockWidget>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <memory>

class CanvasPanel;
class DockSite;
class QMainWindow;
class QWidget;
class ToolWindowDocking;
class TWorkArea;
struct EditorState;

// The main window's layout: a fixed-size client area holding the panel that
// shows the work area (ImagePanel), the dock site of the object tool window
// at its right (DockPanel1) and the dock site of the navigation window below
// it (DockPanel2). The panel shows the whole screen at its zoom as far as the
// desktop has room, so every open, zoom, dock drop and undock recomputes the
// client size from the panel and the docked windows. Sizes are in pixels; "client" is the window's
// inside below the menu bar, "outer" includes the window frame.
class MainWindowLayout : public QObject
{
    Q_OBJECT

public:
    // Takes over the window's central area and puts the controls at their
    // initial bounds; with several monitors the window moves to the last one.
    MainWindowLayout(QMainWindow &window, TWorkArea &workArea, CanvasPanel &panel, EditorState &state);
    ~MainWindowLayout() override;

    QWidget *client() const { return m_client; }
    DockSite *DockPanel1; // the object tool window's site
    DockSite *DockPanel2; // the navigation window's site

    // The two tool windows, once they exist; from then on they can be docked.
    void setToolWindows(QDockWidget *objectBar, QDockWidget *navigationBar);
    QDockWidget *objectBar() const { return m_objectBar; }
    QDockWidget *navigationBar() const { return m_navigationBar; }
    ToolWindowDocking &docking() { return *m_docking; }

    // Lays the window out for a skin just opened whose home screen has this
    // size: the work area takes it (never less than its minimum), the panel
    // shows as much of it as there is room for.
    void SkinOpened(QSize imageSize);
    // The panel again after a change of zoom.
    void ZoomChanged();
    // The largest panel the desktop has room for beside the docked windows,
    // the menu and status bars and the window frame.
    QSize roomForPanel() const;
    // A screen larger than the work area makes the work area grow to it and
    // the window with it, so that every object can be reached; a smaller one
    // changes nothing.
    void GrowToScreen(QSize screen);

    // Whether a site takes a dragged window: each site takes only its own.
    bool DockPanel1DockOver(const QWidget *window) const;
    bool DockPanel2DockOver(const QWidget *window) const;
    // A window dropped on a site: docks it and lays the window out. False
    // (and nothing changed) when the site does not take it.
    bool DockPanel1DockDrop(QDockWidget *window);
    bool DockPanel2DockDrop(QDockWidget *window);
    // A docked window pulled out to float; run while it is still in its site.
    void DockPanel1UnDock();
    void DockPanel2UnDock();

    QSize clientSize() const;
    // Grows or shrinks the client area, never below the work area and the
    // docked windows.
    void setClientSize(QSize size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool docked1() const;
    bool docked2() const;
    int W() const;
    int H() const;
    void FormResize(const DockSite *sender);
    int menuBarHeight(int width) const;
    // Moves a window that has grown past the desktop's edge back onto it.
    void keepOnDesktop();
    int statusBarHeight() const;
    int outerWidth() const;
    // Steps of the arithmetic set the client size; applyClientSize gives
    // the window that size once an operation is done.
    void setClientWidth(int width);
    void setClientHeight(int height);
    void setOuterWidth(int width);
    void applyClientSize();
    void setLeft(QWidget *control, int left);
    void setTop(QWidget *control, int top);
    void setWidth(QWidget *control, int width);
    void setHeight(QWidget *control, int height);

    QMainWindow &m_window;
    TWorkArea &m_workArea;
    CanvasPanel &m_panel;
    EditorState &m_state;
    QWidget *m_client;
    QSize m_clientSize;
    QPointer<QDockWidget> m_objectBar;
    QPointer<QDockWidget> m_navigationBar;
    std::unique_ptr<ToolWindowDocking> m_docking;
};
