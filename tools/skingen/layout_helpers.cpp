/*
 * Sets captions and fonts in one call and lays out rows of buttons for the layout functions.
 */
#include "layout_helpers.h"

SkinObject &Captioned(SkinObject &button, const FontSpec &font, const char *align)
{
    return button.offset(0, 0).enableText(true).align(align).font(font);
}

SkinObject &Text(SkinObject &label, const FontSpec &font, const char *align)
{
    return label.align(align).font(font);
}

void ButtonGrid(SectionLayout &section, const QStringList &names, QPoint origin, QSize key, QSize gap, int perRow,
                const FontSpec &font)
{
    for (int i = 0; i < names.size(); ++i) {
        // The remainder gives the column and the quotient the row, so perRow must not be 0. With
        // perRow 3, index 4 is column 1, row 1.
        const QPoint at(origin.x() + (i % perRow) * (key.width() + gap.width()),
                        origin.y() + (i / perRow) * (key.height() + gap.height()));
        Captioned(section.button(names[i], QRect(at, key)), font);
    }
}

QStringList Numbered(const QString &prefix, int first, int last)
{
    QStringList names;
    // Both ends are included; last below first gives an empty list.
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n);
    return names;
}
