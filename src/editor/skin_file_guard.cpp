#include "skin_file_guard.h"

#include <QFile>

void SkinFileGuard::remember(const QString &file, const QByteArray &bytes)
{
    m_file = file;
    m_known = bytes;
    m_acknowledged.reset();
}

std::optional<QByteArray> SkinFileGuard::onDisk() const
{
    QFile input(m_file);
    if (m_file.isEmpty() || !input.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError)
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
