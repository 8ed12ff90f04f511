#include "property_key_filter.h"

#include <QKeyEvent>

PropertyKeyVerdict FilterPropertyKey(const QKeyEvent &event, const QString &text, int caret)
{
    if (event.key() == Qt::Key_Backspace)
        return PropertyKeyVerdict::Pass;
    // Shortcuts such as copy and paste are control characters: refused.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return event.key() >= Qt::Key_Shift && event.key() <= Qt::Key_ScrollLock ? PropertyKeyVerdict::Pass
                                                                                 : PropertyKeyVerdict::Reject;
    // Enter, Tab and Escape type a control character; arrows, Delete and the
    // modifiers type nothing and keep their editing meaning.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return PropertyKeyVerdict::Reject;
    case Qt::Key_Delete:
        return PropertyKeyVerdict::Pass;
    default:
        break;
    }
    const QString typed = event.text();
    if (typed.isEmpty())
        return PropertyKeyVerdict::Pass;
    if (typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9'))
        return PropertyKeyVerdict::Pass;
    if (typed == QLatin1String("-"))
        return !text.contains(QLatin1Char('-')) && caret == 0 ? PropertyKeyVerdict::Pass : PropertyKeyVerdict::Drop;
    return PropertyKeyVerdict::Reject;
}
