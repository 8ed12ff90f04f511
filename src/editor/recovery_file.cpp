#include "recovery_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <atomic>

struct RecoveryFile::Outcome
{
    mutable QMutex mutex;
    QString error;
};

namespace {

bool writeAtomically(const QString &file, const QByteArray &bytes, QString *error)
{
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return true;
    *error = QStringLiteral("Cannot write the recovery file %1: %2").arg(file, out.errorString());
    out.cancelWriting();
    return false;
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

bool RecoveryFile::lock()
{
    if (m_lock)
        return true;
    if (!QDir().mkpath(m_store.folder()))
        return false;
    auto lock = std::make_unique<QLockFile>(m_store.lockFile(m_id));
    // The lock lives as long as the run; only a dead owner makes it stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

bool RecoveryFile::write(const QByteArray &workingCopy)
{
    if (!lock())
        return false;
    const QJsonObject note{
        {QStringLiteral("skin"), m_skinFile},
        {QStringLiteral("saved"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
    };
    const QByteArray noteBytes = QJsonDocument(note).toJson();
    const QString copyFile = m_store.workingCopyFile(m_id);
    const QString noteFile = m_store.noteFile(m_id);
    m_writer.start([copyFile, noteFile, workingCopy, noteBytes, outcome = m_outcome] {
        // The copy first: a note without a copy is never offered.
        QString error;
        if (writeAtomically(copyFile, workingCopy, &error))
            writeAtomically(noteFile, noteBytes, &error);
        const QMutexLocker locker(&outcome->mutex);
        outcome->error = error;
    });
    return true;
}

void RecoveryFile::discard()
{
    if (!m_lock)
        return;
    const QString copyFile = m_store.workingCopyFile(m_id);
    const QString noteFile = m_store.noteFile(m_id);
    m_writer.start([copyFile, noteFile] {
        QFile::remove(noteFile);
        QFile::remove(copyFile);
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
