#pragma once

#include "editor/skin_file_guard.h"
#include "editor/skin_file_watcher.h"

#include <QObject>
#include <functional>

class QWidget;

// Keeps the open skin.xml and the editor's idea of it in step. When another
// program changes the file, the editor reloads it if there is nothing
// unsaved, and otherwise asks whether to drop the unsaved edits; a save over
// a file changed since it was opened or last saved asks first.
class SkinDiskMonitor : public QObject
{
    Q_OBJECT

public:
    SkinDiskMonitor(std::function<bool()> hasUnsavedEdits, QWidget *dialogParent);

    // `bytes`, just read from `file` or written to it, are the version the
    // editor holds (after an open, a reload or a save).
    void inStepWith(const QString &file, const QByteArray &bytes);
    // Before a save over the known file: true when it may be written, which
    // after an outside change only the user decides.
    bool confirmOverwrite();

signals:
    // Read the file again and replace the working copy with it.
    void reloadWanted();

private:
    void fileChanged();

    std::function<bool()> m_hasUnsavedEdits;
    QWidget *m_dialogParent;
    SkinFileGuard m_guard;
    SkinFileWatcher m_watcher;
};
