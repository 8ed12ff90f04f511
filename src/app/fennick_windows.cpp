#include "fennick_windows.h"

#include "app/help_windows.h"
#include "editor/code_form.h"
#include "editor/main_window_layout.h"
#include "settings/folder_locations.h"
#include "toolwindows/navigation_bar.h"
#include "toolwindows/object_tool_bar.h"
#include "toolwindows/tool_window_connector.h"

#include <QAction>
#include <QGuiApplication>

FennickWindows::FennickWindows(PathStore store)
{
    // The title goes to the application name rather than its display name:
    // on X11 Qt appends a display name to every window caption.
    QGuiApplication::setApplicationName(EditorState::applicationTitle());
    m_codeForm = std::make_unique<TCodeForm>();
    AddHelpMenu(*m_codeForm);
    // Shown first, so that the windows created next place themselves beside
    // its real frame.
    m_codeForm->show();
    m_folderLocations = std::make_unique<TFolderLocations>(m_codeForm->state().folders, std::move(store), m_codeForm.get());
    m_objectToolBar = std::make_unique<TObjectToolBar1>(*m_codeForm);
    m_navigationBar = std::make_unique<TNavigationBar1>(*m_codeForm, *m_objectToolBar);
    m_navigationBar->show();

    m_connector = std::make_unique<ToolWindowConnector>(*m_objectToolBar, *m_navigationBar);
    m_codeForm->setToolWindowLink(m_connector.get());
    m_codeForm->windowLayout().setToolWindows(m_objectToolBar.get(), m_navigationBar.get());

    TCodeForm &codeForm = *m_codeForm;
    QObject::connect(&codeForm, &TCodeForm::objectBarVisibleClicked, m_objectToolBar.get(),
                     [this] { toggleToolWindow(*m_objectToolBar, *m_codeForm->objectBarVisibleAction()); });
    QObject::connect(&codeForm, &TCodeForm::navigationBarVisibleClicked, m_navigationBar.get(),
                     [this] { toggleToolWindow(*m_navigationBar, *m_codeForm->navigationBarVisibleAction()); });
    QObject::connect(&codeForm, &TCodeForm::workspaceSettingsRequested, m_folderLocations.get(),
                     [this] { m_folderLocations->showCentredOver(*m_codeForm); });
}

FennickWindows::~FennickWindows()
{
    // The main window must not reach the tool windows while they go.
    m_codeForm->setToolWindowLink(nullptr);
    m_connector.reset();
    m_navigationBar.reset();
    m_objectToolBar.reset();
    m_folderLocations.reset();
    m_codeForm.reset();
}

void FennickWindows::toggleToolWindow(QDockWidget &window, QAction &item)
{
    window.setVisible(window.isHidden());
    item.setChecked(!window.isHidden());
}
