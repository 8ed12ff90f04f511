#pragma once

#include <QString>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

class SkinDocument;

// One change the document made: a text node's value set, or a run of
// sibling nodes put into or taken out of an element. Nodes taken out wait
// in a holder outside the skin, so undoing puts the very same nodes back.
struct DocumentEdit
{
    enum class Kind { Value, Inserted, Removed };
    Kind kind = Kind::Value;
    pugi::xml_node node;     // Value: the text node; otherwise the parent element
    std::string before;      // Value only
    std::string after;       // Value only
    pugi::xml_node previous; // the sibling the run follows; null when it comes first
    pugi::xml_node holder;   // where the run waits while it is out of the document
    int count = 0;           // the length of the run
};

// The changes of one user gesture, which undo and redo as a whole.
class DocumentStep
{
public:
    DocumentStep(SkinDocument &document, std::vector<DocumentEdit> edits);
    ~DocumentStep();
    DocumentStep(const DocumentStep &) = delete;
    DocumentStep &operator=(const DocumentStep &) = delete;

    void undo();
    void redo();

    // What the step did, in the user's words: "Move BUTTON1",
    // "Set FONTCOLOR on 12 elements", "Replace MAIN".
    QString text() const { return m_text; }
    // The element path of the first element the step changed, so the editor
    // can show the screen the change was made on.
    QString path() const { return m_path; }

    // True when this step and `next` only set values, in the same objects
    // and to the same effect ("Move BUTTON1"), so that both can be one step:
    // a run of arrow-key nudges, or keystrokes into one field.
    bool canAbsorb(const DocumentStep &next) const;
    void absorb(DocumentStep &next);

private:
    bool valuesOnly() const;
    std::vector<const void *> changedObjects() const;

    SkinDocument &m_document;
    std::weak_ptr<const void> m_content; // expired once the document or its content is gone
    std::vector<DocumentEdit> m_edits;
    QString m_text;
    QString m_path;
};
