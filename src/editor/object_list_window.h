#pragma once

#include <QWidget>

struct EditorSession;
class ObjectSelection;
class QTreeWidget;
class QTreeWidgetItem;
class TWorkArea;

// Windows > Object List: every object of the screen on show, in document
// order, with its element path, kind and box and whether it is shown: hidden
// by a filter, or left out of the screen (by a variant rule, or text labels
// while "Button Fonts" is off), which the greyed rows of objects never built
// say. A click on a row selects its object, also one hidden under others, by
// a filter or outside the image; Ctrl- and Shift-click select several. The
// rows of the selected objects are highlighted however they were selected.
class ObjectListWindow : public QWidget
{
    Q_OBJECT

public:
    ObjectListWindow(const EditorSession &session, TWorkArea &area, ObjectSelection &selection, QWidget *parent);

    // Lists the objects afresh: after a screen was built or an edit.
    void refresh();
    QTreeWidget *list() const { return m_list; }

signals:
    // Rows were clicked: the selection now holds their objects.
    void objectsChosen();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showSelection();
    void takeRowSelection();
    QTreeWidgetItem *leftOutRow(const QString &path, const QString &reason) const;
    QList<QTreeWidgetItem *> inDocumentOrder(const QList<QTreeWidgetItem *> &rows) const;

    const EditorSession &m_session;
    TWorkArea &m_area;
    ObjectSelection &m_selection;
    QTreeWidget *m_list;
    bool m_showingSelection = false;
};
