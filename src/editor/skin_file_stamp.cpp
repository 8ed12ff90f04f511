#include "skin_file_stamp.h"

#include <QCryptographicHash>
#include <QFile>

SkinFileStamp SkinFileStamp::of(const QString &file)
{
    SkinFileStamp stamp;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return stamp;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&input))
        return stamp;
    stamp.size = input.size();
    stamp.hash = hash.result();
    return stamp;
}

bool SkinFileStamp::sameContent(const SkinFileStamp &other) const
{
    return size == other.size && hash == other.hash;
}

void SkinFileGuard::remember(const QString &file)
{
    m_file = file;
    m_known = SkinFileStamp::of(file);
    m_acknowledged = m_known;
}

bool SkinFileGuard::changedOnDisk() const
{
    if (m_file.isEmpty())
        return false;
    const SkinFileStamp now = SkinFileStamp::of(m_file);
    return now.exists() && !now.sameContent(m_known);
}

bool SkinFileGuard::hasNewOutsideChange() const
{
    if (!changedOnDisk())
        return false;
    return !SkinFileStamp::of(m_file).sameContent(m_acknowledged);
}

void SkinFileGuard::acknowledgeOutsideChange()
{
    m_acknowledged = SkinFileStamp::of(m_file);
}
