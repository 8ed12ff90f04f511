/*
 * Converts positions between a widget and the work area it lies on, with AreaOf choosing the
 * reference widget for both directions.
 */
#include "pointer_input.h"

#include "objects/work_area.h"

const QWidget *AreaOf(const QWidget *widget)
{
    // Starts at the widget itself, so a work area is its own area.
    for (const QWidget *ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<const TWorkArea *>(ancestor))
            return ancestor;
    }
    return widget->window();
}

QPoint FromArea(const QWidget *widget, QPoint area)
{
    const QWidget *workArea = AreaOf(widget);
    return widget == workArea ? area : widget->mapFrom(workArea, area);
}

QPoint ToArea(const QWidget *widget, QPoint local)
{
    const QWidget *workArea = AreaOf(widget);
    return widget == workArea ? local : widget->mapTo(workArea, local);
}
