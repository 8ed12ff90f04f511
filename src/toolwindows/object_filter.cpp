/*
 * Applies a click on one filter box in two passes over the work area's objects. filterKind first
 * carries out the clicked mode on objects of the matching kind, then enablePass derives the
 * enabled state of buttons and labels from all the boxes together. The menu strip's buttons are
 * gathered into a list of their own and sent through the same two functions.
 */
#include "object_filter.h"

#include "exact_class.h"
#include "objects/tcs_button.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"
#include "objects/work_area.h"

namespace {

// The match is a case-sensitive substring, so "Button1" also excludes "Button12". The empty test
// is needed because any name contains the empty string.
bool excluded(const QWidget *object, const QString &exclusion)
{
    return !exclusion.isEmpty() && object->objectName().contains(exclusion);
}

QList<QWidget *> menuButtons(TCSMenu *menuStrip)
{
    QList<QWidget *> buttons;
    if (menuStrip)
        for (TCSButton *button : menuStrip->buttons())
            buttons << button;
    return buttons;
}

void filterKind(const QList<QWidget *> &objects, const QString &mode, bool state, const QString &exclusion)
{
    for (QWidget *object : objects) {
        if (excluded(object, exclusion))
            continue;
        if (TCSButton *button = ExactlyA<TCSButton>(object)) {
            if (mode == QLatin1String("CheckButtons"))
                button->setShapeVisible(state);
            else if (mode == QLatin1String("CheckButtonFont"))
                button->setTextEnable(state);
        } else if (TCSLabel2 *label = ExactlyA<TCSLabel2>(object)) {
            if (mode == QLatin1String("CheckLabels"))
                label->setShapeVisible(state);
            else if (mode == QLatin1String("CheckLabelFont"))
                label->setTextEnable(state);
        } else if (TCSMenu *menu = ExactlyA<TCSMenu>(object)) {
            if (mode == QLatin1String("CheckMenu"))
                menu->setEnabled(state);
        }
    }
}

// Runs whatever the mode. With buttons clear and buttonFonts ticked, a button is enabled even if
// state is false; with both clear it takes state, even when the box clicked was one for labels.
void enablePass(const QList<QWidget *> &objects, const ObjectFilters &boxes, bool state, const QString &exclusion)
{
    for (QWidget *object : objects) {
        if (excluded(object, exclusion))
            continue;
        if (ExactlyA<TCSButton>(object))
            object->setEnabled(boxes.buttons || boxes.buttonFonts ? true : state);
        else if (ExactlyA<TCSLabel2>(object))
            object->setEnabled(boxes.labels || boxes.labelFonts ? true : state);
    }
}

} // namespace

void ApplyObjectFilter(TWorkArea *workArea, TCSMenu *menuStrip, const ObjectFilters &boxes, bool state,
                       const QString &mode, const QString &exclusion)
{
    if (!workArea)
        return;
    const QList<QWidget *> objects = workArea->objects();
    // An empty work area ends the call here, so the strip's buttons keep their state too.
    if (objects.isEmpty())
        return;
    const QList<QWidget *> strip = menuButtons(menuStrip);

    filterKind(objects, mode, state, exclusion);
    if (mode == QLatin1String("CheckButtons") || mode == QLatin1String("CheckButtonFont"))
        filterKind(strip, mode, state, exclusion);
    // The menu strip is hidden or shown even when its name is excluded.
    if (mode == QLatin1String("CheckMenu"))
        for (QWidget *object : objects)
            if (ExactlyA<TCSMenu>(object))
                object->setVisible(state);

    enablePass(objects, boxes, state, exclusion);
    enablePass(strip, boxes, state, exclusion);
}
