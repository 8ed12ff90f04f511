/*
 * Turns recorded document changes into commands on a QUndoStack. The first change in an event
 * queues closeStep, which takes the gathered step and pushes it; undo and redo then run the step
 * and announce its path.
 */
#include "edit_history.h"

#include "document/skin_document.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QUndoCommand>

namespace {

// Steps closer together than this merge when they move the same object.
constexpr qint64 kMergePauseMs = 1000;

class DocumentCommand : public QUndoCommand
{
public:
    DocumentCommand(std::unique_ptr<DocumentStep> step, EditHistory &history)
        : QUndoCommand(step->text())
        , m_step(std::move(step))
        , m_history(history)
    {
        m_sinceLast.start();
    }

    // The step is already done when it is pushed.
    void redo() override
    {
        // QUndoStack::push calls redo at once, so the first call only sets the flag; running the
        // step there would apply it twice.
        if (std::exchange(m_pushed, true))
            apply(&DocumentStep::redo);
    }
    void undo() override { apply(&DocumentStep::undo); }

    // Equal ids let the stack offer a new command to mergeWith, and make the cast there valid.
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const DocumentCommand *>(other);
        if (m_sinceLast.elapsed() > kMergePauseMs || !m_step->canAbsorb(*next->m_step))
            return false;
        m_step->absorb(*next->m_step);
        // The pause counts from the last merged step: steps at 0, 800 and 1600 ms can all become
        // one.
        m_sinceLast.restart();
        return true;
    }

private:
    void apply(void (DocumentStep::*change)())
    {
        ((*m_step).*change)();
        emit m_history.stepApplied(m_step->path());
    }

    std::unique_ptr<DocumentStep> m_step;
    EditHistory &m_history;
    QElapsedTimer m_sinceLast;
    bool m_pushed = false;
};

} // namespace

EditHistory::EditHistory(SkinDocument &document, QObject *parent)
    : QObject(parent)
    , m_document(document)
{
    m_document.setRecording(true);
    m_document.setChangeListener([this] {
        if (std::exchange(m_closeScheduled, true))
            return;
        QTimer::singleShot(0, this, &EditHistory::closeStep);
    });
}

void EditHistory::clear()
{
    m_stack.clear();
    m_document.setRecording(true);
}

void EditHistory::closeStep()
{
    // Cleared so that the next change queues a call again.
    m_closeScheduled = false;
    if (std::unique_ptr<DocumentStep> step = m_document.takeStep()) {
        m_stack.push(new DocumentCommand(std::move(step), *this));
        emit stepRecorded();
    }
}
