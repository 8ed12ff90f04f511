#pragma once

#include <QString>
#include <pugixml.hpp>

class SkinDocument;

// The three edits every change to a skin is made of: set an element's text,
// append an element, replace an element. Each takes the document the element
// belongs to and records the change in its journal (for undo, and so that a
// save writes the element afresh), and keeps the file's layout: an added
// element takes the indentation of its siblings. They refuse, with a
// SkinError and before changing anything, what would make a file that does
// not open again.

// Throws SkinError for a text with control characters other than tab, CR and
// LF: XML 1.0 cannot hold them, so no skin file can.
void RequireXmlText(const QString &text);

// Sets the text of an element, replacing whatever it held. Setting the text
// it already has changes nothing. Throws SkinError for a text with control
// characters, which XML cannot hold.
void SetElementText(SkinDocument &document, pugi::xml_node element, const QString &text);

// Appends a new element after the last element child of `parent`, indented
// like its siblings. Throws SkinError when `name` is not a legal element name,
// the document's encoding cannot hold it, or it would nest too deep.
pugi::xml_node AppendElement(SkinDocument &document, pugi::xml_node parent, const QString &name);

// Throws SkinError when `levels` more levels below `parent` would nest the
// document deeper than a load accepts, so that every skin the editor writes
// opens again; `what` names what was to be added.
void RequireNestingRoom(pugi::xml_node parent, int levels, const QString &what);

// Puts a copy of `replacement` (from any DOM) in place of `old`, indented in
// the style of the document; returns the copy. Throws SkinError when the copy
// would nest too deep.
pugi::xml_node ReplaceElement(SkinDocument &document, pugi::xml_node old, pugi::xml_node replacement);
