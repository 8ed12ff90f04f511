#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;
class SkinDocument;

// Copy and paste of an object's values through the clipboard: the copy is
// the element's XML text (any editor takes it as text) with a type of our
// own beside it, so another Fennick, with another skin open, can paste it.
// A paste writes one group of values onto other objects' elements in place:
// a value the element has is replaced, a missing one is appended. The
// object's name is never touched.
namespace PropertyClipboard {

enum class Group { Geometry, Font, CaptionSwitches };

// The element names of `group`.
QStringList namesOf(Group group);

// Puts the element of `object` (bound by its XPath) on the clipboard.
void copy(const QWidget *object, const SkinDocument &document);

// The values on the clipboard by element name; empty when it holds no copy
// of ours or one that cannot be read.
QMap<QString, QString> copiedValues();

// Writes the values of `group` from `values` into the element of every
// object; returns how many values it wrote.
int paste(Group group, const QMap<QString, QString> &values, const QList<QWidget *> &objects, SkinDocument &document);

} // namespace PropertyClipboard
