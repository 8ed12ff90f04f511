/*
 * Carries an object's values from one element to others by way of the clipboard. copy() stores the
 * element's XML twice, as plain text and under kMimeType; copiedValues() reads only the second
 * form back into a map of names and texts. paste() then writes the part of that map that namesOf()
 * lists for the chosen group. Nothing is kept here between calls.
 */
#include "property_clipboard.h"

#include "document/element_path.h"
#include "document/skin_document.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>
#include <pugixml.hpp>

namespace {

const QString kMimeType = QStringLiteral("application/x-fennick-object");

} // namespace

QStringList PropertyClipboard::namesOf(Group group)
{
    switch (group) {
    case Group::Geometry:
        return {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("WIDTH"), QStringLiteral("HEIGHT")};
    case Group::Font:
        return {QStringLiteral("FONTNAME"), QStringLiteral("FONTSIZE"), QStringLiteral("FONTSTYLE"),
                QStringLiteral("FONTCOLOR"), QStringLiteral("SECONDCOLOR")};
    case Group::CaptionSwitches:
        return {QStringLiteral("ENABLETEXT"), QStringLiteral("ALIGN"), QStringLiteral("XOFFSET"),
                QStringLiteral("YOFFSET")};
    }
    return {};
}

void PropertyClipboard::copy(const QWidget *object, const SkinDocument &document)
{
    // An object without an element leaves the clipboard as it was.
    const pugi::xml_node element = ExistingElement(document, object->property("XPath").toString());
    if (!element)
        return;
    const QString xml = SerializedXml(element);
    auto *data = new QMimeData;
    data->setText(xml);
    data->setData(kMimeType, xml.toUtf8());
    // The clipboard takes ownership of `data`, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

QMap<QString, QString> PropertyClipboard::copiedValues()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Plain text from another program lacks this type and is refused, even when it is XML.
    if (!data || !data->hasFormat(kMimeType))
        return {};
    const QByteArray xml = data->data(kMimeType);
    pugi::xml_document parsed;
    if (!parsed.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default, pugi::encoding_utf8))
        return {};
    QMap<QString, QString> values;
    for (pugi::xml_node child : parsed.document_element().children()) {
        // An empty element is kept as a value of its own, so pasting it overwrites the target's
        // text. Of two children with one name the later wins.
        if (IsTextElement(child) || !child.first_child())
            values.insert(QString::fromUtf8(child.name()), ElementText(child));
    }
    return values;
}

int PropertyClipboard::paste(Group group, const QMap<QString, QString> &values, const QList<QWidget *> &objects,
                             SkinDocument &document)
{
    int written = 0;
    for (QWidget *object : objects) {
        const pugi::xml_node element = FindElement(document, object->property("XPath").toString());
        if (!element)
            continue;
        for (const QString &name : namesOf(group)) {
            // A value the copied element lacked leaves the target's own alone.
            if (!values.contains(name))
                continue;
            WriteChildText(document, element, name, values.value(name));
            // Counts writes, not changes: four geometry values onto two objects make 8, even if
            // they were equal before.
            ++written;
        }
    }
    return written;
}
