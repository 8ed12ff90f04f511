#include "background_decode.h"

BackgroundDecode::BackgroundDecode()
{
    m_thread.setMaxThreadCount(1);
}

BackgroundDecode::~BackgroundDecode()
{
    m_thread.clear();
    m_thread.waitForDone();
}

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
    return m_picture.get();
}
