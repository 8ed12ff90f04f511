/*
 * Ties the two route areas to the child elements that hold their bounds, and moves a box between
 * those elements and a QRect. One static table supplies the names for the geometry test, reading
 * and writing. Its order is relied on: RouteAreaOf takes entry 1 as the turn list, and the names
 * must run x, y, width, height.
 */
#include "route_areas.h"

#include "document/element_path.h"
#include "document/value_format.h"

const std::array<RouteArea, 2> &RouteAreas()
{
    static const std::array<RouteArea, 2> areas{{
        {"TURNBYTURNMAP", {"TURNBYTURNMAPX", "TURNBYTURNMAPY", "TURNBYTURNMAPWIDTH", "TURNBYTURNMAPHEIGHT"}},
        {"TURNBYTURNLISTVIEW",
         {"TURNBYTURNLISTVIEWX", "TURNBYTURNLISTVIEWY", "TURNBYTURNLISTVIEWWIDTH", "TURNBYTURNLISTVIEWHEIGHT"}},
    }};
    return areas;
}

const RouteArea &RouteAreaOf(const QString &hint)
{
    const RouteArea &list = RouteAreas()[1];
    return hint == QLatin1String(list.hint) ? list : RouteAreas()[0];
}

bool HoldsRouteGeometry(pugi::xml_node element)
{
    for (const RouteArea &area : RouteAreas())
        for (const char *name : area.names)
            if (element.child(name))
                return true;
    return false;
}

QRect ReadRouteBox(pugi::xml_node element, const RouteArea &area)
{
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const QString text = ElementText(element.child(area.names[i]));
        values[i] = text.isEmpty() ? 0 : ClampCoordinate(ParseInteger(text));
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

void WriteRouteBox(SkinDocument &document, pugi::xml_node element, const RouteArea &area, const QRect &box)
{
    // A value that reads as what the box holds is left as it is written, and
    // one the element lacks is not added for a value of 0.
    const QRect stored = ReadRouteBox(element, area);
    const int values[4] = {box.x(), box.y(), box.width(), box.height()};
    // These are parsed and clamped numbers, so a text outside the range stays as written while the
    // box still holds its clamped value. If only x goes from 10 to 15, one element is written.
    const int before[4] = {stored.x(), stored.y(), stored.width(), stored.height()};
    for (int i = 0; i < 4; ++i)
        if (values[i] != before[i])
            WriteChildText(document, element, QString::fromLatin1(area.names[i]), QString::number(values[i]));
}
