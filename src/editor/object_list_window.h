#pragma once

#include <QWidget>

class ObjectSelection;
class QTreeWidget;
class TWorkArea;

// Windows > Object List: every object of the screen on show, in document
// order, with its element path, kind and box and whether it is shown. A click
// on a row selects its object, also one hidden under others, by a filter or
// outside the image; Ctrl- and Shift-click select several. The rows of the
// selected objects are highlighted however they were selected.
class ObjectListWindow : public QWidget
{
    Q_OBJECT

public:
    ObjectListWindow(TWorkArea &area, ObjectSelection &selection, QWidget *parent);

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

    TWorkArea &m_area;
    ObjectSelection &m_selection;
    QTreeWidget *m_list;
    bool m_showingSelection = false;
};
