#pragma once

#include "editor/recovery_store.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class RecoveryFile;

// Keeps a recovery copy of unsaved work. The first unsaved edit starts a
// countdown, and when it runs out the working copy is written to this run's
// recovery file; later edits start it again, never push it back, so no edit
// waits longer than the delay. Losing the focus writes at once. When nothing
// is unsaved any more (saved, undone, another skin opened) the recovery file
// goes away. A write that fails (a full disk, a folder that cannot be
// written) is reported once, until a write succeeds again.
class Autosave : public QObject
{
    Q_OBJECT

public:
    struct Source
    {
        std::function<bool()> hasUnsavedEdits;
        std::function<QByteArray()> workingCopy;
    };

    Autosave(Source source, RecoveryStore store = RecoveryStore(), QObject *parent = nullptr);
    ~Autosave() override;

    // The skin whose working copy is kept; empty when none is open.
    void setSkinFile(const QString &skinFile);
    // The working copy may have changed.
    void documentChanged();
    // Writes now if there is unsaved work not yet written.
    void flush();
    // The run ends normally: nothing is left to recover.
    void discard();

    void setDelay(int milliseconds) { m_countdown.setInterval(milliseconds); }
    bool isPending() const { return m_countdown.isActive() || m_unwritten; }
    // This run's recovery file; null while nothing has been written.
    RecoveryFile *recoveryFile() const { return m_file.get(); }

    // Whether the last write failed, so the recovery copy is older than the
    // edits.
    bool isFailing() const { return m_failing; }

signals:
    // A write failed, the first since the last that succeeded; `reason`
    // says why, naming the file or folder.
    void failed(const QString &reason);

private:
    void write();
    void writeFinished(int generation, const QString &error);

    Source m_source;
    RecoveryStore m_store;
    QString m_skinFile;
    std::unique_ptr<RecoveryFile> m_file;
    QTimer m_countdown;
    bool m_unwritten = false;
    bool m_failing = false;
    int m_generation = 0;
};
