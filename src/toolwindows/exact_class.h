#pragma once

#include <QWidget>

// Skin objects are told apart by their exact class: a mixer's slider is a
// button inside the row, and a class derived from a kind is not that kind.
template <typename T>
T *ExactlyA(QWidget *object)
{
    return object && object->metaObject() == &T::staticMetaObject ? static_cast<T *>(object) : nullptr;
}
