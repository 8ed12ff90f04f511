#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <functional>

class TWorkArea;

// Brings the pictures on the work area in line with image files that changed
// on disk: the background, the pictures and icons of the objects, the menu
// strip. Changed files are decoded on a worker thread and put in place on the
// GUI thread; no object is rebuilt, so the selection stays, and the document
// is not touched. A file that vanished shows blank, as a missing file does
// when a screen is shown.
class PictureRefresh : public QObject
{
    Q_OBJECT

public:
    struct Background
    {
        std::function<QString()> file;             // the file of the screen on show; empty when missing
        std::function<bool()> shown;               // a background picture is on show
        std::function<void(const QImage &)> show;  // puts a new picture (null: none) on show
    };

    PictureRefresh(TWorkArea &workArea, Background background, QObject *parent = nullptr);
    ~PictureRefresh() override;

    // `files` (absolute paths) changed on disk.
    void filesChanged(const QStringList &files);
    // Blocks until the pictures asked for so far are on show (tests).
    void waitForIdle();

private:
    void apply(const QHash<QString, QImage> &pictures);

    TWorkArea &m_workArea;
    Background m_background;
    QThreadPool m_decoder;
    int m_pending = 0;
};
