#pragma once

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

class SkinDocument;

// Element paths name an element below the root as upper-case element names
// joined by "_", such as "SCREENS_MAIN_BUTTONS_BUTTON1".

// Splits `text` at every `separator`, upper-casing the letters a to z of each
// piece. Empty pieces are kept: "A__B_" gives A, "", B, "".
QStringList SplitPath(QChar separator, const QString &text);

// Walks the path from the document element, appending any missing element on
// the way, and returns the element reached. Throws SkinError when the document
// is empty or a piece of the path is empty.
pugi::xml_node FindElement(SkinDocument &document, const QString &path);

// FindElement for an object that has found its element before: `known` is
// taken when it still sits under the ancestors the path names, which costs a
// walk up instead of a search of each level's siblings (a whole section per
// object when a thousand objects are written in one step). `known` is null,
// an element of the document's current content, or one a recorded edit took
// out (which waits for its undo); never one freed since.
pugi::xml_node FindElementAgain(SkinDocument &document, pugi::xml_node known, const QString &path);

// The element the path names, or a null node when the document does not
// have it; creates nothing. Throws SkinError as FindElement does for a path
// with an empty or illegal piece.
pugi::xml_node ExistingElement(const SkinDocument &document, const QString &path);

// The element's serialised XML, as the presence test and the screen-variant
// filter read it.
QString SerializedXml(pugi::xml_node node);

// True when the element's serialised XML contains `name` (case-sensitive).
bool MentionsName(pugi::xml_node element, const QString &name);

// Text of blanks only, which lays the file out between elements.
bool IsBlankText(pugi::xml_node node);

// An element whose only child is a text node.
bool IsTextElement(pugi::xml_node node);

// The text of a text element; empty for anything else.
QString ElementText(pugi::xml_node node);

// Sets the text of the first child called `name`, appending the child after
// the existing ones when it is missing.
void WriteChildText(SkinDocument &document, pugi::xml_node element, const QString &name, const QString &text);

// The objects of a screen or dialog section, in document order; entries that
// contain any of the exclusion strings are dropped.
QStringList ListScreenObjects(const SkinDocument &document, const QString &sectionPath,
                              const QStringList &exclusions = {});

// Every structural element below a section, its direct children included.
QStringList ListSectionElements(const SkinDocument &document, const QString &sectionPath,
                                const QStringList &exclusions = {});

// Sets every non-empty text element called `name` below `start` to `value`,
// converted the way the global font and colour editor expects. Returns the
// number of elements changed.
int SetAllElementsText(SkinDocument &document, pugi::xml_node start, const QString &value, const QString &name);
