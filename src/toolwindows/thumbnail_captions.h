#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

// What the browser shows of the entries' names. A caption box holds three
// short lines, so a longer name is cut at the end with an ellipsis, where the
// user sees that there is more; and where two captions would then look the
// same (names repeat, or differ only past the cut), each starts with its
// entry's key. The tooltip gives the whole name with the key.
namespace ThumbnailCaptions {

// The caption of each name, as `font` fits it word-wrapped into `box`; the
// entry of names[i] is prefix + i.
QStringList captions(const QStringList &names, const QString &prefix, const QFont &font, QSize box);

// `text` as far as it fits word-wrapped into `box`, its last line ending in
// an ellipsis when it was cut.
QString fitted(const QString &text, const QFont &font, QSize box);

// "GPS - MainScreen Secondary (Screen_16)"; the key alone without a name.
QString toolTip(const QString &name, const QString &key);

} // namespace ThumbnailCaptions
