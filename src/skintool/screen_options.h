#pragma once

#include "document/screen_catalogue.h"
#include "editor/tool_window_link.h"

#include <QCommandLineOption>

class QCommandLineParser;
class HeadlessEditor;

// The options of the commands that show screens (list, render).
namespace ScreenOptions {

extern const QCommandLineOption screen;   // --screen KEY
extern const QCommandLineOption clock;    // --clock YYYY-MM-DDTHH:MM
extern const QCommandLineOption imageSet; // --set off|down
extern const QCommandLineOption menu;     // --menu
extern const QCommandLineOption icons;    // --icons

// The object filters: the editor's defaults, with "Menu" and "Icons" checked
// when asked for.
ObjectFilters filters(const QCommandLineParser &parser);

// Applies --clock and, where the command has it and it was given, --set. False, with `error` set, when a
// value is malformed.
bool apply(const QCommandLineParser &parser, HeadlessEditor &editor, QString *error);

// The image set --set asks for, left as it is when the option was not given.
// False, with `error` set, for a word other than off and down.
bool chosenImageSet(const QCommandLineParser &parser, ImageSet *set, QString *error);

// The entry --screen names; nullptr, with `error` set, when it names none.
const CatalogueEntry *chosenEntry(const QCommandLineParser &parser, HeadlessEditor &editor, QString *error);

} // namespace ScreenOptions
