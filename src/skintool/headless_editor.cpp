/*
 * Opens the skin and, only on success, records its file and folder in the session state.
 */
#include "headless_editor.h"

bool HeadlessEditor::open(const QString &argument, QString *error)
{
    if (!m_skin.open(argument, error))
        return false;
    session().state.currentSkinFile = m_skin.file();
    session().state.currentSkinFolder = m_skin.folder();
    return true;
}
