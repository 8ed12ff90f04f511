/*
 * Expands tooltip formats in a single pass from left to right, so text that came in with a value
 * is not searched for placeholders again.
 */
#include "color_hint.h"

#include <algorithm>

QString FormatColorHint(const QString &format, const HintPlaceholders &values)
{
    HintPlaceholders ordered = values;
    // Longest first: with both "%h" and "%hex" listed, "%hex" must not become the value of "%h"
    // followed by "ex". Names of equal length keep the caller's order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    QString out;
    for (int i = 0; i < format.size();) {
        bool replaced = false;
        for (const auto &[name, value] : ordered) {
            if (format.mid(i, name.size()) == name) {
                out += value;
                i += int(name.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += format[i] == QLatin1Char('\r') ? QChar(QLatin1Char('\n')) : format[i];
            ++i;
        }
    }
    return out;
}

QString HexDigits(const QColor &color)
{
    return QStringLiteral("%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}
