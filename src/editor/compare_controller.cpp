/*
 * Compares the skin being edited with its saved file, a Git revision or another skin. Each command
 * loads that version into m_other and, if that works, calls start(), which builds a renderer,
 * shows the window and runs refresh(). refresh() works out the rows from both documents, and the
 * history's signals run it again after edits, undo and redo. The window's signals lead back here
 * to show a row, revert rows or change how the other version is drawn. stop() ends the comparison
 * when a skin is opened.
 */
#include "compare_controller.h"

#include "document/change_reverter.h"
#include "document/git_revision.h"
#include "document/skin_error.h"
#include "editor/catalogue_entry_of_path.h"
#include "editor/code_form.h"
#include "editor/differences_window.h"
#include "editor/edit_history.h"
#include "editor/offscreen_editor.h"
#include "editor/other_version_view.h"
#include "editor/user_prompts.h"
#include "objects/work_area.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QUndoStack>

CompareController::CompareController(TCodeForm &form)
    : QObject(&form)
    , m_form(form)
    , m_window(new DifferencesWindow(&form))
    , m_view(new OtherVersionView(*form.workArea()))
{
    // The index is cast straight to Mode, so the window's list must keep the order of the enum.
    // The mode is set first because showOtherVersion() returns at once while it is Off.
    connect(m_window, &DifferencesWindow::viewChosen, this, [this](int index) {
        m_view->setMode(OtherVersionView::Mode(index));
        showOtherVersion();
    });
    connect(m_window, &DifferencesWindow::opacityChosen, m_view, &OtherVersionView::setOpacity);
    connect(&form, &TCodeForm::screenShown, this, &CompareController::showOtherVersion);
    connect(m_window, &DifferencesWindow::rowChosen, this, &CompareController::showRow);
    connect(m_window, &DifferencesWindow::revertRequested, this, &CompareController::revert);
    // Every step, undone or redone, can change what differs.
    connect(&form.history().stack(), &QUndoStack::indexChanged, this, &CompareController::refresh);
    connect(&form.history(), &EditHistory::stepRecorded, this, &CompareController::refresh);
    connect(&form, &TCodeForm::skinOpened, this, &CompareController::stop);
}

// Defined here, where OffscreenEditor is a complete type: unique_ptr needs that to delete it, and
// the header only declares the class.
CompareController::~CompareController() = default;

void CompareController::addMenuItems(QMenu *file)
{
    QMenu *compare = file->addMenu(QStringLiteral("&Compare"));
    compare->setObjectName(QStringLiteral("CompareMenu"));
    compare->addAction(QStringLiteral("With &Saved"), this, &CompareController::compareWithSaved)
        ->setObjectName(QStringLiteral("CompareWithSaved"));
    m_withRevision = compare->addAction(QStringLiteral("With &Revision…"), this, &CompareController::askForRevision);
    m_withRevision->setObjectName(QStringLiteral("CompareWithRevision"));
    compare->addAction(QStringLiteral("With &Other Skin…"), this, &CompareController::askForOtherSkin)
        ->setObjectName(QStringLiteral("CompareWithOtherSkin"));
    connect(compare, &QMenu::aboutToShow, this, [this, compare] {
        const bool open = m_form.session().skinOpen();
        for (QAction *action : compare->actions())
            action->setEnabled(open);
        // Must follow the loop, which would otherwise enable this command for a skin folder that
        // GitRevision does not hold.
        m_withRevision->setEnabled(open && GitRevision::holds(m_form.state().currentSkinFolder));
    });
}

bool CompareController::compareWithSaved()
{
    const QString file = m_form.state().currentSkinFile;
    QString error;
    // The open skin is checked first, so without one nothing is loaded and the error stays empty,
    // which picks the "No skin is open." text.
    if (!m_form.session().skinOpen() || !m_other.load(file, &error)) {
        reportError(error.isEmpty() ? QStringLiteral("No skin is open.") : error);
        return false;
    }
    // The empty folder makes start() take images from the current skin's folder and list no image
    // differences.
    start(QStringLiteral("the saved file %1").arg(file), QString());
    return true;
}

bool CompareController::compareWithRevision(const QString &revision)
{
    const QString file = m_form.state().currentSkinFile;
    QByteArray bytes;
    QString error;
    const QString name = GitRevision::sourceName(file, revision);
    // Read into a local document first, so a revision that cannot be read or parsed leaves
    // m_other, and the comparison on show, as they were.
    SkinDocument atRevision;
    if (!m_form.session().skinOpen() || !GitRevision::read(file, revision, &bytes, &error)
        || !atRevision.loadFromText(bytes, &error, name)) {
        reportError(error.isEmpty() ? QStringLiteral("No skin is open.") : error);
        return false;
    }
    m_other.copyFrom(atRevision);
    start(name, QString());
    return true;
}

bool CompareController::compareWithOtherSkin(const QString &skinFile)
{
    QString error;
    if (!m_form.session().skinOpen() || !m_other.load(skinFile, &error)) {
        reportError(error.isEmpty() ? QStringLiteral("No skin is open.") : error);
        return false;
    }
    // Passing the other skin's own folder makes start() compare the image files as well as the two
    // documents.
    start(skinFile, QFileInfo(skinFile).absolutePath());
    return true;
}

void CompareController::askForRevision()
{
    bool ok = false;
    const QString revision = QInputDialog::getText(&m_form, QStringLiteral("Compare With Revision"),
                                                   QStringLiteral("Git revision (a commit, a branch, a tag):"),
                                                   QLineEdit::Normal, QStringLiteral("HEAD"), &ok)
                                 .trimmed();
    if (ok && !revision.isEmpty())
        compareWithRevision(revision);
}

void CompareController::askForOtherSkin()
{
    const QString file = UserPrompts::current().openFileName(
        &m_form, QFileInfo(m_form.state().currentSkinFile).absolutePath(),
        QStringLiteral("TR Skin File (skin.xml);;All Files (*)"), QStringLiteral(".xml"));
    if (!file.isEmpty())
        compareWithOtherSkin(file);
}

void CompareController::start(const QString &name, const QString &imageFolder)
{
    m_otherName = name;
    QString folder = imageFolder.isEmpty() ? m_form.state().currentSkinFolder : imageFolder;
    // CompareSkinImages() below gets the folder as passed in; only the renderer gets the form with
    // the slash, so "skins/a" becomes "skins/a/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_renderer = std::make_unique<OffscreenEditor>();
    m_renderer->openCopy(m_other, name, folder);
    // Worked out once for each comparison, not in refresh(), so an image file changed on disk
    // later shows up only after comparing again.
    m_imageRows = imageFolder.isEmpty() ? QList<SkinChange>()
                                        : CompareSkinImages(imageFolder, m_form.state().currentSkinFolder);
    m_window->setWindowTitle(QStringLiteral("Differences - %1").arg(name));
    // The window has to be visible before refresh() runs, since refresh() does nothing for a
    // hidden one.
    m_window->show();
    m_window->raise();
    refresh();
}

void CompareController::refresh()
{
    // A closed window is opened again through the menu, which compares anew.
    if (m_otherName.isEmpty() || !m_window->isVisible())
        return;
    m_rows = CompareSkins(m_other, m_form.TempXML()) + m_imageRows;
    // The window keeps the function after this call returns, so the lambda holds its own copy of
    // the reverter.
    const ChangeReverter reverter(m_form.TempXML(), m_other);
    m_window->setRows(m_otherName, m_rows, m_form.catalogue(),
                      [reverter](const SkinChange &row) { return reverter.widerElement(row); });
    m_view->refresh();
}

void CompareController::showOtherVersion()
{
    if (!m_renderer || m_view->mode() == OtherVersionView::Mode::Off)
        return;
    const CatalogueEntry *entry = m_form.catalogue().entry(m_form.shownScreenKey());
    // Without a catalogue entry, or when show() or render() throws, the picture stays null. It is
    // still handed to the view, in place of the one from the screen before.
    QImage picture;
    QList<QRect> boxes;
    if (entry) {
        try {
            m_renderer->show(*entry);
            picture = m_renderer->render();
            for (const ScreenObject &object : m_renderer->objects())
                boxes.append(object.onScreen);
        } catch (const SkinError &error) {
            reportError(error.message());
        }
    }
    m_view->setOther(picture, boxes);
}

// Clearing m_otherName turns refresh() into a no-op, and the null renderer does the same for
// showOtherVersion(), until start() runs again.
void CompareController::stop()
{
    m_view->setMode(OtherVersionView::Mode::Off);
    m_renderer.reset();
    m_otherName.clear();
    m_other.clear();
    m_rows.clear();
    m_imageRows.clear();
    m_window->hide();
}

void CompareController::revert(const QList<SkinChange> &rows, const QString &what)
{
    QUndoStack &stack = m_form.history().stack();
    // A macro of its own, so that the revert never merges into the step
    // before it, as a run of nudges would.
    stack.beginMacro(what);
    QString failure;
    try {
        // A SkinError is caught here because beginMacro() must be matched by endMacro(); an open
        // macro would block undo and redo.
        ChangeReverter(m_form.TempXML(), m_other).revert(rows);
    } catch (const SkinError &error) {
        failure = error.message();
    }
    m_form.history().closeStep();
    stack.endMacro();
    // A revert refused before it changed anything leaves no empty step.
    if (const QUndoCommand *made = stack.command(stack.index() - 1); made && made->childCount() == 0) {
        // undo() deletes an obsolete command instead of leaving it to be redone. With three
        // earlier steps the macro is command 3 and the index 4; afterwards the index is 3 and the
        // macro is gone. A revert that failed after recording changes has children, so its step
        // stays and can be undone.
        const_cast<QUndoCommand *>(made)->setObsolete(true);
        stack.undo();
    }
    if (!failure.isEmpty())
        reportError(failure);
    if (!rows.isEmpty())
        showRow(rows.first());
}

void CompareController::showRow(const SkinChange &row)
{
    const CatalogueEntry *entry = CatalogueEntryOfPath(m_form.catalogue(), row.path);
    if (!entry)
        return;
    // Comes before the search, so that the widgets are looked up after the form has been given the
    // row's screen.
    m_form.SaveState(entry->key);
    const QList<QWidget *> objects = m_form.workArea()->findChildren<QWidget *>();
    for (QWidget *object : objects) {
        // Widgets are matched by the exact path in their XPath property. If none has the row's
        // path, nothing is selected.
        if (object->property("XPath").toString() == row.path) {
            m_form.ControlMouseDown(object);
            m_form.ControlMouseUp(object);
            return;
        }
    }
}

void CompareController::reportError(const QString &text)
{
    UserPrompts::current().message(&m_form, text);
}
