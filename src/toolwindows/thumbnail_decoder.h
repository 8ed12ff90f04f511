#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QThreadPool>

#include <functional>

// Decodes thumbnail pictures on worker threads so that opening a skin does
// not wait for every background image. The threads run at the lowest
// priority, one fewer than the cores (one on a single core), so the GUI
// thread keeps a core of its own. Results are scaled to the box they are
// shown in and kept, so rebuilding the pages (another image set, the same
// skin opened again) costs no second decode of an unchanged file.
class ThumbnailDecoder : public QObject
{
    Q_OBJECT

public:
    explicit ThumbnailDecoder(QObject *parent = nullptr);
    ~ThumbnailDecoder() override;

    // Hands the picture of `file`, fitted into `box` with its proportions
    // kept, to `done` on this object's thread, as long as `receiver` lives.
    // A file that cannot be decoded gives a null image.
    void request(const QString &file, QSize box, QObject *receiver,
                 std::function<void(const QImage &)> done);

    // Blocks until every pending decode has been delivered (tests,
    // shutdown).
    void waitForIdle();
    int pending() const { return m_pending; }

private:
    void deliver(const QString &key, const QImage &image);

    struct Waiter
    {
        QPointer<QObject> receiver;
        std::function<void(const QImage &)> done;
    };

    QThreadPool m_pool;
    QHash<QString, QImage> m_cache;
    QHash<QString, QList<Waiter>> m_waiting;
    int m_pending = 0;
};
