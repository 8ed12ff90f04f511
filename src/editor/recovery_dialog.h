#pragma once

#include "editor/recovery_store.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// "Recover Unsaved Work": lists the working copies that runs which did not
// end normally left behind. For the selected one the user restores it,
// looks at what differs from the skin on disk, or discards it. Closing the
// dialog keeps the rest for the next start.
class RecoveryDialog : public QDialog
{
    Q_OBJECT

public:
    RecoveryDialog(const RecoveryStore &store, QList<RecoveryEntry> entries, QWidget *parent = nullptr);

    // The entry to restore once the dialog was accepted.
    RecoveryEntry chosen() const { return m_chosen; }

    // What the working copy of `entry` changes against the skin on disk, as
    // plain lines; a message instead when one of them cannot be read.
    static QString describeDifferences(const RecoveryStore &store, const RecoveryEntry &entry);

    // The entry's line in the list: the skin, when it was kept, and whether
    // later edits are missing from it.
    static QString describe(const RecoveryEntry &entry);

    void restoreSelected();
    void showDifferences();
    void discardSelected();

private:
    const RecoveryEntry *selected() const;
    void fill();

    RecoveryStore m_store;
    QList<RecoveryEntry> m_entries;
    RecoveryEntry m_chosen;
    QListWidget *m_list;
    QPushButton *m_restore;
    QPushButton *m_differences;
    QPushButton *m_discard;
};
