#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

// The objects the user has selected on the shown screen, in the order they
// were selected. The key object, the first selected unless the user clicked
// another selected one, is what the property page shows and what alignment
// is relative to.
class ObjectSelection : public QObject
{
    Q_OBJECT

public:
    // Only `object`.
    void select(QWidget *object);
    // `object` in or out; one taken in while none was the key becomes it.
    void toggle(QWidget *object);
    // `objects` added after those selected already.
    void add(const QList<QWidget *> &objects);
    void makeKey(QWidget *object);
    void clear();

    bool contains(const QWidget *object) const;
    // The selected objects that still exist, the key first.
    QList<QWidget *> objects() const;
    QWidget *key() const;
    int count() const { return int(objects().size()); }
    // The box around all of them, in `area`'s pixels.
    QRect bounds(const QWidget *area) const;

    // The object a press on `part` selects: the part itself or its ancestor
    // that stands on the work area `area` or in a menu strip; null for none.
    static QWidget *objectOf(QWidget *part, const QWidget *area);

signals:
    void changed();

private:
    void dropGone();

    QList<QPointer<QWidget>> m_objects; // the key first
};
