/*
 * Fits names into small caption boxes and keeps the results distinguishable. Each name is first
 * laid out and cut on its own; names whose cut forms coincide are then fitted again with their key
 * in front.
 */
#include "thumbnail_captions.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace ThumbnailCaptions {

QString fitted(const QString &text, const QFont &font, QSize box)
{
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    int lastStart = -1; // where the last line that fits begins
    bool cut = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        if (height + line.height() > box.height()) {
            cut = true;
            break;
        }
        height += line.height();
        lastStart = line.textStart();
    }
    layout.endLayout();
    // When not even the first line fits, there is no line to shorten and the text comes back
    // whole.
    if (!cut || lastStart < 0)
        return text;
    // Everything from the last fitting line on is squeezed into that line's width, so the ellipsis
    // stands for all the lines dropped.
    return text.left(lastStart) + QFontMetricsF(font).elidedText(text.mid(lastStart), Qt::ElideRight, box.width());
}

QStringList captions(const QStringList &names, const QString &prefix, const QFont &font, QSize box)
{
    QStringList shown;
    for (const QString &name : names)
        shown.append(fitted(name.trimmed(), font, box));
    QStringList distinct;
    // Counting in the first results marks each member of a clash, not just the later ones: "Main"
    // at 0 and 3 with prefix "Screen_" gives "Screen_0: Main" and "Screen_3: Main".
    for (qsizetype i = 0; i < names.size(); ++i)
        distinct.append(shown.count(shown.at(i)) > 1
                            ? fitted(prefix + QString::number(i) + QStringLiteral(": ") + names.at(i).trimmed(), font, box)
                            : shown.at(i));
    return distinct;
}

QString toolTip(const QString &name, const QString &key)
{
    // Both values go in with one arg call, so a "%2" inside a name is left as it is.
    return name.trimmed().isEmpty() ? key : QStringLiteral("%1 (%2)").arg(name.trimmed(), key);
}

} // namespace ThumbnailCaptions
