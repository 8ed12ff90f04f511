/*
 * Checks each signal from the file watcher against the bytes the guard remembers, then asks for a
 * reload, at once or after a question. It relies on inStepWith being called after every open,
 * reload and save.
 */
#include "skin_disk_monitor.h"

#include "editor/user_prompts.h"

SkinDiskMonitor::SkinDiskMonitor(std::function<bool()> hasUnsavedEdits, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_hasUnsavedEdits(std::move(hasUnsavedEdits))
    , m_dialogParent(dialogParent)
{
    connect(&m_watcher, &SkinFileWatcher::changed, this, &SkinDiskMonitor::fileChanged);
}

void SkinDiskMonitor::inStepWith(const QString &file, const QByteArray &bytes)
{
    m_guard.remember(file, bytes);
    if (m_watcher.file() != file)
        m_watcher.watch(file);
}

// An acknowledged change still counts here, so keeping one's edits earlier does not skip this
// question. A file that cannot be read counts as unchanged.
bool SkinDiskMonitor::confirmOverwrite()
{
    if (!m_guard.changedOnDisk())
        return true;
    const auto answer = UserPrompts::current().question(
        m_dialogParent,
        QStringLiteral("%1 was changed by another program since it was opened or last saved.\n\n"
                       "Overwrite it with the version in the editor?")
            .arg(m_guard.file()),
        QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void SkinDiskMonitor::fileChanged()
{
    // Our own saves, and changes the user was already asked about, pass.
    if (!m_guard.hasNewOutsideChange())
        return;
    // Acknowledged before the question, so a further signal for the same bytes while it is open
    // does not ask again.
    m_guard.acknowledgeOutsideChange();
    if (!m_hasUnsavedEdits()) {
        emit reloadWanted();
        return;
    }
    const auto answer = UserPrompts::current().question(
        m_dialogParent,
        QStringLiteral("%1 was changed by another program.\n\n"
                       "Yes: reload it and drop your unsaved edits.\n"
                       "No: keep your edits; saving will ask before it overwrites the other version.")
            .arg(m_guard.file()),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        emit reloadWanted();
}
