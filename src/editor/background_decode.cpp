#include "background_decode.h"

#include <memory>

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
    auto decode = std::make_shared<std::packaged_task<QImage()>>([file] {
        return file.isEmpty() ? QImage() : QImage(file);
    });
    m_picture = decode->get_future();
    m_thread.start([decode] { (*decode)(); });
}

QImage BackgroundDecode::take()
{
    if (!m_picture.valid())
        return {};
    return m_picture.get();
}
