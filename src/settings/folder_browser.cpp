#include "settings/folder_browser.h"

#include "settings/drive_folder_filter.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

namespace {

// The nearest folder at or above `path` that exists; empty when none does.
QString existingFolder(const QString &path)
{
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (;;) {
        if (QFileInfo(folder).isDir())
            return folder;
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return {};
        folder = parent;
    }
}

} // namespace

FolderBrowser::FolderBrowser(QWidget *parent)
    : QFrame(parent),
      m_drives(new QComboBox(this)),
      m_tree(new QTreeView(this)),
      m_ok(new QPushButton(QStringLiteral("&OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), this)),
      m_files(new QFileSystemModel(this)),
      m_filter(new DriveFolderFilter(m_files, this))
{
    setObjectName(QStringLiteral("FolderPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);

    m_drives->setObjectName(QStringLiteral("DriveCombo"));
    m_drives->setGeometry(22, 7, 275, 21);
    m_tree->setObjectName(QStringLiteral("FolderTree"));
    m_tree->setGeometry(22, 32, 275, 153);
    m_ok->setObjectName(QStringLiteral("Button6"));
    m_ok->setGeometry(303, 50, 75, 25);
    m_cancel->setObjectName(QStringLiteral("Button7"));
    m_cancel->setGeometry(303, 81, 75, 25);
    for (QPushButton *button : {m_ok, m_cancel})
        button->setAutoDefault(false);

    m_files->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    m_files->setReadOnly(true);
    m_tree->setModel(m_filter);
    m_tree->setHeaderHidden(true);
    for (int column = 1; column < m_files->columnCount(); ++column)
        m_tree->hideColumn(column);

    connect(m_drives, &QComboBox::currentIndexChanged, this, &FolderBrowser::DriveComboChange);
    connect(m_tree, &QTreeView::clicked, this, &FolderBrowser::FolderTreeClick);
}

void FolderBrowser::fillDrives()
{
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // Containers mount single files too; only folders can be browsed.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            driveEntry(volume.rootPath());
    }
}

// The combo entry of a drive root, added in sorted place when missing.
int FolderBrowser::driveEntry(const QString &root)
{
    int at = 0;
    for (; at < m_drives->count(); ++at) {
        const QString entry = m_drives->itemData(at).toString();
        if (entry == root)
            return at;
        if (entry > root)
            break;
    }
    const QString name = QStorageInfo(root).name();
    QString text = QDir::toNativeSeparators(root);
    if (!name.isEmpty())
        text += QStringLiteral(" [") + name + u']';
    const QSignalBlocker quiet(m_drives);
    m_drives->insertItem(at, text, root);
    return at;
}

void FolderBrowser::moveTo(const QString &folder)
{
    // Nothing is read before the browser is first wanted: the model reads
    // every folder on the way in a thread of its own, which would share the
    // cores with the start of the program and the first skin it opens. Like
    // a folder list, the browser then starts in the program's working folder.
    const bool first = !m_started;
    if (first) {
        m_started = true;
        fillDrives();
    }
    const QString wanted = folder.isEmpty() && first ? QDir::currentPath() : folder;
    if (wanted.isEmpty())
        return;
    const QString path = existingFolder(QDir::fromNativeSeparators(wanted));
    if (path.isEmpty())
        return;
    QString root = QStorageInfo(path).rootPath();
    if (root.isEmpty())
        root = QDir(path).rootPath();

    const int entry = driveEntry(root);
    if (entry != m_drives->currentIndex())
        m_drives->setCurrentIndex(entry); // opens the drive
    else if (m_filter->driveRoot() != root)
        openDrive(root);

    // A folder the model keeps out (a hidden one) falls back to its parent.
    QModelIndex index = m_files->index(path);
    while (index.isValid() && !m_filter->mapFromSource(index).isValid())
        index = index.parent();
    const QModelIndex shown = m_filter->mapFromSource(index);
    if (!shown.isValid())
        return;
    m_tree->setCurrentIndex(shown);
    m_tree->scrollTo(shown);
    m_tree->expand(shown);
}

QString FolderBrowser::currentFolder() const
{
    const QModelIndex current = m_tree->currentIndex();
    const QString path = current.isValid() ? m_files->filePath(m_filter->mapToSource(current))
                                           : m_filter->driveRoot();
    return QDir::toNativeSeparators(path);
}

void FolderBrowser::DriveComboChange(int index)
{
    if (index >= 0)
        openDrive(m_drives->itemData(index).toString());
}

void FolderBrowser::FolderTreeClick(const QModelIndex &index)
{
    m_tree->setCurrentIndex(index);
    m_tree->expand(index);
}

void FolderBrowser::openDrive(const QString &root)
{
    m_files->setRootPath(root);
    m_filter->setDriveRoot(root);
    const QModelIndex rootIndex = m_files->index(root);
    m_tree->setRootIndex(m_filter->mapFromSource(rootIndex.parent()));
    const QModelIndex shown = m_filter->mapFromSource(rootIndex);
    m_tree->setCurrentIndex(shown);
    m_tree->expand(shown);
}
