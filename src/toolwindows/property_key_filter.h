#pragma once

#include <QString>

class QKeyEvent;

// What the property fields do with a typed key.
enum class PropertyKeyVerdict {
    Pass,    // reaches the field: digits, Backspace, keys that type nothing
    Drop,    // dropped silently: a misplaced "-"
    Reject,  // dropped with "Invalid key pressed!"
};

// The shared key filter of the twelve property fields. `text` is the field's
// text and `caret` the cursor position before the key.
PropertyKeyVerdict FilterPropertyKey(const QKeyEvent &event, const QString &text, int caret);
