#include "object_accessibility.h"

#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_shape.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class ObjectAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto *caption = qobject_cast<const TCSLabel *>(object()))
                return caption->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessible::Role roleOf(const QWidget *object)
{
    if (qobject_cast<const TCSButton *>(object))
        return QAccessible::Button;
    if (qobject_cast<const TCSLabel *>(object) || qobject_cast<const TCSLabel2 *>(object))
        return QAccessible::StaticText;
    if (qobject_cast<const TCSIcon *>(object))
        return QAccessible::Graphic;
    if (qobject_cast<const TCSShape *>(object))
        return QAccessible::Border;
    // Panels, the menu strip and the mixer rows hold other objects.
    return QAccessible::Grouping;
}

// Qt asks with each class name of the object's chain in turn, most derived
// first: every object is answered at its own class or the first of ours.
QAccessibleInterface *objectAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !className.startsWith(QLatin1String("TCS")))
        return nullptr;
    return new ObjectAccessible(widget, roleOf(widget));
}

} // namespace

void EnsureObjectAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(objectAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
