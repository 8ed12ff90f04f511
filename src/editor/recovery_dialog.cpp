/*
 * Shows one list row for each kept entry and acts on the current row. Row n of m_list stands for
 * m_entries[n]; selected() relies on this, and fill() restores it by rebuilding the list after a
 * change. Restoring only copies the entry to m_chosen and accepts, leaving the actual restore to
 * the caller. Discarding deletes the entry's files at once, while showing differences changes
 * nothing.
 */
#include "recovery_dialog.h"

#include "document/skin_difference.h"
#include "document/skin_document.h"
#include "editor/user_prompts.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

RecoveryDialog::RecoveryDialog(const RecoveryStore &store, QList<RecoveryEntry> entries, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_entries(std::move(entries))
{
    setWindowTitle(QStringLiteral("Recover Unsaved Work"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Fennick did not end normally last time. Unsaved work was kept for "
                                                "these skins:"),
                                 this));
    m_list = new QListWidget(this);
    layout->addWidget(m_list);
    auto *buttons = new QDialogButtonBox(this);
    // Buttons with the action role do not close the dialog; each slot decides that. Only Later,
    // with the reject role, raises rejected().
    m_restore = buttons->addButton(QStringLiteral("&Restore"), QDialogButtonBox::ActionRole);
    m_differences = buttons->addButton(QStringLiteral("Show &Differences"), QDialogButtonBox::ActionRole);
    m_discard = buttons->addButton(QStringLiteral("&Discard"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("&Later"), QDialogButtonBox::RejectRole);
    m_restore->setObjectName(QStringLiteral("RestoreButton"));
    m_differences->setObjectName(QStringLiteral("DifferencesButton"));
    m_discard->setObjectName(QStringLiteral("DiscardButton"));
    layout->addWidget(buttons);
    connect(m_restore, &QPushButton::clicked, this, &RecoveryDialog::restoreSelected);
    connect(m_differences, &QPushButton::clicked, this, &RecoveryDialog::showDifferences);
    connect(m_discard, &QPushButton::clicked, this, &RecoveryDialog::discardSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The slot takes no item and uses the current row, which the double click has just set.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &RecoveryDialog::restoreSelected);
    // Has to come after the buttons are made, as it enables or disables them.
    fill();
    resize(640, 300);
}

void RecoveryDialog::fill()
{
    m_list->clear();
    for (const RecoveryEntry &entry : m_entries)
        m_list->addItem(describe(entry));
    // Selects the oldest entry when the list comes from RecoveryStore::abandoned(). On an empty
    // list there is no current row, and selected() returns null.
    m_list->setCurrentRow(0);
    for (QPushButton *button : {m_restore, m_differences, m_discard})
        button->setEnabled(!m_entries.isEmpty());
}

QString RecoveryDialog::describe(const RecoveryEntry &entry)
{
    const QString kept = entry.savedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Both values go into one arg() call, which fills the places in a single pass, so a path
    // containing "%2" is not taken for a place.
    if (entry.outdated)
        return QStringLiteral("%1  (kept %2; older than the last edits: a later copy could not be written)")
            .arg(entry.skinFile, kept);
    return QStringLiteral("%1  (kept %2)").arg(entry.skinFile, kept);
}

// The pointer leads into m_entries and holds only until that list changes; null when no row is
// current.
const RecoveryEntry *RecoveryDialog::selected() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_entries.size() ? &m_entries.at(row) : nullptr;
}

void RecoveryDialog::restoreSelected()
{
    if (const RecoveryEntry *entry = selected()) {
        // Copied before accept(), so chosen() is already set when the dialog reports its result.
        m_chosen = *entry;
        accept();
    }
}

QString RecoveryDialog::describeDifferences(const RecoveryStore &store, const RecoveryEntry &entry)
{
    SkinDocument recovered;
    QString error;
    if (!recovered.loadFromText(store.workingCopy(entry), &error, store.workingCopyFile(entry.id)))
        return QStringLiteral("The kept working copy cannot be read: %1").arg(error);
    SkinDocument onDisk;
    // A skin that no longer exists is not an error: onDisk stays as constructed, and the kept copy
    // is compared with that.
    if (QFileInfo::exists(entry.skinFile) && !onDisk.load(entry.skinFile, &error))
        return QStringLiteral("The skin on disk cannot be read: %1").arg(error);
    // The disk version comes first, so the changes read as what the kept copy does to it.
    const QList<SkinChange> changes = CompareSkins(onDisk, recovered);
    if (changes.isEmpty())
        return QStringLiteral("The kept working copy holds the same values as %1.").arg(entry.skinFile);
    return DescribeChanges(changes);
}

void RecoveryDialog::showDifferences()
{
    const RecoveryEntry *entry = selected();
    if (!entry)
        return;
    // The view lives on the stack and owns its widgets, so all go when exec() returns. It is modal
    // to this dialog, so the user cannot discard the entry meanwhile.
    QDialog view(this);
    view.setWindowTitle(QStringLiteral("Differences - %1").arg(entry->skinFile));
    auto *layout = new QVBoxLayout(&view);
    layout->addWidget(new QLabel(QStringLiteral("Values in the kept working copy that differ from the skin on disk:"),
                                 &view));
    auto *text = new QPlainTextEdit(describeDifferences(m_store, *entry), &view);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(text);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, &view);
    connect(close, &QDialogButtonBox::rejected, &view, &QDialog::reject);
    layout->addWidget(close);
    view.resize(700, 400);
    view.exec();
}

void RecoveryDialog::discardSelected()
{
    const RecoveryEntry *entry = selected();
    if (!entry)
        return;
    const auto answer = UserPrompts::current().question(
        this, QStringLiteral("Discard the unsaved work kept for %1? It cannot be brought back.").arg(entry->skinFile),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // `entry` is used for the last time here: removeAt() below makes the pointer invalid.
    m_store.discard(entry->id);
    m_entries.removeAt(m_list->currentRow());
    // Renews the rows and moves the selection back to the first one.
    fill();
    // With nothing left to decide the dialog closes as rejected, so the caller does not take
    // m_chosen for a choice.
    if (m_entries.isEmpty())
        reject();
}
