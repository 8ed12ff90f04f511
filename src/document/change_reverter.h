#pragma once

#include "skin_difference.h"

#include <QList>

class SkinDocument;

// Takes rows of a comparison back in a working copy, to what another version
// of the skin holds, through the document's own edits: a value by setting its
// text, an element the other version has last among its siblings by
// appending it, and anything else that changed the elements of a parent
// (added, removed, moved) by putting the other version of that parent in its
// place. Images are not the document's to revert and are left alone.
class ChangeReverter
{
public:
    // `working` is the newer side of the rows, `other` the older.
    ChangeReverter(SkinDocument &working, const SkinDocument &other);

    // The name of the element that reverting `row` puts back whole, or empty
    // when the row's own value or element is enough.
    QString widerElement(const SkinChange &row) const;
    // Reverts the rows, in any order. Throws SkinError when an edit refuses
    // (see SetElementText, AppendElement, ReplaceElement); rows reverted
    // before then stay reverted.
    void revert(const QList<SkinChange> &rows) const;

private:
    // The steps to the element that is put back whole; `row.steps` itself
    // for a value or for an element appended.
    QList<ElementStep> replaced(const SkinChange &row) const;
    bool appendable(const SkinChange &row) const;

    SkinDocument &m_working;
    const SkinDocument &m_other;
};
