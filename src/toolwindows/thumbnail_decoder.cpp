/*
 * Decodes and scales pictures on a thread pool and hands them back on the decoder's own thread. A
 * request is answered from the cache, joins a decode already under way for the same key, or starts
 * a new one. The worker touches none of the shared tables: it posts its image to deliver, which
 * fills the cache and calls the waiters. The tables therefore need no lock, but request and
 * waitForIdle must be called on the decoder's thread.
 */
#include "thumbnail_decoder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QThread>

#include <utility>

namespace {

// A decode depends on the file's content and the box; the modification time
// and size stand for the content.
QString cacheKey(const QString &file, QSize box)
{
    const QFileInfo info(file);
    return QStringLiteral("%1|%2|%3|%4x%5")
        .arg(info.absoluteFilePath())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.size())
        .arg(box.width())
        .arg(box.height());
}

QImage decodeFitted(const QString &file, QSize box)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // A palette picture scaled while it is decoded stays in its palette, and
    // one of two colours comes out as black and white.
    const bool palette = reader.imageFormat() == QImage::Format_Mono || reader.imageFormat() == QImage::Format_MonoLSB
                         || reader.imageFormat() == QImage::Format_Indexed8;
    if (full.isValid() && !palette && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull() || box.isEmpty())
        return image;
    // Smooth scaling blends neighbouring pixels into colours the palette may not hold, so the
    // picture gets full colour first.
    if (palette)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int backgroundThreadCount()
{
    const int cores = QThread::idealThreadCount();
    return cores >= 2 ? cores - 1 : 1;
}

} // namespace

ThumbnailDecoder::ThumbnailDecoder(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(backgroundThreadCount());
    m_pool.setThreadPriority(QThread::LowestPriority);
}

ThumbnailDecoder::~ThumbnailDecoder()
{
    // Decodes not yet started are dropped, and running ones are waited for because they still post
    // to this object. What they post is discarded with it, so those waiters are not called.
    m_pool.clear();
    m_pool.waitForDone();
}

void ThumbnailDecoder::request(const QString &file, QSize box, QObject *receiver,
                               std::function<void(const QImage &)> done)
{
    const QString key = cacheKey(file, box);
    const auto cached = m_cache.constFind(key);
    // A cached picture reaches done before request returns, so callers must be ready for it inside
    // the call.
    if (cached != m_cache.constEnd()) {
        done(*cached);
        return;
    }
    auto waiting = m_waiting.find(key);
    if (waiting != m_waiting.end()) {
        waiting->append({receiver, std::move(done)});
        return;
    }
    m_waiting.insert(key, {{receiver, std::move(done)}});
    ++m_pending;
    QPointer<ThumbnailDecoder> self(this);
    m_pool.start([self, key, file, box] {
        const QImage image = decodeFitted(file, box);
        if (self)
            QMetaObject::invokeMethod(self.data(), [self, key, image] {
                if (self)
                    self->deliver(key, image);
            }, Qt::QueuedConnection);
    });
}

void ThumbnailDecoder::deliver(const QString &key, const QImage &image)
{
    --m_pending;
    m_cache.insert(key, image);
    // The list leaves the table before the callbacks run, and the image is already cached, so a
    // callback may request the same picture again.
    const QList<Waiter> waiters = m_waiting.take(key);
    for (const Waiter &waiter : waiters)
        if (waiter.receiver)
            waiter.done(image);
}

void ThumbnailDecoder::waitForIdle()
{
    // Finished workers have only queued their results; sending the posted events delivers them.
    // The loop repeats because a callback may request more.
    while (m_pending > 0) {
        m_pool.waitForDone();
        QCoreApplication::sendPostedEvents(this);
    }
}
