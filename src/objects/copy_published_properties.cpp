/*
 * Copies property values between two objects through Qt's meta-object system. The source's
 * properties, inherited ones included, are collected and sorted, then filtered by readability,
 * name and kind before the destination is searched for a counterpart. Whatever fails a check is
 * skipped silently, so the two objects may be of different classes. Each value is written through
 * the destination's property, so a setter runs with its side effects, and the sort fixes the order
 * in which setters run.
 */
#include "copy_published_properties.h"

#include "document/skin_document.h"
#include "document/value_format.h"
#include "objects/mouse_handlers.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QMetaProperty>
#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QSizePolicy>
#include <algorithm>

namespace {

// Value kinds that are copied: numbers, characters, booleans, texts, and the
// settings that stand for object-valued ones (fonts, pictures, colours,
// geometry), shared references and the mouse handlers. 64-bit integers,
// variants, lists, locales and the like are not.
bool isCopiedKind(const QMetaProperty &property)
{
    // Every enumeration is a type of its own, so a fixed list of types could not cover them.
    if (property.isEnumType())
        return true;
    const QMetaType type = property.metaType();
    // Just the pointer is copied: afterwards both objects refer to the same QObject.
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return true;
    static const QList<QMetaType> copied{
        QMetaType::fromType<bool>(),        QMetaType::fromType<int>(),
        QMetaType::fromType<uint>(),        QMetaType::fromType<short>(),
        QMetaType::fromType<ushort>(),      QMetaType::fromType<char>(),
        QMetaType::fromType<signed char>(), QMetaType::fromType<uchar>(),
        QMetaType::fromType<QChar>(),       QMetaType::fromType<double>(),
        QMetaType::fromType<float>(),       QMetaType::fromType<QString>(),
        QMetaType::fromType<QColor>(),      QMetaType::fromType<QFont>(),
        QMetaType::fromType<QPixmap>(),     QMetaType::fromType<QImage>(),
        QMetaType::fromType<QIcon>(),       QMetaType::fromType<QCursor>(),
        QMetaType::fromType<QPalette>(),    QMetaType::fromType<QSizePolicy>(),
        QMetaType::fromType<QRect>(),       QMetaType::fromType<QPoint>(),
        QMetaType::fromType<QSize>(),       QMetaType::fromType<TextAlignment>(),
        QMetaType::fromType<FontStyles>(),  QMetaType::fromType<SkinDocument *>(),
        QMetaType::fromType<MouseButtonHandler>(), QMetaType::fromType<MouseMoveHandler>(),
    };
    return copied.contains(type);
}

bool isName(const QMetaProperty &property)
{
    // QObject itself publishes objectName, so without this check the destination would take over
    // the source's name.
    const QLatin1String name(property.name());
    return name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("objectName"), Qt::CaseInsensitive) == 0;
}

} // namespace

void CopyPublishedProperties(const QObject *source, QObject *destination)
{
    const QMetaObject *from = source->metaObject();
    const QMetaObject *to = destination->metaObject();

    QList<QMetaProperty> properties;
    for (int i = 0; i < from->propertyCount(); ++i)
        properties.append(from->property(i));
    // Being stable, the sort keeps names that differ only in case in meta-object order, where base
    // class properties come first.
    std::stable_sort(properties.begin(), properties.end(), [](const QMetaProperty &a, const QMetaProperty &b) {
        return QLatin1String(a.name()).compare(QLatin1String(b.name()), Qt::CaseInsensitive) < 0;
    });

    for (const QMetaProperty &property : std::as_const(properties)) {
        if (!property.isReadable() || isName(property) || !isCopiedKind(property))
            continue;
        // Unlike the sort, this lookup is case-sensitive: `Text` finds no property called `text`.
        const int index = to->indexOfProperty(property.name());
        if (index < 0)
            continue;
        const QMetaProperty target = to->property(index);
        // The types must be identical, as no conversion is wanted: an int property does not fill a
        // double one.
        if (!target.isWritable() || target.metaType() != property.metaType())
            continue;
        target.write(destination, property.read(source));
    }
}
