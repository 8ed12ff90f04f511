#include "recovery_file.h"

#include "support/file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <atomic>

struct RecoveryFile::Outcome
{
    mutable QMutex mutex;
    QString error;
};

namespace {

constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner;

// Readable by the user alone, whatever the umask: the working copy is as
// private as the skin it came from.
bool writeAtomically(const QString &file, const QByteArray &bytes, QString *error)
{
    return ReplaceFile(file, bytes, error, kPrivate);
}

// Unique among runs (the process id) and within one (a running number), and
// sorted by age when listed.
QString newId()
{
    static std::atomic<int> counter = 0;
    return QStringLiteral("%1-%2-%3")
        .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")))
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

} // namespace

RecoveryFile::RecoveryFile(const RecoveryStore &store, const QString &skinFile)
    : m_store(store)
    , m_skinFile(skinFile)
    , m_id(newId())
    , m_outcome(std::make_shared<Outcome>())
{
    m_writer.setMaxThreadCount(1);
}

RecoveryFile::~RecoveryFile()
{
    waitForWrites();
}

bool RecoveryFile::lock(QString *error)
{
    if (m_lock)
        return true;
    if (!m_store.makeFolder(error))
        return false;
    auto lock = std::make_unique<QLockFile>(m_store.lockFile(m_id));
    // The lock lives as long as the run; only a dead owner makes it stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        *error = lock->error() == QLockFile::PermissionError
                     ? QStringLiteral("the folder %1 cannot be written").arg(m_store.folder())
                     : QStringLiteral("the lock file %1 cannot be made").arg(m_store.lockFile(m_id));
        return false;
    }
    QFile::setPermissions(m_store.lockFile(m_id), kPrivate);
    m_lock = std::move(lock);
    return true;
}

bool RecoveryFile::write(const QByteArray &workingCopy, QString *error, Finished finished)
{
    QString why;
    if (!lock(&why)) {
        if (error)
            *error = why;
        return false;
    }
    const QJsonObject note{
        {QStringLiteral("skin"), m_skinFile},
        {QStringLiteral("saved"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
    };
    const QByteArray noteBytes = QJsonDocument(note).toJson();
    const QString copyFile = m_store.workingCopyFile(m_id);
    const QString noteFile = m_store.noteFile(m_id);
    const QString outdatedMark = m_store.outdatedMark(m_id);
    m_writer.start([copyFile, noteFile, outdatedMark, workingCopy, noteBytes, outcome = m_outcome,
                    finished = std::move(finished)] {
        // The copy first: a note without a copy is never offered.
        QString error;
        if (writeAtomically(copyFile, workingCopy, &error) && writeAtomically(noteFile, noteBytes, &error)) {
            QFile::remove(outdatedMark);
        } else {
            // The copy kept so far is older than the edits. An empty file
            // takes no room, so it can still be made on a full disk.
            QFile mark(outdatedMark);
            if (mark.open(QIODevice::WriteOnly))
                mark.close();
        }
        {
            const QMutexLocker locker(&outcome->mutex);
            outcome->error = error;
        }
        if (finished)
            finished(error);
    });
    return true;
}

void RecoveryFile::discard()
{
    if (!m_lock)
        return;
    const QString copyFile = m_store.workingCopyFile(m_id);
    const QString noteFile = m_store.noteFile(m_id);
    const QString outdatedMark = m_store.outdatedMark(m_id);
    m_writer.start([copyFile, noteFile, outdatedMark] {
        QFile::remove(noteFile);
        QFile::remove(copyFile);
        QFile::remove(outdatedMark);
    });
    waitForWrites();
    m_lock.reset();
}

void RecoveryFile::waitForWrites()
{
    m_writer.waitForDone();
}

QString RecoveryFile::lastError() const
{
    const QMutexLocker locker(&m_outcome->mutex);
    return m_outcome->error;
}
