/*
 * Lists the objects of the shown screen as rows and keeps the row selection and the editor's
 * selection in step both ways. refresh builds rows from the live objects and from the session's
 * left-out entries, puts them in document order and marks the selected ones. A click goes through
 * takeRowSelection into the shared selection, whose changed signal comes back to showSelection; a
 * flag keeps that echo from being taken for another click.
 */
#include "object_list_window.h"

#include "document/element_path.h"
#include "editor/editor_session.h"
#include "editor/object_selection.h"
#include "objects/tcs_button.h"
#include "objects/tcs_menu.h"
#include "objects/work_area.h"

#include <QHeaderView>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kObjectRole = Qt::UserRole;

// Null for a left-out row, which has no object stored, and for a row whose object has been
// destroyed since the list was filled: the guarded pointer clears itself, so an outdated row never
// yields a dangling pointer.
QWidget *objectOf(const QTreeWidgetItem *row)
{
    return row->data(0, kObjectRole).value<QPointer<QWidget>>();
}

} // namespace

ObjectListWindow::ObjectListWindow(const EditorSession &session, TWorkArea &area, ObjectSelection &selection,
                                   QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_session(session)
    , m_area(area)
    , m_selection(selection)
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Object List"));
    resize(560, 420);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The texts built in refresh and leftOutRow must follow this column order, and inDocumentOrder
    // reads the path from column 0.
    m_list->setHeaderLabels({QStringLiteral("Element"), QStringLiteral("Kind"), QStringLiteral("X"), QStringLiteral("Y"),
                             QStringLiteral("W"), QStringLiteral("H"), QStringLiteral("Shown")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &ObjectListWindow::takeRowSelection);
    connect(&m_selection, &ObjectSelection::changed, this, &ObjectListWindow::showSelection);
}

// Catches up on what refresh skipped while the window was hidden. Qt already counts the widget as
// visible here, so the check in refresh lets it through.
void ObjectListWindow::showEvent(QShowEvent *event)
{
    refresh();
    QWidget::showEvent(event);
}

void ObjectListWindow::refresh()
{
    if (!isVisible())
        return;
    QList<QWidget *> objects;
    for (QWidget *object : m_area.objects()) {
        objects.append(object);
        if (auto *strip = qobject_cast<TCSMenu *>(object)) {
            for (TCSButton *button : strip->buttons())
                objects.append(button);
        }
    }
    QList<QTreeWidgetItem *> rows;
    for (QWidget *object : objects) {
        // Mapped to the work area because a strip's button has its own position relative to the
        // strip: a button at 5,0 in a strip at 100,40 is listed at 105,40.
        const QRect box(object->mapTo(&m_area, QPoint()), object->size());
        auto *row = new QTreeWidgetItem({object->property("XPath").toString(),
                                         QString::fromLatin1(object->metaObject()->className()),
                                         QString::number(box.x()), QString::number(box.y()),
                                         QString::number(box.width()), QString::number(box.height()),
                                         object->isVisibleTo(&m_area) ? QStringLiteral("yes")
                                                                      : QStringLiteral("hidden by a filter")});
        row->setData(0, kObjectRole, QVariant::fromValue(QPointer<QWidget>(object)));
        rows.append(row);
    }
    for (const ShownScreen::LeftOut &object : m_session.shown.leftOut)
        rows.append(leftOutRow(object.path, object.reason));
    // Emptying the list drops its row selection; unblocked, that would reach takeRowSelection and
    // empty the editor's selection as well.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addTopLevelItems(inDocumentOrder(rows));
    showSelection();
}

QTreeWidgetItem *ObjectListWindow::leftOutRow(const QString &path, const QString &reason) const
{
    // Its box as the element stores it: there is no object to measure.
    QStringList texts{path, path.contains(QLatin1String("LABELS")) ? QStringLiteral("TCSLabel2") : QStringLiteral("TCSButton")};
    const pugi::xml_node element = ExistingElement(m_session.TempXML, path);
    for (const char *name : {"X", "Y", "WIDTH", "HEIGHT"})
        texts.append(ElementText(element.child(name)));
    texts.append(reason);
    auto *row = new QTreeWidgetItem(texts);
    // Nothing to select: the row only says the object is there.
    row->setFlags(Qt::NoItemFlags);
    return row;
}

// Gives each row the index of its path, or the rank of the row before when the path is unknown.
// With paths A, B, C and rows A, picture, C, B (left out, so appended last) the ranks are 0, 0, 2,
// 1, and the result is A, picture, B, C. Unknown rows ahead of any known one keep -1 and stay on
// top.
QList<QTreeWidgetItem *> ObjectListWindow::inDocumentOrder(const QList<QTreeWidgetItem *> &rows) const
{
    // The screen's object paths are in document order; pictures and the menu
    // strip, which are not among them, keep their place after the row before.
    QHash<QString, qsizetype> order;
    const QStringList &paths = m_session.state.screenObjectPaths;
    for (qsizetype i = 0; i < paths.size(); ++i)
        order.insert(paths[i], i);
    QList<std::pair<qsizetype, QTreeWidgetItem *>> ranked;
    qsizetype before = -1;
    for (QTreeWidgetItem *row : rows) {
        before = order.value(row->text(0), before);
        ranked.append({before, row});
    }
    // Has to be stable: rows sharing a rank would otherwise lose their order, and a picture could
    // land before the row it follows.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QTreeWidgetItem *> sorted;
    for (const auto &[rank, row] : ranked)
        sorted.append(row);
    return sorted;
}

void ObjectListWindow::showSelection()
{
    // Each setSelected may emit itemSelectionChanged while only part of the rows are marked;
    // takeRowSelection ignores those signals as long as this is set.
    m_showingSelection = true;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_list->topLevelItem(i);
        row->setSelected(m_selection.contains(objectOf(row)));
    }
    m_showingSelection = false;
}

void ObjectListWindow::takeRowSelection()
{
    if (m_showingSelection)
        return;
    // Collected before the selection is touched: clear() below emits changed, and showSelection
    // then deselects the rows this reads from.
    QList<QWidget *> chosen;
    for (QTreeWidgetItem *row : m_list->selectedItems()) {
        if (QWidget *object = objectOf(row))
            chosen.append(object);
    }
    // The row clicked last is the one the user is looking at: the key.
    QWidget *current = m_list->currentItem() ? objectOf(m_list->currentItem()) : nullptr;
    // A Ctrl-click that deselects a row still leaves it current, so it leads only if it is among
    // the chosen.
    if (current && chosen.contains(current)) {
        chosen.removeOne(current);
        chosen.prepend(current);
    }
    m_selection.clear();
    m_selection.add(chosen);
    emit objectsChosen();
}
