#pragma once

#include <QFrame>
#include <QString>

class DriveFolderFilter;
class QComboBox;
class QFileSystemModel;
class QModelIndex;
class QPushButton;
class QTreeView;

// The folder browser panel of the workspace settings: a list of mounted drives
// over a tree of the chosen drive's folders, with its own "&OK" and "&Cancel".
// The folder the tree is on is the browser's current folder.
class FolderBrowser : public QFrame
{
    Q_OBJECT

public:
    explicit FolderBrowser(QWidget *parent = nullptr);

    // Moves to `folder` and shows its drive. A folder that does not exist moves
    // to its nearest existing parent; an empty text stays where it is, or,
    // the first time, goes to the working folder.
    void moveTo(const QString &folder);
    // The current folder with native separators, ending in a separator only at
    // a drive root.
    QString currentFolder() const;

    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QTreeView *folderTree() const { return m_tree; }

private:
    void fillDrives();
    int driveEntry(const QString &root);
    void DriveComboChange(int index);
    void FolderTreeClick(const QModelIndex &index);
    void openDrive(const QString &root);

    QComboBox *m_drives;
    QTreeView *m_tree;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QFileSystemModel *m_files;
    DriveFolderFilter *m_filter;
    bool m_started = false;
};
