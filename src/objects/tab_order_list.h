#pragma once

#include <QList>
#include <QObject>
#include <QSet>

class QWidget;

// The tab order of one parent's windowed children: the skin panels in the
// order they joined, plus whatever the parent registered first (the work
// area's hidden Memo1). A panel's tab position is its index here.
//
// A screen load appends each panel and at once moves it to its written
// position, finding it at the end of the list, and a clear takes all its
// panels out in one pass, so a screen of thousands of panels is built and
// cleared without a search through the others for each.
class TabOrderList : public QObject
{
    Q_OBJECT
public:
    explicit TabOrderList(QWidget *parent);

    // The list of `parent`, created empty on first use; null for no parent.
    static TabOrderList *of(QWidget *parent);

    void append(QWidget *child);
    void remove(QWidget *child);
    void removeAll(const QList<QWidget *> &children);
    int indexOf(const QWidget *child) const;
    int count() const;
    // Moves `child` to `index`, clamped to 0..count-1; the others shift.
    void move(QWidget *child, int index);

private:
    QList<QWidget *> m_children;
    QSet<const QWidget *> m_members; // the same children, for a quick "is it in"
};
