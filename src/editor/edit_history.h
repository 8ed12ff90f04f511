#pragma once

#include <QObject>
#include <QUndoStack>

class SkinDocument;

// Undo and redo of the working copy. Every change the document makes while
// one event is handled (a mouse release, a key press, an Apply, a menu
// command) becomes one step on the stack; a run of nudges of one object
// within a short pause merges into one step.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    explicit EditHistory(SkinDocument &document, QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }
    // Forgets every step: the document holds another skin now.
    void clear();
    // Makes the changes so far one step now instead of when the current
    // event is over.
    void closeStep();

signals:
    // A step was undone or redone; `path` is the element path it changed.
    void stepApplied(const QString &path);
    // A step was added to the stack.
    void stepRecorded();

private:
    SkinDocument &m_document;
    QUndoStack m_stack;
    bool m_closeScheduled = false;
};
