#pragma once

#include "object_property_box.h"

#include <QObject>
#include <optional>

class TCodeForm;
class TCSIcon;

// Fills the "Object Properties" fields from the selected object and applies
// what the user types to it: position (kept inside the screen like a nudge)
// and size through the main window's edit operations, icon position and
// caption offsets through the button's own write-back, mixer spacing through
// the row's. Fills from code are never applied, a text that is not yet a
// number (empty, a lone "-") waits, and after each edit the fields show what
// the object now holds.
class ObjectPropertyEditor : public QObject
{
    Q_OBJECT

public:
    ObjectPropertyEditor(TCodeForm &codeForm, ObjectPropertyBox &box);

    void ShowObjectProperties(QWidget *object);
    // A picture's geometry in the position fields and "0" in the offsets;
    // nullptr empties the position fields.
    void ShowPictureGeometry(TCSIcon *picture);

private:
    void clearGeometry();
    // Puts the object's values into the fields its kind fills; a field that
    // already shows its value is left alone, so typing in it goes on.
    void showValues(QWidget *object);
    void showGeometry(const QWidget *object);
    void show(PropertyField field, int value);
    void applyEdit(PropertyField field, const QString &text);
    void applyEditTo(QWidget *object, PropertyField field, int value);
    // What `field` shows for `object`; none when the object has no such value.
    static std::optional<int> valueOf(QWidget *object, PropertyField field);
    void applyGeometry(QWidget *object, PropertyField field, int value);

    TCodeForm &m_codeForm;
    ObjectPropertyBox &m_box;
};
