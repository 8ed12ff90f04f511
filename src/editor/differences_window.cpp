/*
 * Shows differences as a tree of screens, their objects and one line for each change, with the
 * other version's text beside the working copy's. setRows() rebuilds the tree, storing in the
 * items an index into m_rows or an object path, and rowsOf() turns an item back into rows for
 * clicks and for the Revert button. The indexes hold only for the list they were built from, so
 * m_rows and the tree are replaced together. Picking, reverting and the view choice leave as
 * signals for the owner to act on.
 */
#include "differences_window.h"

#include "document/screen_catalogue.h"
#include "editor/catalogue_entry_of_path.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRowRole = Qt::UserRole;     // index of the row, -1 for a group
constexpr int kObjectRole = Qt::UserRole + 1; // the object path of an object's item

QString cellText(const std::optional<QString> &text)
{
    // A missing value reads "(none)", while a value that is present but empty gives an empty cell.
    if (!text)
        return QStringLiteral("(none)");
    return QString(*text).replace(QLatin1String("\r\n"), QLatin1String("\u21b5")).replace(QLatin1Char('\n'), QChar(0x21b5));
}

QString whatChanged(const SkinChange &row)
{
    // A change without a property concerns the element as a whole, so an added one reads
    // "(element) added".
    const QString name = row.property.isEmpty() ? QStringLiteral("(element)") : row.property;
    switch (row.kind) {
    case SkinChange::Kind::Changed:
        return name;
    case SkinChange::Kind::Added:
        return name + QStringLiteral(" added");
    case SkinChange::Kind::Removed:
        return name + QStringLiteral(" removed");
    case SkinChange::Kind::Moved:
        return name + QStringLiteral(" moved");
    case SkinChange::Kind::Image:
        return row.property + QStringLiteral(" (image)");
    }
    // Reached only for a kind that the switch does not list.
    return name;
}

} // namespace

DifferencesWindow::DifferencesWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("DifferencesWindow"));
    setWindowTitle(QStringLiteral("Differences"));
    auto *layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setWordWrap(true);
    layout->addWidget(m_heading);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("DifferencesList"));
    m_tree->setColumnCount(3);
    m_tree->setHeaderLabels({QStringLiteral("Screen, object, property"), QStringLiteral("Other version"),
                             QStringLiteral("Working copy")});
    m_tree->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_tree->setColumnWidth(0, 260);
    m_tree->setColumnWidth(1, 150);
    layout->addWidget(m_tree);
    auto *buttons = new QHBoxLayout;
    m_revert = new QPushButton(QStringLiteral("Revert"), this);
    m_revert->setObjectName(QStringLiteral("RevertButton"));
    m_revert->setEnabled(false);
    buttons->addWidget(new QLabel(QStringLiteral("&Other version:"), this));
    m_view = new QComboBox(this);
    m_view->setObjectName(QStringLiteral("OtherVersionChoice"));
    m_view->addItems({QStringLiteral("Not shown"), QStringLiteral("Side by side"), QStringLiteral("Onion skin"),
                      QStringLiteral("Difference"), QStringLiteral("Outlines")});
    // Relies on the label being the first item in the row. The buddy gives the combo box the focus
    // when the label's shortcut is pressed.
    static_cast<QLabel *>(buttons->itemAt(0)->widget())->setBuddy(m_view);
    buttons->addWidget(m_view);
    m_opacity = new QSlider(Qt::Horizontal, this);
    m_opacity->setObjectName(QStringLiteral("OnionOpacity"));
    m_opacity->setRange(0, 100);
    m_opacity->setValue(50);
    m_opacity->setToolTip(QStringLiteral("How much of the other version shows through"));
    m_opacity->setEnabled(false);
    buttons->addWidget(m_opacity);
    buttons->addStretch();
    buttons->addWidget(m_revert);
    // Connected after the list is filled and the slider set, so those first values send no signals
    // to the owner.
    connect(m_view, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index 2 is "Onion skin", the one view that enables the slider; reordering the list means
        // changing this number too.
        m_opacity->setEnabled(index == 2);
        emit viewChosen(index);
    });
    // The slider's 0 to 100 becomes 0 to 1, so its starting value of 50 stands for 0.5.
    connect(m_opacity, &QSlider::valueChanged, this, [this](int value) { emit opacityChosen(value / 100.0); });
    layout->addLayout(buttons);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { currentChanged(item); });
    // Rows are announced on a click, not on a change of the current item. So setRows() can restore
    // the current item without switching screens, and clicking the same item again shows its row
    // again.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        const QList<SkinChange> rows = rowsOf(item);
        if (!rows.isEmpty())
            emit rowChosen(rows.first());
    });
    connect(m_revert, &QPushButton::clicked, this, &DifferencesWindow::revertCurrent);
    resize(620, 380);
}

void DifferencesWindow::setRows(const QString &otherName, const QList<SkinChange> &rows,
                                const ScreenCatalogue &catalogue,
                                std::function<QString(const SkinChange &)> widerElement)
{
    // The same item stays current across a refresh, so a revert of one row
    // leaves the user next to the rows that remain.
    QString currentPath;
    // The path is kept, not the item, because clear() deletes the items. From a change line, too,
    // it is the object above it that becomes current again.
    if (QTreeWidgetItem *current = m_tree->currentItem())
        currentPath = current->data(0, kObjectRole).toString();
    // Both members are stored before the tree is rebuilt, because setCurrentItem() below leads to
    // currentChanged(), which reads them.
    m_rows = rows;
    m_widerElement = std::move(widerElement);
    m_heading->setText(rows.isEmpty()
                           ? QStringLiteral("The working copy holds the same values as %1.").arg(otherName)
                           : QStringLiteral("The working copy against %1:").arg(otherName));
    m_tree->clear();
    QHash<QString, QTreeWidgetItem *> screens;
    QHash<QString, QTreeWidgetItem *> objects;
    QTreeWidgetItem *restored = nullptr;
    for (int index = 0; index < rows.size(); ++index) {
        const SkinChange &row = rows[index];
        const CatalogueEntry *entry = CatalogueEntryOfPath(catalogue, row.path);
        // Rows whose path has no catalogue entry share the empty key, and so a single group.
        const QString screenKey = entry ? entry->key : QString();
        // For a new key, operator[] inserts a null pointer, and the reference lets the new item be
        // stored in that slot.
        QTreeWidgetItem *&screen = screens[screenKey];
        if (!screen) {
            screen = new QTreeWidgetItem(m_tree, {entry ? QStringLiteral("%1 (%2)").arg(entry->name, entry->key)
                                                        : QStringLiteral("Outside the screens and dialogs")});
            screen->setData(0, kRowRole, -1);
            screen->setExpanded(true);
        }
        // Keyed by path, so rows of one object share an item even when they are not next to each
        // other in the list.
        QTreeWidgetItem *&object = objects[row.path];
        if (!object) {
            // The screen's path and the separator are cut off: with entry path "A/B", the row path
            // "A/B/C" gives mid(4), "C". A row for the screen's own element is no longer than the
            // entry path and keeps its full path.
            const QString name = entry && row.path.size() > entry->path.size() ? row.path.mid(entry->path.size() + 1)
                                                                                : row.path;
            object = new QTreeWidgetItem(screen, {name});
            object->setData(0, kRowRole, -1);
            object->setData(0, kObjectRole, row.path);
            object->setExpanded(true);
            if (row.path == currentPath)
                restored = object;
        }
        auto *item = new QTreeWidgetItem(object, {whatChanged(row), cellText(row.oldText), cellText(row.newText)});
        item->setData(0, kRowRole, index);
        item->setData(0, kObjectRole, row.path);
        item->setToolTip(0, DescribeChange(row));
    }
    if (restored)
        m_tree->setCurrentItem(restored);
    // Needed when nothing was restored: without a current item this turns the Revert button off.
    currentChanged(m_tree->currentItem());
}

QList<SkinChange> DifferencesWindow::rowsOf(QTreeWidgetItem *item) const
{
    QList<SkinChange> rows;
    if (!item)
        return rows;
    // A change line has an index of 0 or more and yields that row alone. Groups hold -1 and go on
    // to the object path; a screen has none stored, so it yields no rows and can be neither picked
    // nor reverted.
    const int index = item->data(0, kRowRole).toInt();
    if (index >= 0 && index < m_rows.size()) {
        rows.append(m_rows[index]);
        return rows;
    }
    const QString object = item->data(0, kObjectRole).toString();
    if (object.isEmpty())
        return rows;
    for (const SkinChange &row : m_rows)
        if (row.path == object)
            rows.append(row);
    return rows;
}

void DifferencesWindow::currentChanged(QTreeWidgetItem *item)
{
    QList<SkinChange> rows = rowsOf(item);
    // Image rows can be picked but not reverted, so an object with nothing else leaves the button
    // off. revertCurrent() has to filter in the same way to match the button.
    rows.removeIf([](const SkinChange &row) { return row.kind == SkinChange::Kind::Image; });
    if (rows.isEmpty()) {
        m_revert->setText(QStringLiteral("Revert"));
        m_revert->setEnabled(false);
        m_revert->setToolTip(QString());
        return;
    }
    // The item cannot be null here, as rowsOf() gives no rows for a null item.
    const bool oneRow = item->data(0, kRowRole).toInt() >= 0;
    const SkinChange &first = rows.first();
    // For property "left" of BUTTON1 the button reads "Revert left of BUTTON1"; for the object's
    // item, or a row without a property, "Revert BUTTON1".
    const QString what = oneRow && !first.property.isEmpty()
                             ? QStringLiteral("%1 of %2").arg(first.property, first.objectName())
                             : first.objectName();
    m_revert->setText(QStringLiteral("Revert %1").arg(what));
    m_revert->setEnabled(true);
    QStringList wider;
    for (const SkinChange &row : rows)
        if (const QString element = m_widerElement ? m_widerElement(row) : QString(); !element.isEmpty())
            wider.append(element);
    // Several rows can name the same wider element, which the tooltip should mention once.
    wider.removeDuplicates();
    m_revert->setToolTip(wider.isEmpty()
                             ? QString()
                             : QStringLiteral("Puts %1 back whole as the other version has it").arg(wider.join(", ")));
}

void DifferencesWindow::revertCurrent()
{
    // These are copies, so they stay valid when the revert makes the owner call setRows(), which
    // replaces m_rows.
    QList<SkinChange> rows = rowsOf(m_tree->currentItem());
    rows.removeIf([](const SkinChange &row) { return row.kind == SkinChange::Kind::Image; });
    if (!rows.isEmpty())
        emit revertRequested(rows, m_revert->text());
}
