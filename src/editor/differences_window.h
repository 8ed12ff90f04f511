#pragma once

#include "document/skin_difference.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;
class ScreenCatalogue;

// The Differences tool window: what differs between the working copy and
// another version of the skin, grouped by screen and object. It only shows
// and asks; the comparison and the reverting are its owner's.
class DifferencesWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DifferencesWindow(QWidget *parent = nullptr);

    // Shows `rows` (the other version being older, the working copy newer).
    // `widerElement` names, for a row, the element a revert puts back whole
    // when that is more than the row itself.
    void setRows(const QString &otherName, const QList<SkinChange> &rows, const ScreenCatalogue &catalogue,
                 std::function<QString(const SkinChange &)> widerElement);

    QTreeWidget *tree() const { return m_tree; }
    QPushButton *revertButton() const { return m_revert; }
    // How the other version of the screen on show is shown: off, side by
    // side, onion skin, difference or outlines, in that order.
    QComboBox *viewChoice() const { return m_view; }
    QSlider *opacitySlider() const { return m_opacity; }

signals:
    // The user picked a row or an object: the screen that holds it is to be shown.
    void rowChosen(const SkinChange &row);
    // `what` names what is reverted, as the undo step is to be called.
    void revertRequested(const QList<SkinChange> &rows, const QString &what);
    // The user chose how to see the other version (an index of viewChoice())
    // or the onion skin's opacity (0 to 1).
    void viewChosen(int index);
    void opacityChosen(double opacity);

private:
    // The rows an item stands for: its own, or every row of an object.
    QList<SkinChange> rowsOf(QTreeWidgetItem *item) const;
    void currentChanged(QTreeWidgetItem *item);
    void revertCurrent();

    QLabel *m_heading = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_revert = nullptr;
    QComboBox *m_view = nullptr;
    QSlider *m_opacity = nullptr;
    QList<SkinChange> m_rows;
    std::function<QString(const SkinChange &)> m_widerElement;
};
