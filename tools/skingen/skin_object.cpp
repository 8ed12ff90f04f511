/*
 * Keeps an object's properties as pairs of name and text until SkinXmlBuilder writes them as child
 * elements. The setters all go through value(), which holds each name at most once, and
 * properties() hands out a copy sorted by the table below. A new property needs a place in that
 * table if its position in the output matters.
 */
#include "skin_object.h"

#include "document/value_format.h"

#include <algorithm>

namespace {

// The order property elements are written in: geometry first, then the
// caption, the icon, the font and the route-guidance areas.
const char *const kPropertyOrder[] = {
    "X", "Y", "WIDTH", "HEIGHT", "XOFFSET", "YOFFSET", "ENABLETEXT", "ICONX", "ICONY", "ICONWIDTH",
    "ICONHEIGHT", "ALIGN", "TABINDEX", "FONTNAME", "FONTSIZE", "FONTSTYLE", "FONTCOLOR", "SECONDCOLOR",
    "WORDWRAP", "TURNBYTURNMAPX", "TURNBYTURNMAPY", "TURNBYTURNMAPWIDTH", "TURNBYTURNMAPHEIGHT",
    "TURNBYTURNLISTVIEWX", "TURNBYTURNLISTVIEWY", "TURNBYTURNLISTVIEWWIDTH", "TURNBYTURNLISTVIEWHEIGHT",
};

// The rank is the index in the table: X gives 0, Y gives 1. A name that is not listed gets the
// table's length and so sorts after all listed ones.
int rankOf(const QString &name)
{
    const auto *begin = std::begin(kPropertyOrder);
    const auto *end = std::end(kPropertyOrder);
    const auto *found = std::find_if(begin, end, [&](const char *known) { return name == QLatin1String(known); });
    return int(found - begin);
}

} // namespace

// Every object has these four from the start. CollectObjectBoxes takes an element without an X
// child for a group and passes over it.
SkinObject::SkinObject(QString relativePath, const QRect &box)
    : m_relativePath(std::move(relativePath))
{
    value(QStringLiteral("X"), QString::number(box.x()));
    value(QStringLiteral("Y"), QString::number(box.y()));
    value(QStringLiteral("WIDTH"), QString::number(box.width()));
    value(QStringLiteral("HEIGHT"), QString::number(box.height()));
}

SkinObject &SkinObject::offset(int x, int y)
{
    value(QStringLiteral("XOFFSET"), QString::number(x));
    return value(QStringLiteral("YOFFSET"), QString::number(y));
}

SkinObject &SkinObject::enableText(bool on)
{
    return value(QStringLiteral("ENABLETEXT"), BooleanToText(on));
}

// CollectObjectBoxes looks for ICONX to decide whether a button has an icon box, so a button
// without this call has none.
SkinObject &SkinObject::icon(const QRect &box)
{
    value(QStringLiteral("ICONX"), QString::number(box.x()));
    value(QStringLiteral("ICONY"), QString::number(box.y()));
    value(QStringLiteral("ICONWIDTH"), QString::number(box.width()));
    return value(QStringLiteral("ICONHEIGHT"), QString::number(box.height()));
}

SkinObject &SkinObject::align(const char *word)
{
    return value(QStringLiteral("ALIGN"), QString::fromLatin1(word));
}

// Calling this on an object from SectionLayout::button replaces the number it was given; the
// section's counter does not move back.
SkinObject &SkinObject::tabIndex(int index)
{
    return value(QStringLiteral("TABINDEX"), QString::number(index));
}

// Size and colour are written each time, the other three only when not null. A null does not
// remove an earlier value: after a call with a style, one without leaves FONTSTYLE as it was.
SkinObject &SkinObject::font(const FontSpec &font)
{
    if (font.face)
        value(QStringLiteral("FONTNAME"), QString::fromLatin1(font.face));
    value(QStringLiteral("FONTSIZE"), QString::number(font.size));
    if (font.style)
        value(QStringLiteral("FONTSTYLE"), QString::fromLatin1(font.style));
    value(QStringLiteral("FONTCOLOR"), QString::fromLatin1(font.color));
    if (font.secondColor)
        value(QStringLiteral("SECONDCOLOR"), QString::fromLatin1(font.secondColor));
    return *this;
}

SkinObject &SkinObject::wordWrap(bool on)
{
    return value(QStringLiteral("WORDWRAP"), BooleanToText(on));
}

// The prefixes must match those CollectObjectBoxes reads back; the map's corner, for instance,
// becomes TURNBYTURNMAPX and TURNBYTURNMAPY.
SkinObject &SkinObject::routeAreas(const QRect &map, const QRect &list)
{
    const std::pair<QString, QRect> areas[] = {{QStringLiteral("TURNBYTURNMAP"), map},
                                               {QStringLiteral("TURNBYTURNLISTVIEW"), list}};
    for (const auto &[prefix, area] : areas) {
        value(prefix + QLatin1Char('X'), QString::number(area.x()));
        value(prefix + QLatin1Char('Y'), QString::number(area.y()));
        value(prefix + QLatin1String("WIDTH"), QString::number(area.width()));
        value(prefix + QLatin1String("HEIGHT"), QString::number(area.height()));
    }
    return *this;
}

// A repeated name overwrites the text in place, so the last call wins and no name occurs twice.
SkinObject &SkinObject::value(const QString &name, const QString &text)
{
    for (Property &property : m_properties) {
        if (property.first == name) {
            property.second = text;
            return *this;
        }
    }
    m_properties.append({name, text});
    return *this;
}

// Setting TABINDEX and then ENABLETEXT still yields ENABLETEXT first. Unlisted names share one
// rank, and the stable sort keeps them in the order they were set.
QVector<SkinObject::Property> SkinObject::properties() const
{
    QVector<Property> ordered = m_properties;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Property &a, const Property &b) { return rankOf(a.first) < rankOf(b.first); });
    return ordered;
}
