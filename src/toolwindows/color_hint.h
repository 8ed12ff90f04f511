#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

// Fills a hint format such as "S: %hslS L: %l\rHex: %hex" for a colour.
// Each control names its own placeholders (the same letters mean hue on the
// picker and hexadecimal on the screen picker); longer placeholders are
// matched first. "\r" in a format starts a new line of the tooltip.
using HintPlaceholders = QList<QPair<QString, QString>>;
QString FormatColorHint(const QString &format, const HintPlaceholders &values);

// The hexadecimal form used in hints: six upper-case digits, red first.
QString HexDigits(const QColor &color);
