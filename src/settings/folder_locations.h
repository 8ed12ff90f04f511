#pragma once

#include "settings/path_store.h"

#include <QDialog>

struct WorkspaceFolders;
class FolderBrowser;
class QLabel;
class QLineEdit;
class QPushButton;

// The workspace settings dialog: shows and edits the host, skin and image
// folders, browses for them, looks up the host's install folder, and keeps the
// workspace folders in line with the path store.
class TFolderLocations : public QDialog
{
    Q_OBJECT

public:
    // Loads the stored folders into `folders` at once (storing first-run
    // defaults when there are none); `folders` must outlive the dialog.
    TFolderLocations(WorkspaceFolders &folders, PathStore store = PathStore(), QWidget *parent = nullptr);

    // Centres the dialog over `mainWindow`, reloads the stored folders and
    // shows the dialog without blocking the main window.
    void showCentredOver(const QWidget &mainWindow);

    // Loads the stored folders, or on a first run stores the defaults derived
    // from the host's install record and then loads them.
    void InitOrLoadFolders();
    // Fills the workspace folders and the edits from the store.
    void LoadFolders();
    // Stores the edits and the template folder, then reloads. On a failed
    // write nothing is stored, the user is told, and false is returned.
    bool SaveFolders();
    // Puts the host's recorded install folder into the host field (empty when
    // there is no record) and returns it. Stores nothing.
    QString FindHostFolder();

protected:
    // Escape and the close button act as "&Cancel", closing the browser too.
    void reject() override;

private:
    QLineEdit *addFolderRow(int row, const QString &caption);
    void setBrowsing(bool browsing);

    void Button1Click(QLineEdit *target);
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void FindTRClick();

    WorkspaceFolders &m_folders;
    PathStore m_store;
    QLineEdit *OstrandLabsPath;
    QLineEdit *SkinFolder;
    QLineEdit *SkinImageFolder;
    QList<QWidget *> m_browseButtons;
    QPushButton *FindTR;
    QPushButton *Button4;
    QPushButton *Button5;
    FolderBrowser *FolderPanel;
    QLineEdit *m_target = nullptr; // the field the open browser fills
};
