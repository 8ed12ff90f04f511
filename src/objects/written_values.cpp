/*
 * Turns a box into named texts and keeps, for each name, the text last read or written. remember
 * only sets this baseline, while writeChanged stores the texts that differ from it and moves it
 * along. Both look a name up before appending it, so each name is held once.
 */
#include "written_values.h"

#include "document/element_path.h"

ElementValues GeometryValues(const QRect &box)
{
    return {{QStringLiteral("X"), QString::number(box.x())},
            {QStringLiteral("Y"), QString::number(box.y())},
            {QStringLiteral("WIDTH"), QString::number(box.width())},
            {QStringLiteral("HEIGHT"), QString::number(box.height())}};
}

void WrittenValues::remember(const ElementValues &values)
{
    for (const auto &[name, text] : values) {
        if (QString *known = find(name))
            *known = text;
        else
            m_values.emplace_back(name, text);
    }
}

void WrittenValues::writeChanged(SkinDocument &document, pugi::xml_node element, const ElementValues &values)
{
    for (const auto &[name, text] : values) {
        QString *known = find(name);
        if (known && *known == text)
            continue;
        // Stored before the baseline moves, so a write that throws is tried again the next time.
        WriteChildText(document, element, name, text);
        if (known)
            *known = text;
        else
            m_values.emplace_back(name, text);
    }
}

// The pointer leads into m_values and an append may invalidate it, so callers append only when it
// is null.
QString *WrittenValues::find(const QString &name)
{
    for (auto &[known, text] : m_values)
        if (known == name)
            return &text;
    return nullptr;
}
