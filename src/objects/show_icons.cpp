/*
 * Switches icon visibility across the work area's objects without touching their elements.
 */
#include "show_icons.h"

#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/work_area.h"

void ShowIcons(TWorkArea *workArea, bool on)
{
    for (QWidget *object : workArea->objects()) {
        // The exact class name is compared, so a subclass matches neither branch, and each
        // static_cast relies on that match.
        const QLatin1String kind(object->metaObject()->className());
        if (kind == QLatin1String("TCSButton"))
            static_cast<TCSButton *>(object)->setIconEnable(on);
        else if (kind == QLatin1String("TCSIcon") && static_cast<TCSIcon *>(object)->IsIcon)
            object->setVisible(on);
    }
}
