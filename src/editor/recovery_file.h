#pragma once

#include "editor/recovery_store.h"

#include <QLockFile>
#include <QThreadPool>
#include <functional>
#include <memory>

// This run's recovery entry for one skin. The bytes are handed over on the
// GUI thread and written atomically on a worker thread, one write after the
// other in the order given, so a slow disk never stalls the editor and a
// crash mid-write leaves the previous copy intact.
class RecoveryFile
{
public:
    RecoveryFile(const RecoveryStore &store, const QString &skinFile);
    // Waits for pending writes; the entry stays (a normal end calls discard()).
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile &) = delete;
    RecoveryFile &operator=(const RecoveryFile &) = delete;

    QString id() const { return m_id; }

    // Called on the writing thread when a write is done, with why it failed
    // or nothing.
    using Finished = std::function<void(const QString &error)>;

    // Queues a write of the working copy. Returns false, with `error` saying
    // why, when the entry could not be locked (the folder cannot be created
    // or written). A write that fails later leaves the entry marked as older
    // than the edits.
    bool write(const QByteArray &workingCopy, QString *error = nullptr, Finished finished = {});
    // Queues removal of the entry; a later write creates it again.
    void discard();
    // Blocks until every queued write and removal is done.
    void waitForWrites();
    // The outcome of the last write that finished: empty, or why it failed.
    QString lastError() const;

private:
    bool lock(QString *error);

    RecoveryStore m_store;
    QString m_skinFile;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    QThreadPool m_writer;
    struct Outcome;
    std::shared_ptr<Outcome> m_outcome;
};
