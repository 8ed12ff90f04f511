/*
 * Turns one section of the skin document into a flat list of rectangles, each with a kind and a
 * name. CollectObjectBoxes takes the logos first, then the menu strip, then the listed objects,
 * and picks each object's kind from substrings of its path, so the order of those tests matters.
 * The order of the list matters too: the strip comes before its buttons, and a named box before
 * the unnamed parts that belong to it.
 */
#include "object_boxes.h"

#include "document/element_path.h"
#include "document/screen_catalogue.h"
#include "document/skin_document.h"
#include "document/value_format.h"
#include "preview/mixer_slider_count.h"
#include "preview/screen_variant_filter.h"

namespace {

int childInteger(pugi::xml_node element, const char *name)
{
    return ParseInteger(ElementText(element.child(name)));
}

// The prefix goes in front of all four child names: with ICON it reads ICONX, ICONY, ICONWIDTH and
// ICONHEIGHT.
QRect boxOf(pugi::xml_node element, const QString &prefix = {})
{
    const auto value = [&](const char *name) {
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid during the call.
        return childInteger(element, (prefix + QLatin1String(name)).toUtf8().constData());
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

QString lastPiece(const QString &path)
{
    return SplitPath(QLatin1Char('_'), path).last();
}

// The sliders (or captions) of a mixer row: the prototype and its copies,
// MIXERSPACE apart.
void addMixerRow(QVector<ObjectBox> &boxes, BoxKind kind, const QString &name, const QRect &prototype,
                 pugi::xml_node section, const QString &sectionPath)
{
    const int space = childInteger(section, "MIXERSPACE");
    const int count = MixerSliderCount(sectionPath);
    // Copy k is shifted right by k times the space: with X at 10 and a space of 60, three sliders
    // start at 10, 70 and 130. A count of zero adds nothing.
    for (int k = 0; k < count; ++k)
        boxes.append({kind, k == 0 ? name : QString(), prototype.translated(k * space, 0)});
}

} // namespace

QVector<ObjectBox> CollectObjectBoxes(const SkinDocument &document, const ScreenCatalogue &catalogue,
                                      const QString &sectionPath, const QString &screenKey)
{
    const pugi::xml_node section = ExistingElement(document, sectionPath);
    const auto hidden = [&](const QString &text) { return !screenKey.isEmpty() && HiddenOnScreen(text, screenKey); };
    QVector<ObjectBox> boxes;

    for (const QString &logoPath : catalogue.logoPaths()) {
        // The added underscore keeps out sections whose path merely starts with the same
        // characters, such as one ending in 10 when this one ends in 1.
        if (!logoPath.startsWith(sectionPath + QLatin1Char('_')))
            continue;
        const pugi::xml_node logo = section.child(lastPiece(logoPath).toUtf8().constData());
        if (logo.child("X"))
            boxes.append({BoxKind::Logo, lastPiece(logoPath), boxOf(logo)});
    }

    const pugi::xml_node menu = section.child("MENU");
    // Without an X child the rectangle stays null. It is then not valid, and neither the strip nor
    // its buttons are listed.
    const QRect strip = menu.child("X") ? boxOf(menu) : QRect();
    if (strip.isValid())
        boxes.append({BoxKind::MenuStrip, QStringLiteral("MENU"), strip});

    for (const QString &entry : ListScreenObjects(document, sectionPath)) {
        const pugi::xml_node element = ExistingElement(document, entry);
        if (!element.child("X"))
            continue; // a group, not an object
        const QString name = lastPiece(entry);
        const bool isMixer = entry.contains(QLatin1String("MIXER"));
        // Tested before BUTTONS, because a path with MENU_BUTTONS in it would match that too and
        // come out as a plain button, without the shift by the strip's corner.
        if (entry.contains(QLatin1String("MAIN_MENU"))) {
            if (strip.isValid())
                boxes.append({BoxKind::MenuButton, name, boxOf(element).translated(strip.topLeft())});
        } else if (isMixer && entry.contains(QLatin1String("SLIDERS"))) {
            addMixerRow(boxes, BoxKind::Slider, name, boxOf(element), section, sectionPath);
        } else if (isMixer && entry.contains(QLatin1String("LABELS"))) {
            // Has to precede the plain LABELS test, which would list the caption once instead of
            // once per slider.
            addMixerRow(boxes, BoxKind::MixerLabel, name, boxOf(element), section, sectionPath);
        } else if (entry.contains(QLatin1String("PICTUREBOXES"))) {
            boxes.append({BoxKind::Picture, name, boxOf(element)});
        } else if (entry.contains(QLatin1String("BUTTONS"))) {
            // Buttons are filtered by their serialized XML, labels further down by their path
            // alone.
            if (hidden(SerializedXml(element)))
                continue;
            // A SECONDARY element contributes no button box, just its two areas, each read through
            // its own prefix.
            if (entry.contains(QLatin1String("SECONDARY"))) {
                for (const QString &area : {QStringLiteral("TURNBYTURNMAP"), QStringLiteral("TURNBYTURNLISTVIEW")})
                    boxes.append({BoxKind::RouteArea, area, boxOf(element, area)});
                continue;
            }
            boxes.append({BoxKind::Button, name, boxOf(element)});
            if (element.child("ICONX"))
                boxes.append({BoxKind::Icon, QString(), boxOf(element, QStringLiteral("ICON"))});
        } else if (entry.contains(QLatin1String("LABELS"))) {
            if (!hidden(entry))
                boxes.append({BoxKind::Label, name, boxOf(element)});
        }
    }
    return boxes;
}
