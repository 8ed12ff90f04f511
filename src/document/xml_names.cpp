/*
 * Tests element names against the characters XML allows, with a narrower check on top that also
 * bars underscores and lower-case ASCII letters.
 */
#include "xml_names.h"

#include <QList>

namespace {

// The NameStartChar and NameChar productions of XML 1.0, fifth edition.
bool isNameStartChar(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || (c >= 0xC0 && c <= 0xD6)
           || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
           || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F)
           || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
           || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(char32_t c)
{
    return isNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7
           || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

} // namespace

bool IsLegalElementName(const QString &name)
{
    // The ranges reach past 0xFFFF, so whole code points are needed: as two QChars, U+10000 would
    // be a pair of surrogates, outside every range.
    const QList<uint> characters = name.toUcs4();
    if (characters.isEmpty() || !isNameStartChar(characters.first()))
        return false;
    for (uint c : characters)
        if (!isNameChar(c))
            return false;
    return true;
}

bool IsAddressableName(const QString &name)
{
    // Only ASCII lower case is barred: "Font" is refused, while "é" passes. An empty name gets
    // through this loop and is refused by IsLegalElementName.
    for (QChar c : name)
        if (c == QLatin1Char('_') || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return false;
    return IsLegalElementName(name);
}
