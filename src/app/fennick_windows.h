#pragma once

#include "settings/path_store.h"

#include <memory>

class QAction;
class QDockWidget;
class TCodeForm;
class TFolderLocations;
class TNavigationBar1;
class TObjectToolBar1;
class ToolWindowConnector;

// The program's four windows, each a single instance for the whole run,
// created in their order (the main window, the workspace settings dialog,
// the object tool window, the navigation window) under the application
// title "Fennick V0.60", and connected to each other: the main window
// reaches the tool windows through the connector, its Windows menu shows
// and hides them, Setup > Workspace Settings shows the settings dialog, and
// the tool windows dock into the main window's sites.
class FennickWindows
{
public:
    explicit FennickWindows(PathStore store = PathStore());
    ~FennickWindows();

    TCodeForm &CodeForm() const { return *m_codeForm; }
    TFolderLocations &FolderLocations() const { return *m_folderLocations; }
    TObjectToolBar1 &ObjectToolBar1() const { return *m_objectToolBar; }
    TNavigationBar1 &NavigationBar1() const { return *m_navigationBar; }

private:
    // A Windows menu check item: shows its window if hidden, hides it if
    // shown, and keeps the tick in line with the window.
    static void toggleToolWindow(QDockWidget &window, QAction &item);

    std::unique_ptr<TCodeForm> m_codeForm;
    std::unique_ptr<TFolderLocations> m_folderLocations;
    std::unique_ptr<TObjectToolBar1> m_objectToolBar;
    std::unique_ptr<TNavigationBar1> m_navigationBar;
    std::unique_ptr<ToolWindowConnector> m_connector;
};
