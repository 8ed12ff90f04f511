#pragma once

#include "document/skin_difference.h"
#include "document/skin_document.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;
class DifferencesWindow;
class OffscreenEditor;
class OtherVersionView;
class TCodeForm;

// File > Compare With Saved, With Revision… and With Other Skin…: loads the
// other version into a document of its own, lists what differs from the
// working copy in the Differences window while it is open, shows the screen
// and object of a row the user picks, and reverts rows as one undo step
// each. Comparing reads the working copy and never changes it.
class CompareController : public QObject
{
    Q_OBJECT

public:
    explicit CompareController(TCodeForm &form);
    ~CompareController() override;

    // Adds the three commands to the File menu.
    void addMenuItems(QMenu *file);

    // Each loads the other version and opens the window; false, with the
    // reason shown to the user, when it cannot be read (then nothing changes).
    bool compareWithSaved();
    bool compareWithRevision(const QString &revision);
    bool compareWithOtherSkin(const QString &skinFile);

    DifferencesWindow &window() const { return *m_window; }
    OtherVersionView &view() const { return *m_view; }
    const QList<SkinChange> &rows() const { return m_rows; }

    // Puts the rows back as the other version has them, as one undo step
    // called `what` ("Revert BUTTON1").
    void revert(const QList<SkinChange> &rows, const QString &what);
    // Shows the screen that holds the row and selects its object.
    void showRow(const SkinChange &row);

private:
    void askForRevision();
    void askForOtherSkin();
    // Takes the loaded version as the one compared with, named `name`, its
    // images in `imageFolder` (empty: the working copy's own).
    void start(const QString &name, const QString &imageFolder);
    void refresh();
    // Renders the other version of the screen on show, from its own
    // document, for the view.
    void showOtherVersion();
    void stop();
    void reportError(const QString &text);

    TCodeForm &m_form;
    DifferencesWindow *m_window = nullptr;
    OtherVersionView *m_view = nullptr;
    // Builds and paints the other version's screens off any window.
    std::unique_ptr<OffscreenEditor> m_renderer;
    QAction *m_withRevision = nullptr;
    SkinDocument m_other;
    QString m_otherName;
    QList<SkinChange> m_imageRows;
    QList<SkinChange> m_rows;
};
