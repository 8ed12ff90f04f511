#include "skin_file_guard.h"

#include "support/file_io.h"

void SkinFileGuard::remember(const QString &file, const QByteArray &bytes)
{
    m_file = file;
    m_known = bytes;
    m_acknowledged.reset();
}

std::optional<QByteArray> SkinFileGuard::onDisk() const
{
    // Read as an open reads it: a pipe put in the skin's place would block,
    // and a file grown past the limit is no skin the editor opens.
    QByteArray bytes;
    if (m_file.isEmpty() || !ReadUserFile(m_file, &bytes, nullptr))
        return std::nullopt;
    return bytes;
}

bool SkinFileGuard::changedOnDisk() const
{
    const std::optional<QByteArray> now = onDisk();
    return now && *now != m_known;
}

bool SkinFileGuard::hasNewOutsideChange() const
{
    const std::optional<QByteArray> now = onDisk();
    return now && *now != m_known && now != m_acknowledged;
}

void SkinFileGuard::acknowledgeOutsideChange()
{
    m_acknowledged = onDisk();
}
