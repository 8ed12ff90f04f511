/*
 * Keeps one future, for the newest picture; take() empties it, so the same file can then be
 * decoded again.
 */
#include "background_decode.h"

void BackgroundDecode::start(const QString &file)
{
    if (m_picture.valid() && file == m_file)
        return;
    m_file = file;
    m_picture = runAhead([file] { return file.isEmpty() ? QImage() : QImage(file); });
}

QImage BackgroundDecode::take()
{
    if (!m_picture.valid())
        return {};
    m_thread.allowCallersCpu();
    return m_picture.get();
}
