/*
 * Picks from the changed files those now on show, decodes them on the pool and posts the images
 * back to the GUI thread, where apply() puts them in place. m_pending counts the batches still on
 * their way. It has no lock, so filesChanged() and waitForIdle() must be called on the GUI thread.
 */
#include "picture_refresh.h"

#include "objects/tcs_icon.h"
#include "objects/work_area.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>
#include <QSet>

PictureRefresh::PictureRefresh(TWorkArea &workArea, Background background, QObject *parent)
    : QObject(parent)
    , m_workArea(workArea)
    , m_background(std::move(background))
{
    // One thread keeps the batches in order: when a file changes twice, the later decoding is
    // applied last.
    m_decoder.setMaxThreadCount(1);
}

PictureRefresh::~PictureRefresh()
{
    // Drops the batches not yet started, then waits for the running one.
    m_decoder.clear();
    m_decoder.waitForDone();
}

void PictureRefresh::filesChanged(const QStringList &files)
{
    QSet<QString> onShow;
    for (const TCSIcon *picture : m_workArea.findChildren<TCSIcon *>())
        if (picture != m_workArea.Image && !picture->pictureFile().isEmpty())
            onShow.insert(picture->pictureFile());
    const QString background = m_background.file();
    if (!background.isEmpty())
        onShow.insert(background);
    QStringList wanted;
    for (const QString &file : files)
        if (onShow.contains(file))
            wanted.append(file);
    // The background's file is gone: it no longer resolves, so no name of it
    // is on the list.
    if (background.isEmpty() && m_background.shown())
        m_background.show(QImage());
    if (wanted.isEmpty())
        return;
    ++m_pending;
    QPointer<PictureRefresh> self(this);
    m_decoder.start([self, wanted] {
        QHash<QString, QImage> pictures;
        // A file that cannot be read goes in as a null image, so apply() still finds its key and
        // replaces the old picture.
        for (const QString &file : wanted)
            pictures.insert(file, QImageReader(file).read());
        // The application receives the call because it outlives this object; `self` is null by
        // then if the object is gone.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, pictures] {
                if (self)
                    self->apply(pictures);
            },
            Qt::QueuedConnection);
    });
}

void PictureRefresh::apply(const QHash<QString, QImage> &pictures)
{
    --m_pending;
    // The screen may have changed while the files were decoded: what is on
    // show now decides.
    for (TCSIcon *picture : m_workArea.findChildren<TCSIcon *>()) {
        const auto decoded = pictures.constFind(picture->pictureFile());
        if (picture != m_workArea.Image && decoded != pictures.constEnd())
            picture->setPicture(QPixmap::fromImage(*decoded));
    }
    const auto background = pictures.constFind(m_background.file());
    if (background != pictures.constEnd())
        m_background.show(*background);
}

void PictureRefresh::waitForIdle()
{
    while (m_pending > 0) {
        // An idle pool has only posted its results; delivering them runs apply(), which lowers
        // m_pending.
        m_decoder.waitForDone();
        QCoreApplication::sendPostedEvents();
    }
}
