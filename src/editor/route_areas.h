#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <pugixml.hpp>

class SkinDocument;

// The two route-guidance areas a button element of the secondary route
// screen describes: the map and the turn list, each by four integer
// elements of its own.
struct RouteArea
{
    const char *hint;                  // the area object's Hint
    std::array<const char *, 4> names; // x, y, width, height
};

// The map, then the turn list.
const std::array<RouteArea, 2> &RouteAreas();

// The area an object with this hint stands for: the turn list for its own
// hint, the map for any other.
const RouteArea &RouteAreaOf(const QString &hint);

// The element holds route geometry itself; a group that holds it only
// through its children does not.
bool HoldsRouteGeometry(pugi::xml_node element);

// The area's bounds; an absent or empty value reads 0, a malformed one
// throws SkinError. Nothing is created.
QRect ReadRouteBox(pugi::xml_node element, const RouteArea &area);
void WriteRouteBox(SkinDocument &document, pugi::xml_node element, const RouteArea &area, const QRect &box);
