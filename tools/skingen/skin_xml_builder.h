#pragma once

#include <QString>

class SampleLayout;
class SkinDocument;

// Turns the sample layout into a skin document: a root element with every
// section of the catalogue, in catalogue order, each with its WIDTH and
// HEIGHT, its MIXERSPACE where it has one, and its objects.
class SkinXmlBuilder
{
public:
    // Replaces the content of `document`. Fails, naming the section, when the
    // catalogue has a section the layout does not fill.
    static bool build(const SampleLayout &layout, SkinDocument &document, QString *error);
};
