#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QWidget>

// A dock site of the main window (DockPanel1 at the right of the work area,
// DockPanel2 below it): a plain panel that holds at most one docked tool
// window and gives it its whole area. The main window's layout sets its
// bounds; a site of width or height 0 shows nothing.
class DockSite : public QWidget
{
    Q_OBJECT

public:
    DockSite(const QString &name, QWidget *parent);

    // The tool window docked here, or nullptr.
    QDockWidget *dockedWindow() const { return m_window; }
    // Makes the window a child of the site that fills it.
    void take(QDockWidget *window);
    // Forgets the docked window; the caller gives it its new parent.
    void release();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QDockWidget> m_window;
};
