#include "settings/drive_folder_filter.h"

#include <QFileSystemModel>

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity PathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity PathCase = Qt::CaseSensitive;
#endif

QString withSlash(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

} // namespace

DriveFolderFilter::DriveFolderFilter(QFileSystemModel *files, QObject *parent)
    : QSortFilterProxyModel(parent), m_files(files)
{
    setSourceModel(files);
}

void DriveFolderFilter::setDriveRoot(const QString &root)
{
    m_root = root;
    invalidateFilter();
}

bool DriveFolderFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_root.isEmpty())
        return true;
    const QString path = withSlash(m_files->filePath(m_files->index(sourceRow, 0, sourceParent)));
    const QString root = withSlash(m_root);
    // The root and its folders, and the folders leading to it, which stay
    // hidden above the view's root but must exist for the root to show.
    return path.startsWith(root, PathCase) || root.startsWith(path, PathCase);
}
