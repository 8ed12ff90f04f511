#pragma once

#include <QRect>
#include <QString>
#include <QVector>

class ScreenCatalogue;
class SkinDocument;

enum class BoxKind { Logo, Button, Icon, RouteArea, Label, Picture, Slider, MixerLabel, MenuStrip, MenuButton };

// Where one object (or one part of it: a button's icon, a route-guidance
// area, one slider of a mixer row) sits on its screen, in image pixels.
struct ObjectBox
{
    BoxKind kind;
    QString name;   // the element name; empty for the repeated sliders of a row
    QRect rect;
};

// The boxes of a section's objects as its document places them. With a screen
// key, objects that do not belong to that screen variant are left out; with
// an empty key every object is listed. Mixer rows come out as many times as
// the screen has sliders; menu buttons in screen pixels. Reads the document
// without adding anything to it.
QVector<ObjectBox> CollectObjectBoxes(const SkinDocument &document, const ScreenCatalogue &catalogue,
                                      const QString &sectionPath, const QString &screenKey);
