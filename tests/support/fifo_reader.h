#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Reads a FIFO to its end on a thread of its own, so that whatever writes
// into it under test does not wait for ever for a reader.
class FifoReader
{
public:
    explicit FifoReader(const QString &fileName)
        : m_fileName(fileName)
        , m_thread([this, fileName] {
            QFile fifo(fileName);
            if (fifo.open(QIODevice::ReadOnly))
                m_read = fifo.readAll();
        })
    {
    }
    // A reader still waiting (the test stopped before anything wrote) is
    // let go by a writer that opens and closes the FIFO at once.
    ~FifoReader()
    {
        if (!m_thread.joinable())
            return;
        const int writer = ::open(QFile::encodeName(m_fileName).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        m_thread.join();
    }
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;

    // What was read, once the writer has closed the FIFO.
    QByteArray take()
    {
        m_thread.join();
        return m_read;
    }

private:
    QString m_fileName;
    QByteArray m_read;
    std::thread m_thread;
};
