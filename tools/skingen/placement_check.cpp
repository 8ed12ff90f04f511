/*
 * Compares the boxes that CollectObjectBoxes lists for a section with the screen, and menu buttons
 * with their strip as well, and words one message per failing box. The screen key is left empty,
 * so objects of every screen variant are checked.
 */
#include "placement_check.h"

#include "object_boxes.h"

namespace {

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

QStringList MisplacedObjects(const SkinDocument &document, const ScreenCatalogue &catalogue,
                             const QString &sectionPath, const QSize &screen)
{
    QStringList problems;
    const QRect bounds(QPoint(0, 0), screen);
    // Null until the strip's box arrives, which the list places ahead of the menu buttons.
    QRect strip;
    QString owner; // the last named box, for the parts that carry no name
    for (const ObjectBox &box : CollectObjectBoxes(document, catalogue, sectionPath, QString())) {
        if (!box.name.isEmpty())
            owner = box.name;
        if (box.kind == BoxKind::MenuStrip)
            strip = box.rect;
        // An empty box counts as misplaced wherever it lies. Touching the edge is fine: at X 700
        // on a screen 800 wide, a width of 100 passes and 101 fails.
        const bool outsideScreen = box.rect.isEmpty() || !bounds.contains(box.rect);
        const bool outsideStrip = box.kind == BoxKind::MenuButton && !strip.contains(box.rect);
        if (outsideScreen || outsideStrip)
            problems << QStringLiteral("%1: %2 at %3 lies outside its %4 (%5)")
                            .arg(sectionPath, owner, describe(box.rect),
                                 outsideStrip ? QStringLiteral("menu strip") : QStringLiteral("screen"),
                                 describe(outsideStrip ? strip : bounds));
    }
    return problems;
}
