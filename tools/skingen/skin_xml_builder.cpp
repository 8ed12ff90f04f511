/*
 * Fills the document by walking the catalogue, screens before dialogs, and looking up each path in
 * the layout. The catalogue thus decides which sections are written and in what order, while
 * writeSection takes their content from the layout.
 */
#include "skin_xml_builder.h"

#include "sample_layout.h"

#include "document/element_path.h"
#include "document/screen_catalogue.h"
#include "document/skin_document.h"

namespace {

void writeSection(SkinDocument &document, const SectionLayout &section)
{
    const pugi::xml_node element = FindElement(document, section.path());
    WriteChildText(document, element, QStringLiteral("WIDTH"), QString::number(section.storedSize().width()));
    WriteChildText(document, element, QStringLiteral("HEIGHT"), QString::number(section.storedSize().height()));
    // A section without a spacing gets no MIXERSPACE element at all, rather than a zero.
    if (section.mixerSpace())
        WriteChildText(document, element, QStringLiteral("MIXERSPACE"), QString::number(*section.mixerSpace()));
    for (const SkinObject &object : section.objects()) {
        // The object's path is relative, so BUTTONS_BUTTON1 is appended to the section's path
        // after an underscore.
        const QString path = section.path() + QLatin1Char('_') + object.relativePath();
        const pugi::xml_node objectElement = FindElement(document, path);
        for (const auto &[name, text] : object.properties())
            WriteChildText(document, objectElement, name, text);
    }
}

} // namespace

bool SkinXmlBuilder::build(const SampleLayout &layout, SkinDocument &document, QString *error)
{
    document.clear();
    document.dom().append_child("SKIN");

    QStringList written;
    for (const auto *entries : {&layout.catalogue().screens(), &layout.catalogue().dialogs()}) {
        for (const CatalogueEntry &entry : *entries) {
            // Entries that share a path share one section, which is written when the first of them
            // is reached.
            if (written.contains(entry.path))
                continue;
            const SectionLayout *section = layout.section(entry.path);
            // Sections written before this point remain in the document, so after a failure the
            // caller has to discard it.
            if (!section) {
                if (error)
                    *error = QStringLiteral("The sample has no layout for %1 (%2)").arg(entry.path, entry.key);
                return false;
            }
            writeSection(document, *section);
            written << entry.path;
        }
    }
    return true;
}
