#pragma once

#include <QSortFilterProxyModel>
#include <QString>

class QFileSystemModel;

// Narrows a file system model to one drive: of the entries beside the drive's
// root only the root itself passes, everything below it passes.
class DriveFolderFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit DriveFolderFilter(QFileSystemModel *files, QObject *parent = nullptr);

    // `root` as the file system model spells it ("/", "/media/usb", "C:/").
    void setDriveRoot(const QString &root);
    QString driveRoot() const { return m_root; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QFileSystemModel *m_files;
    QString m_root;
};
