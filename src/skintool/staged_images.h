#pragma once

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The encoded bytes of `image` in the format the suffix of `fileName` names,
// PNG when it names none; false with the reason in `error` when it cannot be
// encoded.
bool EncodeImage(const QImage &image, const QString &fileName, QByteArray *bytes, QString *error);

// Images written to disk as they are made, each into its own save file that
// stays uncommitted until all are there, so that memory does not grow with
// the number of images and a failure on the way leaves every target (and
// the folder they go to) as it was. A target that is a pipe or a device is
// written into on commit, never replaced; one that is a folder, a socket
// or a block device is refused.
class StagedImages
{
public:
    // `folder`, when given, is created as the first image arrives and
    // removed again (with every folder created for it) unless an image
    // was committed into it.
    explicit StagedImages(const QString &folder);
    ~StagedImages();

    StagedImages(const StagedImages &) = delete;
    StagedImages &operator=(const StagedImages &) = delete;

    // Writes `image` into an uncommitted file for `fileName`; false when it
    // cannot be encoded in the format the suffix names, or when `fileName`
    // is something that is never written (a folder, a socket). A file that cannot be
    // written is reported by commit(), as is a folder that cannot be created.
    bool add(const QString &fileName, const QImage &image, QString *error);

    qsizetype size() const { return qsizetype(m_files.size() + m_streams.size()); }

    // Puts every image in place; nothing is put in place when a file could
    // not be written or the folder could not be created.
    bool commit(QString *error);

private:
    QString m_folder;
    QStringList m_createdFolders;
    QString m_folderFailure;
    std::vector<std::unique_ptr<QSaveFile>> m_files;
    std::vector<std::pair<QString, QByteArray>> m_streams;
    bool m_committed = false;
};
