#pragma once

#include "support/task_thread.h"

#include <QImage>
#include <QString>

#include <future>
#include <memory>
#include <type_traits>

// Decodes a screen's background on a thread of its own while the GUI thread
// builds the screen's objects, so that showing a screen costs the longer of
// the two instead of both. Only the picture started last is ever taken; one
// started before it is decoded and dropped. A picture can be started early,
// before what decides the screen is ready: starting the same file again
// while it waits to be taken keeps the decoding under way.
class BackgroundDecode
{
public:
    // Starts decoding `file`, unless it is the file started last and not
    // yet taken; an empty name stands for no picture.
    void start(const QString &file);
    // Waits for the picture started last and hands it over: null when its
    // file was empty or could not be decoded, or when nothing was started.
    QImage take();
    // Forgets the picture started last: its decoding runs out unseen, and
    // starting its file again decodes it afresh.
    void drop() { m_picture = {}; }

    // Runs `work` on the decoding thread, ahead of every picture started
    // after it: for what has to happen before a picture is read.
    template <typename Work>
    std::future<std::invoke_result_t<Work>> runAhead(Work work)
    {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto result = task->get_future();
        m_thread.post([task] { (*task)(); });
        return result;
    }

private:
    TaskThread m_thread;
    QString m_file;
    std::future<QImage> m_picture;
};
