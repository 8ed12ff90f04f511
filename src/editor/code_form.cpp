/*
 * Runs the editor's main window: it builds the menus, wires the canvas, selection, history,
 * autosave and disk watching together, and turns user actions into changes of the working
 * document, m_session.TempXML. The screen on show is built from that document: ReloadScreen and
 * loadShownScreen both go through buildShownScreen, which builds the objects, then sets the
 * background and shows the canvas. m_session.OrgXML remembers the content last read from or
 * written to disk, and comparing the two gives the unsaved mark. Selection changes arrive in
 * selectionChanged, which sets the session's current object for the key and mouse handlers. Code
 * that starts a build must first set the shown section path, because the screen's bounds are read
 * from it.
 */
#include "code_form.h"

#include "document/element_path.h"
#include "document/skin_error.h"
#include "document/skin_template.h"
#include "editor/autosave.h"
#include "editor/canvas_panel.h"
#include "editor/canvas_view.h"
#include "editor/catalogue_entry_of_path.h"
#include "editor/compare_controller.h"
#include "editor/dock_site.h"
#include "editor/edit_history.h"
#include "editor/main_window_layout.h"
#include "editor/next_paint_notifier.h"
#include "editor/object_edits.h"
#include "editor/object_list_window.h"
#include "editor/object_selection.h"
#include "editor/picture_refresh.h"
#include "editor/screen_loader.h"
#include "editor/selection_follower.h"
#include "editor/skin_disk_monitor.h"
#include "editor/skin_image_watcher.h"
#include "editor/splash_picture.h"
#include "editor/user_prompts.h"
#include "editor/zoom_levels.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_panel.h"
#include "objects/work_area.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kSkinFilter = QStringLiteral("TR Skin File (skin.xml);;All Files (*)");
const QString kTemplateFilter = QStringLiteral("Template File (*.xlt *.XLT)");

// Keeps the catalogue's order, on which loadShownScreen depends: it loads the first path in the
// list as the home screen.
QStringList pathsOf(const QVector<CatalogueEntry> &entries)
{
    QStringList paths;
    for (const CatalogueEntry &entry : entries)
        paths.append(entry.path);
    return paths;
}

} // namespace

// The autosave and the disk monitor get functions rather than values, so what they learn about
// unsaved edits and the document's bytes is worked out at the moment they ask.
TCodeForm::TCodeForm(QWidget *parent)
    : QMainWindow(parent)
    , m_edits(std::make_unique<ObjectEdits>(m_session))
    , m_autosave(std::make_unique<Autosave>(Autosave::Source{
          [this] { return hasUnsavedEdits(); }, [this] { return m_session.TempXML.toBytes(); }}))
    , m_history(std::make_unique<EditHistory>(m_session.TempXML))
    , m_diskMonitor(new SkinDiskMonitor([this] { return hasUnsavedEdits(); }, this))
{
    setWindowTitle(EditorState::baseCaption());
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);

    // The panel is built on the work area, and canvas() reaches the view through m_panel, so
    // nothing may call canvas() before both exist.
    m_workArea = new TWorkArea(this);
    m_panel = new CanvasPanel(*m_workArea, this);
    m_workAreaPainted = new NextPaintNotifier(canvas(), this);
    // openSkin arms this notifier. Recording the skin, watching its image folder and preparing the
    // first save are put off until the canvas has painted, so they do not hold up the picture of
    // the opened skin.
    connect(m_workAreaPainted, &NextPaintNotifier::painted, this, [this] {
        rememberOpenedSkin();
        watchOpenedSkinImages();
        m_session.TempXML.prepareSaving();
    });
    m_layout = new MainWindowLayout(*this, *m_workArea, *m_panel, m_session.state);
    // The zoom is set before the layout hears of the skin, the same order zoomAndLayOut keeps.
    // Both steps need the bounds that setBackground has stored by the time skinOpened is sent.
    connect(this, &TCodeForm::skinOpened, m_layout, [this] {
        zoomForOpenedSkin();
        m_layout->SkinOpened(m_session.shown.bounds);
    });
    // Zooming in and out keeps the window as it is and scrolls; Actual Size
    // and Fit size the window for the zoom they choose.
    connect(m_panel, &CanvasPanel::zoomChanged, this, [this](int percent) {
        // The zoom is kept under the skin's full file path, where zoomForOpenedSkin looks it up.
        // With no skin open there is no path to keep it under, so only the status bar changes.
        if (m_session.skinOpen())
            m_zoomOfSkin.insert(m_session.state.currentSkinFile, percent);
        showZoom();
    });
    // Being a child of the work area, the splash lies over it until openSkin hides and disables
    // it.
    m_splash = new QLabel(m_workArea);
    m_splash->setPixmap(SplashPicture(QSize(576, 428)));
    m_splash->setGeometry(197, -2, 576, 428);
    // This is the home screen's key. It also lets SaveState pass its test on the shown key before
    // a skin is open; ReloadScreen then stops by itself, as it needs an open skin.
    m_session.shown.key = QStringLiteral("Screen_0");
    m_selection = new SelectionFollower(m_workArea);
    m_objectSelection = new ObjectSelection;
    m_objectSelection->setParent(this);
    canvas().setSelection(m_objectSelection);
    connect(m_objectSelection, &ObjectSelection::changed, this, &TCodeForm::selectionChanged);
    connect(&canvas(), &CanvasView::bandDrawn, this, &TCodeForm::selectBand);
    // The list leaves out the grabbed object, which handles its own press. The edits begun here
    // stay open between the two signals and are closed in the objectDragFinished handler below.
    connect(&canvas(), &CanvasView::objectDragStarted, this, [this](const QList<QWidget *> &others) {
        for (QWidget *object : others)
            m_edits->beginEdit(object);
    });
    connect(&canvas(), &CanvasView::objectDragFinished, this, [this](const QList<QWidget *> &others) {
        for (QWidget *object : others)
            m_edits->finishEdit(object);
    });
    m_objectStatus = new QLabel(this);
    m_cursorStatus = new QLabel(this);
    m_zoomStatus = new QLabel(this);
    statusBar()->addWidget(m_objectStatus, 1);
    statusBar()->addPermanentWidget(m_cursorStatus);
    statusBar()->addPermanentWidget(m_zoomStatus);
    statusBar()->setSizeGripEnabled(false);
    showZoom();
    // Besides the status bar, the canvas has to learn whether the followed object takes handles,
    // because it draws and hits them only by this flag.
    connect(m_selection, &SelectionFollower::objectChanged, this, [this](QWidget *object) {
        showObjectStatus(object);
        canvas().selectionChanged(ObjectEdits::resizesByHandles(object));
    });
    connect(&canvas(), &CanvasView::cursorMoved, this, [this](QPoint at) {
        m_cursorStatus->setText(QStringLiteral("%1, %2").arg(at.x()).arg(at.y()));
    });
    connect(&canvas(), &CanvasView::resizeStarted, this, [this](QWidget *object) { m_edits->beginEdit(object); });
    connect(&canvas(), &CanvasView::resizeWanted, this, [this](QWidget *object, const QRect &box) {
        m_edits->resizeTo(object, box);
    });
    // The edit is finished before the properties page is filled, so the page shows the box as it
    // was stored and not one from the middle of the drag.
    connect(&canvas(), &CanvasView::resizeFinished, this, [this](QWidget *object) {
        m_edits->finishEdit(object);
        m_session.toolWindows().showObjectProperties(object);
    });
    connect(&canvas(), &CanvasView::previewLeft, this, [this] { setPreview(false); });

    // The menus connect to the canvas, the selection, the work area and the undo stack, so they
    // can be made only after those.
    createMenus();
    connect(m_history.get(), &EditHistory::stepApplied, this, &TCodeForm::showChangedScreen);
    connect(&m_history->stack(), &QUndoStack::indexChanged, this, &TCodeForm::updateUnsavedMark);
    // A merged nudge changes the copy without moving the stack's index.
    connect(m_history.get(), &EditHistory::stepRecorded, m_autosave.get(), &Autosave::documentChanged);
    connect(m_autosave.get(), &Autosave::failed, this, &TCodeForm::reportError);
    connect(m_diskMonitor, &SkinDiskMonitor::reloadWanted, this, &TCodeForm::reloadFromDisk);

    m_imageWatcher = new SkinImageWatcher(this);
    // The refresher asks for the shown picture's file through these functions, so a switch of
    // screens needs no new registration. The file name is empty when no skin is open or the shown
    // key is not in the catalogue.
    m_pictureRefresh = new PictureRefresh(*m_workArea, PictureRefresh::Background{
        [this] {
            const CatalogueEntry *entry = m_session.catalogue.entry(m_session.shown.key);
            return entry && m_session.skinOpen() ? m_session.imageFileOf(*entry) : QString();
        },
        [this] { return !m_session.shown.picture.isNull(); },
        [this](const QImage &picture) { setBackground(picture); },
    }, this);
    connect(m_imageWatcher, &SkinImageWatcher::imagesChanged, this, [this](const QStringList &files) {
        m_session.toolWindows().refreshThumbnails();
        m_pictureRefresh->filesChanged(files);
    });
    // A filter on the application sees the events of all its widgets, which is how keys are caught
    // before a focused child gets them. eventFilter therefore has to let other events through
    // quickly, and the destructor takes the filter off.
    qApp->installEventFilter(this);
}

TCodeForm::~TCodeForm()
{
    // If the window goes before the first paint after opening, the skin's name is still waiting in
    // m_skinToRemember and is recorded here.
    rememberOpenedSkin();
    qApp->removeEventFilter(this);
    // The work area's objects go after this part of the window is gone; the
    // selection must not report them to it.
    m_selection->disconnect(this);
}

void TCodeForm::createMenus()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    QMenu *open = m_fileMenu->addMenu(QStringLiteral("&Open"));
    QAction *skin = open->addAction(QStringLiteral("&Skin"), this, &TCodeForm::OpenClick);
    skin->setObjectName(QStringLiteral("Skin1"));
    skin->setShortcut(QKeySequence::Open);
    m_recentMenu = m_fileMenu->addMenu(QStringLiteral("Open &Recent"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TCodeForm::fillRecentMenu);
    m_fileMenu->addAction(QStringLiteral("&Save"), this, &TCodeForm::Save1Click)->setShortcut(QKeySequence::Save);
    m_fileMenu->addAction(QStringLiteral("Save &As"), this, &TCodeForm::SaveAs1Click)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    (new CompareController(*this))->addMenuItems(m_fileMenu);
    m_fileMenu->addAction(QStringLiteral("E&xit"), this, &TCodeForm::Exit1Click)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // The undo stack itself enables these actions and adds the step's name to their text, so no
    // slot here has to keep them up to date.
    QAction *undo = m_history->stack().createUndoAction(this, QStringLiteral("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_history->stack().createRedoAction(this, QStringLiteral("&Redo"));
    redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("Select &All"), this, &TCodeForm::selectAll)->setShortcut(QKeySequence::SelectAll);
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Copy"), this, &TCodeForm::copyObject)->setShortcut(QKeySequence::Copy);
    QMenu *paste = edit->addMenu(QStringLiteral("Paste &Properties"));
    const struct
    {
        const char *title;
        PropertyClipboard::Group group;
    } groups[] = {{"&Geometry", PropertyClipboard::Group::Geometry},
                  {"&Font", PropertyClipboard::Group::Font},
                  {"&Caption Switches", PropertyClipboard::Group::CaptionSwitches}};
    // The group is copied into the lambda, because the array it comes from ends with this method
    // while the action lives on.
    for (const auto &g : groups)
        paste->addAction(QString::fromUtf8(g.title), this, [this, group = g.group] { pasteProperties(group); });
    // The keys open the same choice where the mouse is.
    edit->addAction(QStringLiteral("Paste Properties &Here"), this, [paste] { paste->popup(QCursor::pos()); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+V")));

    createViewMenu();
    // This makes m_arrangeBar, to which the Windows menu below connects an action, so it has to
    // run before that menu is filled.
    createArrangeMenu();

    QMenu *templates = menuBar()->addMenu(QStringLiteral("&Template"));
    templates->addAction(QStringLiteral("Export"), this, &TCodeForm::ExportClick);
    templates->addAction(QStringLiteral("Import"), this, &TCodeForm::ImportClick);

    QMenu *setup = menuBar()->addMenu(QStringLiteral("&Setup"));
    setup->addAction(QStringLiteral("Workspace Settings"), this, &TCodeForm::workspaceSettingsRequested);

    QMenu *windows = menuBar()->addMenu(QStringLiteral("&Windows"));
    m_objectBarVisible = windows->addAction(QStringLiteral("Object Bar"));
    m_objectBarVisible->setCheckable(true);
    m_objectBarVisible->setChecked(true);
    connect(m_objectBarVisible, &QAction::triggered, this, &TCodeForm::objectBarVisibleClicked);
    m_navigationBarVisible = windows->addAction(QStringLiteral("Navigation Bar"));
    m_navigationBarVisible->setCheckable(true);
    m_navigationBarVisible->setChecked(true);
    connect(m_navigationBarVisible, &QAction::triggered, this, &TCodeForm::navigationBarVisibleClicked);
    windows->addSeparator();
    windows->addAction(QStringLiteral("&Next Screen"), this, [this] { showNeighbourScreen(1); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+PgDown")));
    windows->addAction(QStringLiteral("&Previous Screen"), this, [this] { showNeighbourScreen(-1); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+PgUp")));
    windows->addSeparator();

    QAction *outline = windows->addAction(QStringLiteral("Selection &Outline"));
    outline->setObjectName(QStringLiteral("SelectionOutline1"));
    outline->setCheckable(true);
    outline->setChecked(true);
    connect(outline, &QAction::toggled, &canvas(), &CanvasView::setOutlineEnabled);

    // The list holds the objects of the built screen, so it is refreshed after a rebuild by
    // ReloadScreen and after steps are recorded, undone or redone.
    auto *objectList = new ObjectListWindow(m_session, *m_workArea, *m_objectSelection, this);
    connect(this, &TCodeForm::screenShown, objectList, &ObjectListWindow::refresh);
    connect(m_history.get(), &EditHistory::stepRecorded, objectList, &ObjectListWindow::refresh);
    connect(m_history.get(), &EditHistory::stepApplied, objectList, &ObjectListWindow::refresh);
    connect(objectList, &ObjectListWindow::objectsChosen, this, [this] {
        if (QWidget *key = m_objectSelection->key())
            m_session.toolWindows().showObjectProperties(key);
    });
    QAction *arrangeBar = windows->addAction(QStringLiteral("&Arrange Toolbar"));
    arrangeBar->setCheckable(true);
    // The triggered signal comes from the user's choice and not from setChecked, so correcting the
    // tick when the menu opens does not show or hide the toolbar. The object list and the history
    // window are wired in the same way.
    connect(arrangeBar, &QAction::triggered, m_arrangeBar, &QWidget::setVisible);
    connect(windows, &QMenu::aboutToShow, arrangeBar, [this, arrangeBar] { arrangeBar->setChecked(m_arrangeBar->isVisible()); });
    QAction *listed = windows->addAction(QStringLiteral("Object &List"));
    listed->setCheckable(true);
    connect(listed, &QAction::triggered, objectList, &QWidget::setVisible);
    connect(windows, &QMenu::aboutToShow, listed, [listed, objectList] { listed->setChecked(objectList->isVisible()); });

    // A click on a row sets the stack's index, so it can undo or redo several steps at once. As a
    // tool window it floats over the main window, which owns it.
    auto *historyView = new QUndoView(&m_history->stack(), this);
    historyView->setWindowFlags(Qt::Tool);
    historyView->setWindowTitle(QStringLiteral("History"));
    historyView->setEmptyLabel(QStringLiteral("<opened>"));
    historyView->resize(260, 320);
    QAction *history = windows->addAction(QStringLiteral("&History"));
    history->setObjectName(QStringLiteral("History1"));
    history->setCheckable(true);
    connect(history, &QAction::triggered, historyView, &QWidget::setVisible);
    // The window can be closed by its own title bar too.
    connect(windows, &QMenu::aboutToShow, history, [history, historyView] { history->setChecked(historyView->isVisible()); });
}

void TCodeForm::createViewMenu()
{
    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    // Two shortcuts, because on many keyboards plus is typed with Shift on the equals key; Ctrl+=
    // spares the user the Shift.
    view->addAction(QStringLiteral("Zoom &In"), this, [this] { setZoom(ZoomLevels::zoomedIn(zoom())); })
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    view->addAction(QStringLiteral("Zoom &Out"), this, [this] { setZoom(ZoomLevels::zoomedOut(zoom())); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+-")));
    view->addAction(QStringLiteral("&Actual Size"), this, [this] { zoomAndLayOut(ZoomLevels::kActualSize); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    view->addAction(QStringLiteral("&Fit"), this, [this] { zoomAndLayOut(fittingZoom()); })
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+9")));
    QAction *snap = view->addAction(QStringLiteral("&Snap"));
    snap->setCheckable(true);
    snap->setChecked(true);
    // Connected after setChecked, so the canvas gets no call here. The tick agrees with the value
    // the view starts with, m_snapping = true; a change of one default needs the same change of
    // the other.
    connect(snap, &QAction::toggled, &canvas(), &CanvasView::setSnapping);
    view->addSeparator();
    m_preview = view->addAction(QStringLiteral("&Preview"));
    m_preview->setCheckable(true);
    m_preview->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(QStringLiteral("Ctrl+R"))});
    connect(m_preview, &QAction::toggled, this, &TCodeForm::setPreview);
}

// Fills the menu and the floating toolbar from one table, so both offer the same commands in the
// same order. An entry without a title stands for a separator in both.
void TCodeForm::createArrangeMenu()
{
    QMenu *arrangeMenu = menuBar()->addMenu(QStringLiteral("&Arrange"));
    const struct
    {
        const char *title;
        Arrange::Command command;
    } commands[] = {
        {"Align &Left", Arrange::Command::AlignLeft},
        {"Centre &Horizontally", Arrange::Command::CentreHorizontally},
        {"Align &Right", Arrange::Command::AlignRight},
        {"Align &Top", Arrange::Command::AlignTop},
        {"Centre &Vertically", Arrange::Command::CentreVertically},
        {"Align &Bottom", Arrange::Command::AlignBottom},
        {nullptr, {}},
        {"&Distribute Horizontally", Arrange::Command::DistributeHorizontally},
        {"Distribut&e Vertically", Arrange::Command::DistributeVertically},
        {nullptr, {}},
        {"Same &Width", Arrange::Command::SameWidth},
        {"Same Hei&ght", Arrange::Command::SameHeight},
        {"&Same Size", Arrange::Command::SameSize},
    };
    // The same commands on a small floating toolbar (Windows > Arrange Toolbar).
    m_arrangeBar = new QWidget(this, Qt::Tool);
    m_arrangeBar->setWindowTitle(QStringLiteral("Arrange"));
    auto *bar = new QToolBar(m_arrangeBar);
    bar->setOrientation(Qt::Vertical);
    auto *barLayout = new QVBoxLayout(m_arrangeBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(bar);
    for (const auto &c : commands) {
        if (!c.title) {
            arrangeMenu->addSeparator();
            bar->addSeparator();
        } else {
            // The menu's action itself is put on the toolbar, not a copy, so enabling, renaming or
            // triggering it works in both places.
            bar->addAction(
                arrangeMenu->addAction(QString::fromUtf8(c.title), this, [this, command = c.command] { arrange(command); }));
        }
    }
    arrangeMenu->addSeparator();
    QMenu *relative = arrangeMenu->addMenu(QStringLiteral("Relative T&o"));
    // An action group is exclusive by default: choosing one reference takes the tick off the one
    // before. The first tick follows m_arrangeRelativeTo, so the menu agrees with what arrange()
    // will use.
    auto *choices = new QActionGroup(relative);
    const struct
    {
        const char *title;
        ArrangeRelativeTo reference;
    } references[] = {{"&Key Object", ArrangeRelativeTo::KeyObject},
                      {"&Selection", ArrangeRelativeTo::Selection},
                      {"S&creen", ArrangeRelativeTo::Screen}};
    for (const auto &r : references) {
        QAction *choice = relative->addAction(QString::fromUtf8(r.title), this,
                                              [this, reference = r.reference] { setArrangeRelativeTo(reference); });
        choice->setCheckable(true);
        choice->setChecked(r.reference == m_arrangeRelativeTo);
        choices->addAction(choice);
    }
}

// Works in three stages: the boxes of the selected objects are collected in work area pixels,
// Arrange computes the new ones from them and a reference box, and the results are turned back
// into the pixels of each object's parent. The edits are begun for the whole selection before the
// first object moves and finished after the last one has, so what beginEdit sees is the state
// before the command.
void TCodeForm::arrange(Arrange::Command command)
{
    const QList<QWidget *> objects = m_objectSelection->objects();
    if (objects.isEmpty())
        return;
    // In document order, which is the order the screen was built in.
    const QSet<QWidget *> selected(objects.begin(), objects.end());
    QList<QWidget *> ordered;
    for (QWidget *object : m_workArea->findChildren<QWidget *>()) {
        if (selected.contains(object))
            ordered.append(object);
    }
    const auto boxOf = [this](const QWidget *object) { return QRect(object->mapTo(m_workArea, QPoint()), object->size()); };
    QList<QRect> boxes;
    for (QWidget *object : ordered)
        boxes.append(boxOf(object));
    // With one object selected the screen is the reference whatever Relative To says, since
    // aligning an object to its own box would move nothing. With several, the key object's box or
    // the bounds of the selection replace it when so chosen.
    const QRect screen(QPoint(), m_session.shown.bounds);
    QRect reference = screen;
    if (objects.size() > 1 && m_arrangeRelativeTo == ArrangeRelativeTo::KeyObject)
        reference = boxOf(m_objectSelection->key());
    else if (objects.size() > 1 && m_arrangeRelativeTo == ArrangeRelativeTo::Selection)
        reference = m_objectSelection->bounds(m_workArea);
    // The result has to match `boxes` in length and order, because the loop below pairs it with
    // the objects by index.
    const QList<QRect> arranged = Arrange::arranged(command, boxes, reference);
    for (QWidget *object : ordered)
        m_edits->beginEdit(object);
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        QWidget *object = ordered[i];
        // The mapping is done inside the loop on purpose. findChildren lists a parent before its
        // children, so a selected parent has already moved when its child's turn comes. If a
        // parent goes from x 10 to 0 and its child should stand at 30, the child gets 30; mapped
        // before the move it would get 20 and land 10 pixels too far left.
        const QRect box(object->parentWidget()->mapFrom(m_workArea, arranged[i].topLeft()), arranged[i].size());
        // A button moved takes its icon along; one resized keeps it in place.
        if (box.size() == object->size())
            object->move(box.topLeft());
        else
            ObjectEdits::resizeTo(object, box);
    }
    for (QWidget *object : ordered)
        m_edits->finishEdit(object);
    m_session.toolWindows().showObjectProperties(m_objectSelection->key());
}

// Copies from the key object alone, even when several are selected, and reads the values from the
// document. Without a selection the clipboard keeps what it had.
void TCodeForm::copyObject()
{
    if (QWidget *key = m_objectSelection->key())
        PropertyClipboard::copy(key, m_session.TempXML);
}

void TCodeForm::pasteProperties(PropertyClipboard::Group group)
{
    const QMap<QString, QString> values = PropertyClipboard::copiedValues();
    const QList<QWidget *> objects = m_objectSelection->objects();
    if (values.isEmpty() || objects.isEmpty())
        return;
    // The paste writes to the document and not to the widgets, so the screen is rebuilt to show
    // it. That rebuild drops the selection; when paste reports no change, the screen and the
    // selection stay as they are.
    if (PropertyClipboard::paste(group, values, objects, m_session.TempXML) > 0)
        ReloadScreen();
}

// The current object and the follower are reset here directly, so the result does not depend on
// whether clear() sends its changed signal, for example when nothing was selected.
void TCodeForm::clearSelection()
{
    m_objectSelection->clear();
    m_session.state.currentObject = nullptr;
    m_selection->follow(nullptr);
}

// Joins the selection to the rest of the editor: the key object, or null when there is none,
// becomes the current object that the key and mouse handlers test. The status is set here as well,
// because the number of selected objects can change while the key object stays the same.
void TCodeForm::selectionChanged()
{
    QWidget *key = m_objectSelection->key();
    m_session.state.currentObject = key;
    m_selection->follow(key);
    showObjectStatus(key);
}

// An object has to lie wholly inside the band to be taken. A band of 100 x 100 at 0, 0 takes an 80
// x 80 object at 10, 10 but not one of that size at 50, 50, which reaches to 130.
void TCodeForm::selectBand(const QRect &skin, bool adding)
{
    QList<QWidget *> inside;
    for (QWidget *object : m_workArea->objects()) {
        if (object->isVisible() && skin.contains(object->geometry()))
            inside.append(object);
    }
    if (adding) {
        m_objectSelection->add(inside);
        return;
    }
    // A band around no object thus drops the selection, unless Ctrl was held, in which case the
    // branch above adds nothing and keeps it.
    m_objectSelection->clear();
    m_objectSelection->add(inside);
}

void TCodeForm::selectAll()
{
    QList<QWidget *> shown;
    for (QWidget *object : m_workArea->objects()) {
        if (object->isVisible())
            shown.append(object);
    }
    m_objectSelection->clear();
    m_objectSelection->add(shown);
}

CanvasView &TCodeForm::canvas() const
{
    return m_panel->canvas();
}

int TCodeForm::zoom() const
{
    return canvas().zoom();
}

void TCodeForm::setZoom(int percent)
{
    // Zooming about the middle of what is in sight keeps it in sight.
    m_panel->zoomAbout(percent, QRectF(m_panel->viewport()->rect()).center());
}

void TCodeForm::zoomAndLayOut(int percent)
{
    setZoom(percent);
    m_layout->ZoomChanged();
}

int TCodeForm::fittingZoom() const
{
    // What the canvas shows: the screen, on a work area never smaller than
    // its minimum.
    const QSize shown = m_session.shown.bounds.expandedTo(m_workArea->minimumSize());
    // expandedTo takes the larger value of each dimension separately: bounds of 800 x 480 and a
    // minimum of 400 x 500 are fitted as 800 x 500.
    return ZoomLevels::fitting(shown, m_layout->roomForPanel());
}

void TCodeForm::zoomForOpenedSkin()
{
    // A zoom remembered for this file wins. Otherwise the fitting zoom is used, capped at actual
    // size, so a small screen is not magnified on opening: a fit of 75 opens at 75, one of 150 at
    // actual size.
    const int fit = fittingZoom();
    setZoom(m_zoomOfSkin.value(m_session.state.currentSkinFile, std::min(fit, int(ZoomLevels::kActualSize))));
}

void TCodeForm::showZoom()
{
    m_zoomStatus->setText(QStringLiteral("%1 %").arg(zoom()));
}

// Can be entered from the menu action or from a click on the canvas. From the canvas, setChecked
// sends toggled, which calls this method once more with the same value; there setChecked changes
// nothing, so the calls end, and the outer one merely repeats the same settings.
void TCodeForm::setPreview(bool on)
{
    m_preview->setChecked(on);
    m_workArea->setDevicePreview(on);
    canvas().setPreview(on);
}

void TCodeForm::showObjectStatus(QWidget *object)
{
    if (!object) {
        // Even an empty label, cleared, has the window laid out and its
        // status bar painted again: at every switch of screens.
        if (!m_objectStatus->text().isEmpty())
            m_objectStatus->clear();
        return;
    }
    const int count = m_objectSelection->count();
    // Both forms are in work area pixels. An object's own position counts from its parent, so it
    // is mapped; for several objects the box is the one around them together.
    const QRect box = count > 1 ? m_objectSelection->bounds(m_workArea)
                                : QRect(object->mapTo(m_workArea, QPoint(0, 0)), object->size());
    m_objectStatus->setText(QStringLiteral("%1   X %2  Y %3  W %4  H %5")
                                .arg(count > 1 ? QStringLiteral("%1 objects").arg(count) : object->property("XPath").toString())
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height()));
}

void TCodeForm::fillRecentMenu()
{
    // The skin just opened may still be waiting for its first paint, so it is recorded now to be
    // on the list the menu shows.
    rememberOpenedSkin();
    m_recentMenu->clear();
    const QStringList files = m_recentSkins.files();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files.at(i);
        // The ampersand makes the number the entry's access key. The lambda keeps its own copy of
        // the path, as the list ends with this method.
        m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file), this, [this, file] { openRecent(file); });
    }
    if (files.isEmpty())
        m_recentMenu->addAction(QStringLiteral("(none)"))->setEnabled(false);
}

// The member is emptied as it is handed over, so the calls from the first paint, the menu, the
// next opening and the destructor record an opened skin once between them.
void TCodeForm::rememberOpenedSkin()
{
    if (!m_skinToRemember.isEmpty())
        m_recentSkins.add(std::exchange(m_skinToRemember, QString()));
}

// Watching starts from the snapshot taken before the images were read. An image that changed while
// the skin was loading therefore differs from the snapshot and can be noticed, although the watch
// starts later.
void TCodeForm::watchOpenedSkinImages()
{
    if (!m_imageFolderToWatch.isEmpty())
        m_imageWatcher->watch(std::exchange(m_imageFolderToWatch, QString()), std::exchange(m_imagesBeforeOpen, {}));
}

void TCodeForm::openRecent(const QString &file)
{
    if (!QFileInfo::exists(file)) {
        m_recentSkins.remove(file);
        reportError(QStringLiteral("%1 is no longer there, so it was taken off the list of recent skins.").arg(file));
        return;
    }
    openSkin(file);
}

void TCodeForm::reportError(const QString &text)
{
    UserPrompts::current().message(this, text);
}

void TCodeForm::updateCaption()
{
    // Qt shows the modified mark at [*] in the title and hides the marker otherwise;
    // setWindowModified needs it there.
    setWindowTitle(EditorState::baseCaption() + QStringLiteral(" - ") + m_session.state.currentSkinFile
                   + QStringLiteral("[*]"));
    updateUnsavedMark();
}

void TCodeForm::updateUnsavedMark()
{
    setWindowModified(hasUnsavedEdits());
    m_autosave->documentChanged();
}

// After an undo or redo: show the screen the step changed, rebuilt from the
// document as it is now.
void TCodeForm::showChangedScreen(const QString &path)
{
    // Rebuilding the screen reads the document and writes nothing, so the
    // steps the user may still redo stay.
    const CatalogueEntry *best = CatalogueEntryOfPath(m_session.catalogue, path);
    // A step on another screen switches to that screen. A step on the one on show, or outside the
    // catalogue's sections, rebuilds what is shown. The size question is skipped because a Yes
    // would write to the document, and a new step on the undo stack deletes those still to be
    // redone.
    if (best && best->key != m_session.state.currentThumbnail)
        SaveState(best->key, SizeCheck::Skip);
    else
        ReloadScreen();
    updateUnsavedMark();
}

// For when the whole document has been replaced: the undo steps belong to the old content, and the
// sizes in the new one may deserve a question again.
void TCodeForm::forgetEarlierContent()
{
    m_history->clear();
    m_sizeAsked.clear();
}

// The two records belong together: hasUnsavedEdits compares with OrgXML, while the monitor needs
// the bytes to tell the editor's own version of the file from a later one. `bytes` must be what
// was just read from or written to `file`.
void TCodeForm::inStepWithDisk(const QString &file, const QByteArray &bytes)
{
    m_session.OrgXML.remember(m_session.TempXML);
    m_diskMonitor->inStepWith(file, bytes);
}

bool TCodeForm::readSkinFile(const QString &file, QString *error)
{
    QByteArray bytes;
    if (!m_session.TempXML.load(file, error, &bytes))
        return false;
    // This goes before the history is cleared: clearing can report a new stack index, which runs
    // updateUnsavedMark, and by then OrgXML must already match the new content.
    inStepWithDisk(file, bytes);
    forgetEarlierContent();
    return true;
}

// Compares contents rather than undo positions, so edits undone by hand leave nothing unsaved, and
// changes that come without an undo step still count.
bool TCodeForm::hasUnsavedEdits() const
{
    return m_session.skinOpen() && !m_session.OrgXML.matches(m_session.TempXML);
}

void TCodeForm::OpenClick()
{
    // The folder of the skin opened last is where the next one most likely is.
    rememberOpenedSkin();
    const QString last = m_recentSkins.lastFolder();
    const QString folder = !last.isEmpty() && QFileInfo(last).isDir() ? last : m_session.state.folders.skinOpenFolder;
    const QString file = UserPrompts::current().openFileName(this, folder, kSkinFilter, QStringLiteral(".xml"));
    if (!file.isEmpty())
        openSkin(file);
}

// Returns false, with the open skin still in place, when the user cancels, the save fails or the
// file cannot be read. Opening the file that is already open does not read it again: the working
// copy keeps its edits, no question is asked, and the editor goes back to the home screen.
bool TCodeForm::openSkin(const QString &fileName)
{
    EditorState &state = m_session.state;
    const QString file = QFileInfo(fileName).absoluteFilePath();
    const bool sameFile = file == state.currentSkinFile;
    if (!sameFile && hasUnsavedEdits()) {
        const auto answer = UserPrompts::current().question(
            this, QStringLiteral("Save the changes to %1 before opening another skin?").arg(state.currentSkinFile),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // No goes on without saving; the edits are then lost once readSkinFile has replaced the
        // working copy. A Yes whose save fails counts as Cancel.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !Save1Click()))
            return false;
    }
    // The catalogue's first screen is the home screen, so the list of screens must not be empty.
    const CatalogueEntry &home = m_session.catalogue.screens().constFirst();
    const QString folder = QFileInfo(file).absolutePath() + QLatin1Char('/');
    // The images are looked at before any is read, and the home screen's
    // picture decodes, on another thread while the skin loads and its
    // objects are built.
    std::future<SkinImageWatcher::Snapshot> imagesBeforeOpen =
        m_backgroundDecode.runAhead([folder] { return SkinImageWatcher::look(folder); });
    m_backgroundDecode.start(EditorSession::imageFileIn(folder, home));
    // A skin that cannot be read leaves the working copy as it was, and so
    // the open skin, its edits and the screen.
    if (!sameFile) {
        QString error;
        if (!readSkinFile(file, &error)) {
            // The file may change before this skin's home screen is shown
            // again; that picture is decoded then.
            m_backgroundDecode.drop();
            reportError(error);
            return false;
        }
    }
    // Records the skin opened before, in case it was never painted; the next line would overwrite
    // its name.
    rememberOpenedSkin();
    m_skinToRemember = file;
    m_workAreaPainted->arm();

    ToolWindowLink &tools = m_session.toolWindows();
    tools.setTip(0);
    state.currentSkinFile = file;
    state.currentSkinFolder = folder;
    m_autosave->setSkinFile(file);
    m_imageFolderToWatch = folder;
    m_imagesBeforeOpen = imagesBeforeOpen.get(); // before the screen's icons are read
    updateCaption();
    tools.buildThumbnails();

    // loadShownScreen does not set what is shown, unlike ReloadScreen. The path has to be in place
    // before it runs, because setBackground looks up the section there to work out the bounds.
    m_session.shown.sectionPath = home.path;
    m_session.shown.key = home.key;
    m_splash->hide();
    m_splash->setEnabled(false);
    state.currentThumbnail = home.key;
    tools.resetFiltersForOpen();
    m_workArea->setEnabled(true);
    m_fileMenu->setEnabled(true);
    tools.enableToolBar();
    tools.enableSkinControls();
    tools.setActivePage(NavigationPage::Screens);
    loadShownScreen(pathsOf(m_session.catalogue.screens()));
    // Only now does shown.picture hold the new background. When there is no picture, its width and
    // height are both 0.
    tools.setImageSize(m_session.shown.picture.width(), m_session.shown.picture.height());
    clearSelection();
    emit skinOpened();
    return true;
}

// Tells the caller whether the work is on disk. False means no skin is open, the overwrite was
// declined or the write failed; openSkin and closeEvent then stop, so the edits stay in the
// editor.
bool TCodeForm::Save1Click()
{
    EditorState &state = m_session.state;
    QString error;
    if (!m_session.skinOpen()) {
        reportError(QStringLiteral("There is no skin open to save."));
        return false;
    }
    if (!m_diskMonitor->confirmOverwrite())
        return false;
    QByteArray written;
    if (!m_session.TempXML.save(state.currentSkinFile, &error, &written)) {
        reportError(error);
        return false;
    }
    inStepWithDisk(state.currentSkinFile, written);
    updateCaption();
    return true;
}

// The session moves to the new file only after the save has succeeded. A cancelled or failed Save
// As leaves the current file, the autosave and the unsaved mark as they were.
void TCodeForm::SaveAs1Click()
{
    if (!m_session.skinOpen()) {
        reportError(QStringLiteral("There is no skin open to save."));
        return;
    }
    const QString file = UserPrompts::current().saveFileName(this, QFileInfo(m_session.state.currentSkinFile).absolutePath(),
                                                             kSkinFilter, QStringLiteral(".xml"));
    if (file.isEmpty())
        return;
    QString error;
    QByteArray written;
    if (!m_session.TempXML.save(file, &error, &written)) {
        reportError(error);
        return;
    }
    // Images still come from the folder of the skin that was opened.
    m_session.state.currentSkinFile = QFileInfo(file).absoluteFilePath();
    inStepWithDisk(m_session.state.currentSkinFile, written);
    m_autosave->setSkinFile(m_session.state.currentSkinFile);
    updateCaption();
}

void TCodeForm::Exit1Click()
{
    close();
}

void TCodeForm::closeEvent(QCloseEvent *event)
{
    // The question comes whenever a skin is open, edited or not. It offers no Cancel: the window
    // stays open only when Yes was chosen and the save did not go through.
    if (m_session.skinOpen()) {
        const auto answer = UserPrompts::current().question(
            this, QStringLiteral("Torvane Exiting...Would you Like to save your work?"), QMessageBox::Yes | QMessageBox::No);
        // A save that fails keeps the window open, so the work is not lost.
        if (answer == QMessageBox::Yes && !Save1Click()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // Whatever was not saved now was given up on purpose.
    m_autosave->discard();
    emit closing();
    QMainWindow::closeEvent(event);
}

// Puts an autosaved copy back over its skin. The copy is parsed first, so a damaged one changes
// nothing that is open.
bool TCodeForm::restoreWorkingCopy(const QString &fileName, const QByteArray &workingCopy)
{
    SkinDocument recovered;
    QString error;
    if (!recovered.loadFromText(workingCopy, &error, fileName)) {
        reportError(error);
        return false;
    }
    if (!openSkin(fileName))
        return false;
    // openSkin has read the file on disk, so OrgXML holds that version. Copying the recovered text
    // over TempXML alone makes the difference count as unsaved edits. The home screen was built
    // from the disk version and has to be built again.
    m_session.TempXML.copyFrom(recovered);
    forgetEarlierContent();
    loadShownScreen(pathsOf(m_session.catalogue.screens()));
    updateUnsavedMark();
    // The restored work is this run's to keep safe now.
    m_autosave->flush();
    return true;
}

// The skin changed on disk: the editor takes the new version and stays on
// the screen on show.
void TCodeForm::reloadFromDisk()
{
    QString error;
    // A successful read also clears the history, so undo cannot reach back past the reload.
    if (!readSkinFile(m_session.state.currentSkinFile, &error)) {
        reportError(QStringLiteral("%1\nThe editor keeps the version it holds.").arg(error));
        return;
    }
    ReloadScreen();
    updateUnsavedMark();
}

void TCodeForm::ExportClick()
{
    if (!m_session.skinOpen()) {
        reportError(QStringLiteral("Open a skin before exporting a template."));
        return;
    }
    const QString file = UserPrompts::current().saveFileName(this, m_session.state.templateFolder, kTemplateFilter,
                                                             QStringLiteral(".xlt"));
    if (file.isEmpty())
        return;
    QString error;
    // Exports the section of the screen on show, taken from the working copy with its unsaved
    // edits, not from the file on disk.
    if (!SkinTemplate::exportToFile(m_session.TempXML, m_session.shown.sectionPath, file, &error))
        reportError(error);
}

void TCodeForm::ImportClick()
{
    if (!m_session.skinOpen()) {
        reportError(QStringLiteral("Open a skin before importing a template."));
        return;
    }
    const QString file = UserPrompts::current().openFileName(this, m_session.state.templateFolder, kTemplateFilter,
                                                             QStringLiteral(".xlt"));
    if (file.isEmpty())
        return;
    // The template is read completely before the working copy is touched, so an unreadable file
    // leaves the document alone. After an error in applyTo the screen is not rebuilt.
    SkinTemplate skinTemplate;
    QString error;
    if (!skinTemplate.load(file, &error)) {
        reportError(error);
        return;
    }
    try {
        skinTemplate.applyTo(m_session.TempXML);
    } catch (const SkinError &e) {
        reportError(e.message());
        return;
    }
    ReloadScreen();
}

// Switches to the screen or dialog of `thumbnailKey` by making it the current one and rebuilding;
// no file is written. The selection is cleared at the end as well, since ReloadScreen returns
// before its own clearing when no skin is open.
void TCodeForm::SaveState(const QString &thumbnailKey, SizeCheck check)
{
    if (m_session.shown.key.contains(QLatin1String("Screen_")) || m_session.shown.key.contains(QLatin1String("Dialog_"))) {
        m_session.state.currentThumbnail = thumbnailKey;
        ReloadScreen(check);
    }
    clearSelection();
}

// Begins decoding the picture of a screen that may be shown next, without changing the session or
// the canvas. An unknown key or a missing skin makes it do nothing.
void TCodeForm::expectScreen(const QString &thumbnailKey)
{
    const CatalogueEntry *entry = m_session.catalogue.entry(thumbnailKey);
    if (entry && m_session.skinOpen())
        m_backgroundDecode.start(m_session.imageFileOf(*entry));
}

void TCodeForm::forgetExpectedScreen()
{
    // The file may change before that screen is chosen; it is decoded then.
    m_backgroundDecode.drop();
}

void TCodeForm::showNeighbourScreen(int steps)
{
    if (m_session.skinOpen())
        SaveState(m_session.catalogue.keyAfter(m_session.state.currentThumbnail, steps));
}

// Rebuilds the screen named by state.currentThumbnail from the document as it is now. The caller
// changes the document or the key first. An unknown key or no open skin ends it before anything
// changes, the selection included.
void TCodeForm::ReloadScreen(SizeCheck check)
{
    const CatalogueEntry *entry = m_session.catalogue.entry(m_session.state.currentThumbnail);
    if (!entry || !m_session.skinOpen())
        return;
    m_session.shown.sectionPath = entry->path;
    m_session.shown.key = entry->key;
    // Nothing stays selected across a rebuild: the objects are new.
    clearSelection();
    // The key's beginning decides which list the loader gets: "Screen_0" gets the screens' paths,
    // a key without that beginning the dialogs'.
    const bool screen = entry->key.startsWith(QLatin1String("Screen_"));
    const QStringList catalogueList = pathsOf(screen ? m_session.catalogue.screens() : m_session.catalogue.dialogs());
    const bool home = entry->key == QLatin1String("Screen_0");
    const bool built = buildShownScreen(*entry, [&](ScreenLoader &loader) {
        loader.LoadScreen(entry->path, catalogueList);
        // Built with the screen, while its background is still being decoded.
        if (home)
            loadMainMenu(loader);
    });
    // buildShownScreen has already reported the error. The tool windows are not updated, and
    // screenShown is not sent.
    if (!built)
        return;
    try {
        ToolWindowLink &tools = m_session.toolWindows();
        tools.disableObjectFontControls();
        tools.showScreenSizes();
        // This has to come after the build, as the check compares the document with the picture
        // that setBackground stored. The caller must ask for it, and the catalogue must allow it
        // for this key.
        if (check == SizeCheck::Ask && ScreenCatalogue::sizeCheckedOn(entry->key))
            CheckImageSize();
    } catch (const SkinError &e) {
        reportError(e.message());
    }
    // Sent even when the block above reported an error, for the objects are built by then and
    // listeners such as the object list need them.
    emit screenShown();
}

// Builds the home screen after opening a skin or restoring a working copy. The list must be the
// screens' paths and not empty, and the caller must have set the shown key and section path.
void TCodeForm::loadShownScreen(const QStringList &catalogueList)
{
    buildShownScreen(m_session.catalogue.screens().constFirst(), [&](ScreenLoader &loader) {
        loader.LoadScreen(catalogueList.constFirst(), catalogueList);
        loadMainMenu(loader);
    });
}

void TCodeForm::loadMainMenu(ScreenLoader &loader)
{
    // The left buttons are built later than the rest of the strip, after the caller has compared
    // the document. The unsaved mark is therefore worked out again when they are done.
    loader.LoadMainMenu(QStringLiteral("Menu_"), TCSMenu::Buttons::WhenShown);
    if (auto *strip = qobject_cast<TCSMenu *>(m_session.state.mainMenuStrip.data()))
        connect(strip, &TCSMenu::leftButtonsBuilt, this, &TCodeForm::updateUnsavedMark);
}

// The common path of every rebuild here. The picture is decoded in the background while `build`
// creates the objects from the document; then the picture is collected and the canvas shown. False
// means that a SkinError stopped the objects; the background is set even so.
bool TCodeForm::buildShownScreen(const CatalogueEntry &entry, const std::function<void(ScreenLoader &)> &build)
{
    m_backgroundDecode.start(m_session.imageFileOf(entry));
    m_session.toolWindows().screenShown(entry.key);
    QString error;
    try {
        ScreenLoader loader(m_session, *m_workArea, loaderHandlers());
        build(loader);
    } catch (const SkinError &e) {
        // The message is kept until the canvas has been shown, so the user is not looking at the
        // previous screen while the error is reported.
        error = e.message();
    }
    setBackground(m_backgroundDecode.take());
    // On the display before the tool windows catch up with the new screen.
    canvas().showNow();
    if (error.isEmpty())
        return true;
    reportError(error);
    return false;
}

// Compares the picture with the section's WIDTH and HEIGHT and asks about each one that differs.
// With an 800 x 480 picture and a section of 800 x 600, the width passes, one question is asked,
// and a Yes writes 480 to HEIGHT.
void TCodeForm::CheckImageSize()
{
    // Without a picture there is no size to compare.
    if (m_session.shown.picture.isNull() || m_sizeAsked.contains(m_session.shown.sectionPath))
        return;
    const pugi::xml_node section = ExistingElement(m_session.TempXML, m_session.shown.sectionPath);
    const QSize image = m_session.shown.picture.size();
    const struct
    {
        const char *element;
        int size;
        const char *question;
    } checks[] = {
        {"WIDTH", image.width(), "Image Width is out of sync with XML Would you like me to Fix the XML?"},
        {"HEIGHT", image.height(), "Image Height is out of sync with XML Would you like me to Fix the XML?"},
    };
    // The answers are collected before anything is written, so both sizes go into one undo step,
    // and no step is touched when the user declines.
    QList<std::pair<QString, QString>> fixes;
    for (const auto &check : checks) {
        // Compared as text, so that "0480" is out of line with 480.
        const QString wanted = QString::number(check.size);
        if (ElementText(section.child(check.element)) == wanted)
            continue;
        // Noted before the answer is known, so a No counts too and the section is not asked about
        // again until forgetEarlierContent. The test at the top has already passed, so the second
        // size can still be asked about in this call.
        m_sizeAsked.insert(m_session.shown.sectionPath);
        if (UserPrompts::current().question(this, QString::fromLatin1(check.question), QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
            fixes.append({QString::fromLatin1(check.element), wanted});
    }
    if (fixes.isEmpty())
        return;
    // The fix is a step of its own, apart from whatever came before it.
    m_history->closeStep();
    const pugi::xml_node target = FindElement(m_session.TempXML, m_session.shown.sectionPath);
    for (const auto &[element, size] : fixes)
        WriteChildText(m_session.TempXML, target, element, size);
    // Closed again, so that the user's next edit does not join the fix and undo takes them back
    // separately.
    m_history->closeStep();
    m_session.toolWindows().showScreenSizes();
}

void TCodeForm::ApplyObjectEdit(TCSPanel *object)
{
    m_edits->ApplyObjectEdit(object);
}

void TCodeForm::ApplyPictureEdit(TCSIcon *picture)
{
    m_edits->ApplyPictureEdit(picture);
}

void TCodeForm::setBackground(const QImage &picture)
{
    m_session.shown.picture = picture;
    // Uses the section path set by the caller. The bounds come from the picture and the section
    // together, and the layout, the arranging and the fitting zoom rely on them.
    m_session.shown.bounds = ScreenBounds(picture, ExistingElement(m_session.TempXML, m_session.shown.sectionPath));
    m_workArea->Image->setPicture(QPixmap::fromImage(picture));
    m_workArea->Image->resize(picture.size());
    m_layout->GrowToScreen(m_session.shown.bounds);
}

// The mouse callbacks the loader gives to the objects it builds. The button and the position are
// dropped, so a press with another button selects just as the left one does.
ScreenLoader::Handlers TCodeForm::loaderHandlers()
{
    return {
        [this](QWidget *sender, Qt::MouseButton, Qt::KeyboardModifiers modifiers, QPoint) {
            ControlMouseDown(sender, modifiers);
        },
        [this](QWidget *sender, Qt::KeyboardModifiers, QPoint) { ControlMouseMoveObject(sender); },
        [this](QWidget *sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { ControlMouseUp(sender); },
    };
}

// Ctrl adds the object to the selection or takes it out. A plain press on an object already
// selected merely makes it the key, which keeps the others selected so that a drag can move them
// together; a press on another object selects it alone.
void TCodeForm::ControlMouseDown(QWidget *sender, Qt::KeyboardModifiers modifiers)
{
    EditorState &state = m_session.state;
    ToolWindowLink &tools = m_session.toolWindows();
    state.mouseDownOnObject = true;
    if (modifiers & Qt::ControlModifier)
        m_objectSelection->toggle(sender);
    else if (m_objectSelection->contains(sender))
        m_objectSelection->makeKey(sender);
    else
        m_objectSelection->select(sender);
    // From here on the key object counts, not the one pressed: after a Ctrl-click they can differ,
    // and when the last object was taken out there is none.
    sender = m_objectSelection->key();
    if (!sender)
        return;
    // The page is noted before the switch so that ControlMouseUp can return to it. With Screens
    // active, a press shows Object Properties and the release brings Screens back.
    state.savedNavigationPage = int(tools.activePage());
    tools.setActivePage(NavigationPage::ObjectProperties);
    tools.showObjectProperties(sender);
}

// Moves without a press are ignored, so passing over an object does not replace the page of the
// selected one.
void TCodeForm::ControlMouseMoveObject(QWidget *sender)
{
    if (m_session.state.mouseDownOnObject)
        m_session.toolWindows().showObjectProperties(sender);
}

void TCodeForm::ControlMouseUp(QWidget *sender)
{
    EditorState &state = m_session.state;
    ToolWindowLink &tools = m_session.toolWindows();
    // A drag, a resize or an icon move has just been stored: the page shows
    // what the element now holds.
    if (sender == state.currentObject)
        tools.showObjectProperties(sender);
    if (state.mouseDownOnObject) {
        // The page is the key object's, which a Ctrl-click on another one
        // adds to the selection without changing.
        if (QWidget *key = m_objectSelection->key())
            tools.showObjectFont(key);
        state.mouseDownOnObject = false;
    }
    tools.clearRichEdit();
    // A negative number means that no page was noted. The comparison avoids switching to the page
    // that is already active.
    if (state.savedNavigationPage >= 0 && NavigationPage(state.savedNavigationPage) != tools.activePage())
        tools.setActivePage(NavigationPage(state.savedNavigationPage));
}

// Returning true swallows the key, and false lets it go on to the widget. The order of the tests
// matters: first whose key it is, then Escape, then the case without a current object, and last
// the resizing and nudging, which need one.
bool TCodeForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    // Keys are previewed for the main window and whatever is docked in it;
    // floating tool windows keep theirs. An unused key travels up to the
    // parents, so only its first receiver is looked at.
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (!widget || widget != receiver || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    ToolWindowLink &tools = m_session.toolWindows();
    if (event->type() == QEvent::KeyRelease) {
        // A release puts back the normal tip after the one shown for Ctrl, and the widget still
        // gets the event.
        tools.setTip(1);
        return false;
    }
    const bool docked = m_layout->DockPanel1->isAncestorOf(widget) || m_layout->DockPanel2->isAncestorOf(widget);
    // Escape first takes back a drag still held, then the selection.
    if (key->key() == Qt::Key_Escape && !docked && canvas().cancelGesture())
        return true;
    if (key->key() == Qt::Key_Escape && !docked && m_objectSelection->count() > 0) {
        clearSelection();
        return true;
    }
    // Menu shortcuts are not lost to this, because Qt matches them before it delivers the key
    // press.
    if (!m_session.state.currentObject) {
        // Nothing to move: the key is dropped, unless it is typed into a
        // docked tool window and is not an arrow.
        return ObjectEdits::isArrow(key->key()) || !docked;
    }
    // Arrows on the number pad, and on some platforms the ordinary ones, carry the keypad flag.
    // Without it they are handled like the plain arrow keys.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Ctrl turns the arrows from moving the object into resizing it, which
    // the tip shown while Ctrl is held says.
    if (modifiers & Qt::ControlModifier) {
        tools.setTip(2);
        return m_edits->resize(key->key(), modifiers);
    }
    if (m_objectSelection->count() > 1)
        return m_edits->nudgeAll(m_objectSelection->objects(), key->key(), modifiers);
    return m_edits->nudge(key->key(), modifiers);
}
