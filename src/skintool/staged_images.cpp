#include "staged_images.h"

#include "support/file_io.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace {

// The format the suffix of `fileName` names, PNG when it names none.
QByteArray formatOf(const QString &fileName)
{
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    return suffix.isEmpty() ? QByteArray("png") : suffix;
}

// The folders that creating `folder` would add, the deepest first.
QStringList missingFolders(const QString &folder)
{
    QStringList missing;
    for (QDir dir(QDir(folder).absolutePath()); !dir.exists() && !dir.isRoot(); dir.setPath(QFileInfo(dir.path()).path()))
        missing.append(dir.path());
    return missing;
}

} // namespace

bool EncodeImage(const QImage &image, const QString &fileName, QByteArray *bytes, QString *error)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formatOf(fileName));
    if (!writer.write(image)) {
        *error = QStringLiteral("Cannot write %1: %2").arg(fileName, writer.errorString());
        return false;
    }
    return true;
}

StagedImages::StagedImages(const QString &folder)
    : m_folder(folder)
{
}

StagedImages::~StagedImages()
{
    m_files.clear(); // uncommitted files are discarded as they go
    if (!m_committed)
        for (const QString &created : std::as_const(m_createdFolders))
            QDir().rmdir(created);
}

bool StagedImages::add(const QString &fileName, const QImage &image, QString *error)
{
    if (size() == 0 && !m_folder.isEmpty()) {
        m_createdFolders = missingFolders(m_folder);
        if (!QDir().mkpath(m_folder))
            m_folderFailure = QStringLiteral("Cannot create the folder %1").arg(m_folder);
    }
    // A pipe or a device named as the output is written into, never
    // replaced: its image waits in memory for the commit.
    QString why;
    switch (OutputKindOf(fileName, &why)) {
    case OutputKind::Refused:
        *error = QStringLiteral("Cannot write %1: %2, so it is not written").arg(fileName, why);
        return false;
    case OutputKind::Stream: {
        QByteArray bytes;
        if (!EncodeImage(image, fileName, &bytes, error))
            return false;
        m_streams.push_back({fileName, bytes});
        return true;
    }
    case OutputKind::File:
        break;
    }
    auto file = std::make_unique<QSaveFile>(fileName);
    if (file->open(QIODevice::WriteOnly)) {
        QImageWriter writer(file.get(), formatOf(fileName));
        const bool written = writer.write(image) && file->flush();
        if (!written && writer.error() != QImageWriter::DeviceError && file->error() == QFileDevice::NoError) {
            *error = QStringLiteral("Cannot write %1: %2").arg(fileName, writer.errorString());
            return false;
        }
    } else {
        // Whether the image could have been encoded decides, as for a
        // file that opens, whether it is reported now or on commit.
        QByteArray unused;
        if (!EncodeImage(image, fileName, &unused, error))
            return false;
    }
    m_files.push_back(std::move(file));
    return true;
}

bool StagedImages::commit(QString *error)
{
    if (!m_folderFailure.isEmpty()) {
        *error = m_folderFailure;
        return false;
    }
    for (const auto &file : m_files)
        if (!file->isOpen() || file->error() != QFileDevice::NoError) {
            *error = QStringLiteral("Cannot write %1: %2").arg(file->fileName(), file->errorString());
            return false;
        }
    for (const auto &file : m_files) {
        if (!file->commit()) {
            *error = QStringLiteral("Cannot write %1: %2").arg(file->fileName(), file->errorString());
            return false;
        }
        m_committed = true;
    }
    for (const auto &[fileName, bytes] : m_streams)
        if (!WriteIntoStream(fileName, bytes, error))
            return false;
    return true;
}
