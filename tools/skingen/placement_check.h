#pragma once

#include <QSize>
#include <QStringList>

class ScreenCatalogue;
class SkinDocument;

// Messages for every object of the section that does not lie wholly inside a
// screen of `screen` size (and every menu button outside its strip), each
// naming the section, the object and its box. Empty when all is in place.
QStringList MisplacedObjects(const SkinDocument &document, const ScreenCatalogue &catalogue,
                             const QString &sectionPath, const QSize &screen);
