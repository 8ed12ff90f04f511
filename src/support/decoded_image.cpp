/*
 * Decodes an image while file descriptor 2 points at a temporary file, then hands back the
 * picture, or the failure, with the lines caught. A mutex covers the redirection, decoding and
 * collecting. Logging comes after the descriptor is restored, so the warnings are not caught
 * themselves, and is skipped while the quiet count is above zero.
 */
#include "decoded_image.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcImage, "fennick.image")

int quietCount = 0;
std::mutex stderrMutex;

// Sends what is written to stderr into a temporary file until take().
class StderrCapture
{
public:
    StderrCapture()
        : m_file(std::tmpfile())
    {
        std::fflush(stderr);
        // Stays -1 when there is no temporary file or dup fails; stderr is then left alone and
        // nothing is caught.
        m_saved = m_file ? dup(STDERR_FILENO) : -1;
        if (m_saved >= 0)
            dup2(fileno(m_file), STDERR_FILENO);
    }

    ~StderrCapture()
    {
        restore();
        if (m_file)
            std::fclose(m_file);
    }

    QStringList take()
    {
        restore();
        QStringList lines;
        if (!m_file)
            return lines;
        // The duplicated descriptor shares this file's offset, which the writes left at their end.
        std::rewind(m_file);
        char buffer[1024];
        // A line longer than 1023 bytes comes back as several entries.
        while (std::fgets(buffer, sizeof buffer, m_file))
            if (const QString line = QString::fromLocal8Bit(buffer).trimmed(); !line.isEmpty())
                lines.append(line);
        return lines;
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        // Text still buffered must go to the temporary file before the descriptor changes back.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        // Makes the destructor's call after take() do nothing, so the descriptor is not closed
        // twice.
        m_saved = -1;
    }

    std::FILE *m_file;
    int m_saved = -1;
};

} // namespace

DecodedImage DecodedImage::read(const QString &fileName)
{
    DecodedImage decoded;
    {
        // stderr belongs to the whole process: one capture at a time.
        const std::lock_guard lock(stderrMutex);
        StderrCapture capture;
        QImageReader reader(fileName);
        decoded.image = reader.read();
        if (decoded.image.isNull())
            decoded.failure = reader.errorString();
        else {
            // Qt goes by the file's name first; what the device goes by is
            // what the file holds.
            QImageReader content(fileName);
            content.setDecideFormatFromContent(true);
            decoded.format = content.format();
        }
        decoded.messages = capture.take();
    }
    if (quietCount == 0)
        for (const QString &message : decoded.messages)
            qCWarning(lcImage).noquote() << fileName + QStringLiteral(": ") + message;
    return decoded;
}

QuietImageMessages::QuietImageMessages()
{
    // A count rather than a flag, so nested objects keep logging off until the last is gone.
    ++quietCount;
}

QuietImageMessages::~QuietImageMessages()
{
    --quietCount;
}

void ReadPicturesAtTheirPixelSize()
{
    qputenv("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING", "1");
}
