#pragma once

#include "editor/offscreen_editor.h"
#include "skintool/skin_input.h"

// fennick-skin's editor: the offscreen editor over the skin a command names,
// read straight into its working copy, the one document the command uses.
class HeadlessEditor : public OffscreenEditor
{
public:
    using OffscreenEditor::OffscreenEditor;

    // Reads the skin a command names (see SkinInput) into the working copy.
    // On failure `error` names the file and the problem.
    bool open(const QString &argument, QString *error);
    const SkinInput &skin() const { return m_skin; }

private:
    SkinInput m_skin{session().TempXML};
};
