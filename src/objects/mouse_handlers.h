#pragma once

#include <QMetaType>
#include <QPoint>
#include <Qt>
#include <functional>

class QWidget;

// How a skin object tells the editor about the mouse. The handlers are plain
// copyable values, so a copied object fires the same handler as its source.
// `sender` is the object itself; `position` is in the sender's client
// coordinates.
using MouseButtonHandler =
    std::function<void(QWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position)>;
using MouseMoveHandler = std::function<void(QWidget *sender, Qt::KeyboardModifiers modifiers, QPoint position)>;

Q_DECLARE_METATYPE(MouseButtonHandler)
Q_DECLARE_METATYPE(MouseMoveHandler)
