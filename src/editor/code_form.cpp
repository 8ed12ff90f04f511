#include "code_form.h"

#include "document/element_path.h"
#include "document/skin_error.h"
#include "document/skin_template.h"
#include "editor/dock_site.h"
#include "editor/main_window_layout.h"
#include "editor/object_edits.h"
#include "editor/screen_loader.h"
#include "editor/splash_picture.h"
#include "editor/user_prompts.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_panel.h"
#include "objects/work_area.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

namespace {

const QString kSkinFilter = QStringLiteral("TR Skin File (skin.xml);;All Files (*)");
const QString kTemplateFilter = QStringLiteral("Template File (*.xlt *.XLT)");

QStringList pathsOf(const QVector<CatalogueEntry> &entries)
{
    QStringList paths;
    for (const CatalogueEntry &entry : entries)
        paths.append(entry.path);
    return paths;
}

} // namespace

TCodeForm::TCodeForm(QWidget *parent)
    : QMainWindow(parent)
    , m_edits(std::make_unique<ObjectEdits>(m_session))
{
    setWindowTitle(EditorState::baseCaption());
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);

    m_workArea = new TWorkArea(this);
    m_layout = new MainWindowLayout(*this, *m_workArea, m_session.state);
    connect(this, &TCodeForm::skinOpened, m_layout, [this] { m_layout->SkinOpened(m_session.shown.bounds); });
    m_splash = new QLabel(m_workArea);
    m_splash->setPixmap(SplashPicture(QSize(576, 428)));
    m_splash->setGeometry(197, -2, 576, 428);
    m_session.shown.key = QStringLiteral("Screen_0");

    createMenus();
    qApp->installEventFilter(this);
}

TCodeForm::~TCodeForm()
{
    qApp->removeEventFilter(this);
}

void TCodeForm::createMenus()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    QMenu *open = m_fileMenu->addMenu(QStringLiteral("&Open"));
    QAction *skin = open->addAction(QStringLiteral("&Skin"), this, &TCodeForm::OpenClick);
    skin->setObjectName(QStringLiteral("Skin1"));
    m_fileMenu->addAction(QStringLiteral("&Save"), this, &TCodeForm::Save1Click);
    m_fileMenu->addAction(QStringLiteral("Save &As"), this, &TCodeForm::SaveAs1Click);
    m_fileMenu->addAction(QStringLiteral("E&xit"), this, &TCodeForm::Exit1Click);

    QMenu *templates = menuBar()->addMenu(QStringLiteral("Template"));
    templates->addAction(QStringLiteral("Export"), this, &TCodeForm::ExportClick);
    templates->addAction(QStringLiteral("Import"), this, &TCodeForm::ImportClick);

    QMenu *setup = menuBar()->addMenu(QStringLiteral("Setup"));
    setup->addAction(QStringLiteral("Workspace Settings"), this, &TCodeForm::workspaceSettingsRequested);

    QMenu *windows = menuBar()->addMenu(QStringLiteral("Windows"));
    m_objectBarVisible = windows->addAction(QStringLiteral("Object Bar"));
    m_objectBarVisible->setCheckable(true);
    m_objectBarVisible->setChecked(true);
    connect(m_objectBarVisible, &QAction::triggered, this, &TCodeForm::objectBarVisibleClicked);
    m_navigationBarVisible = windows->addAction(QStringLiteral("Navigation Bar"));
    m_navigationBarVisible->setCheckable(true);
    m_navigationBarVisible->setChecked(true);
    connect(m_navigationBarVisible, &QAction::triggered, this, &TCodeForm::navigationBarVisibleClicked);
}

void TCodeForm::reportError(const QString &text)
{
    UserPrompts::current().message(this, text);
}

void TCodeForm::updateCaption()
{
    setWindowTitle(EditorState::baseCaption() + QStringLiteral(" - ") + m_session.state.currentSkinFile);
}

bool TCodeForm::hasUnsavedEdits() const
{
    return m_session.skinOpen() && m_session.TempXML.toBytes() != m_session.OrgXML.toBytes();
}

void TCodeForm::OpenClick()
{
    const QString file = UserPrompts::current().openFileName(this, m_session.state.folders.skinOpenFolder,
                                                             kSkinFilter, QStringLiteral(".xml"));
    if (!file.isEmpty())
        openSkin(file);
}

bool TCodeForm::openSkin(const QString &fileName)
{
    EditorState &state = m_session.state;
    const QString file = QFileInfo(fileName).absoluteFilePath();
    const bool sameFile = file == state.currentSkinFile;
    if (!sameFile && hasUnsavedEdits()) {
        const auto answer = UserPrompts::current().question(
            this, QStringLiteral("Save the changes to %1 before opening another skin?").arg(state.currentSkinFile),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !Save1Click()))
            return false;
    }
    // Parse into a separate document first: a skin that cannot be read must
    // leave the open one, its edits and the screen exactly as they were.
    if (!sameFile) {
        SkinDocument parsed;
        QString error;
        if (!parsed.load(file, &error)) {
            reportError(error);
            return false;
        }
        m_session.TempXML.copyFrom(parsed);
        m_session.OrgXML.copyFrom(parsed);
    }

    ToolWindowLink &tools = m_session.toolWindows();
    tools.setTip(0);
    state.currentSkinFile = file;
    state.currentSkinFolder = QFileInfo(file).absolutePath() + QLatin1Char('/');
    updateCaption();
    tools.buildThumbnails();

    const CatalogueEntry &home = m_session.catalogue.screens().constFirst();
    m_session.shown.sectionPath = home.path;
    setBackground(QImage(m_session.imageFileOf(home)));
    tools.setImageSize(m_session.shown.picture.width(), m_session.shown.picture.height());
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
    state.currentObject = nullptr;
    emit skinOpened();
    return true;
}

bool TCodeForm::Save1Click()
{
    EditorState &state = m_session.state;
    QString error;
    if (!m_session.skinOpen()) {
        reportError(QStringLiteral("There is no skin open to save."));
        return false;
    }
    if (!m_session.TempXML.save(state.currentSkinFile, &error) || !m_session.OrgXML.load(state.currentSkinFile, &error)) {
        reportError(error);
        return false;
    }
    updateCaption();
    return true;
}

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
    if (!m_session.TempXML.save(file, &error) || !m_session.OrgXML.load(file, &error)) {
        reportError(error);
        return;
    }
    // Images still come from the folder of the skin that was opened.
    m_session.state.currentSkinFile = QFileInfo(file).absoluteFilePath();
    updateCaption();
}

void TCodeForm::Exit1Click()
{
    close();
}

void TCodeForm::closeEvent(QCloseEvent *event)
{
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
    QMainWindow::closeEvent(event);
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

void TCodeForm::SaveState(const QString &thumbnailKey)
{
    if (m_session.shown.key.contains(QLatin1String("Screen_")) || m_session.shown.key.contains(QLatin1String("Dialog_"))) {
        m_session.state.currentThumbnail = thumbnailKey;
        ReloadScreen();
    }
    m_session.state.currentObject = nullptr;
}

void TCodeForm::ReloadScreen()
{
    const CatalogueEntry *entry = m_session.catalogue.entry(m_session.state.currentThumbnail);
    if (!entry || !m_session.skinOpen())
        return;
    m_session.shown.sectionPath = entry->path;
    m_session.shown.key = entry->key;
    setBackground(QImage(m_session.imageFileOf(*entry)));
    // Nothing stays selected across a rebuild: the objects are new.
    m_session.state.currentObject = nullptr;
    const bool screen = entry->key.startsWith(QLatin1String("Screen_"));
    const QStringList catalogueList = pathsOf(screen ? m_session.catalogue.screens() : m_session.catalogue.dialogs());
    try {
        ScreenLoader(m_session, *m_workArea, loaderHandlers()).LoadScreen(entry->path, catalogueList);
        ToolWindowLink &tools = m_session.toolWindows();
        tools.disableObjectFontControls();
        tools.showScreenSizes();
        if (ScreenCatalogue::sizeCheckedOn(entry->key))
            CheckImageSize();
        if (entry->key == QLatin1String("Screen_0"))
            ScreenLoader(m_session, *m_workArea, loaderHandlers()).LoadMainMenu(QStringLiteral("Menu_"));
    } catch (const SkinError &e) {
        reportError(e.message());
    }
}

void TCodeForm::loadShownScreen(const QStringList &catalogueList)
{
    try {
        ScreenLoader loader(m_session, *m_workArea, loaderHandlers());
        loader.LoadScreen(catalogueList.constFirst(), catalogueList);
        loader.LoadMainMenu(QStringLiteral("Menu_"));
    } catch (const SkinError &e) {
        reportError(e.message());
    }
}

void TCodeForm::CheckImageSize()
{
    // Without a picture there is no size to compare.
    if (m_session.shown.picture.isNull())
        return;
    pugi::xml_node section = FindElement(m_session.TempXML, m_session.shown.sectionPath);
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
    for (const auto &check : checks) {
        pugi::xml_node child = section.child(check.element);
        if (!child)
            child = section.append_child(check.element);
        const QString stored = ElementText(child);
        if (stored == QString::number(check.size))
            continue;
        if (UserPrompts::current().question(this, QString::fromLatin1(check.question), QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
            WriteChildText(section, QString::fromLatin1(check.element), QString::number(check.size));
    }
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
    m_session.shown.bounds = ScreenBounds(picture, FindElement(m_session.TempXML, m_session.shown.sectionPath));
    m_workArea->Image->setPicture(QPixmap::fromImage(picture));
    m_workArea->Image->resize(picture.size());
    m_layout->GrowToScreen(m_session.shown.bounds);
}

ScreenLoader::Handlers TCodeForm::loaderHandlers()
{
    return {
        [this](QWidget *sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { ControlMouseDown(sender); },
        [this](QWidget *sender, Qt::KeyboardModifiers, QPoint) { ControlMouseMoveObject(sender); },
        [this](QWidget *sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { ControlMouseUp(sender); },
    };
}

void TCodeForm::ControlMouseDown(QWidget *sender)
{
    EditorState &state = m_session.state;
    ToolWindowLink &tools = m_session.toolWindows();
    state.mouseDownOnObject = true;
    state.currentObject = sender;
    state.savedNavigationPage = int(tools.activePage());
    tools.setActivePage(NavigationPage::ObjectProperties);
    tools.showObjectProperties(sender);
}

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
        tools.showObjectFont(sender);
        state.mouseDownOnObject = false;
    }
    tools.clearRichEdit();
    if (state.savedNavigationPage >= 0 && NavigationPage(state.savedNavigationPage) != tools.activePage())
        tools.setActivePage(NavigationPage(state.savedNavigationPage));
}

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
        tools.setTip(1);
        return false;
    }
    if (!m_session.state.currentObject) {
        // Nothing to move: the key is dropped, unless it is typed into a
        // docked tool window and is not an arrow.
        const bool docked = m_layout->DockPanel1->isAncestorOf(widget) || m_layout->DockPanel2->isAncestorOf(widget);
        return ObjectEdits::isArrow(key->key()) || !docked;
    }
    if (key->modifiers() & Qt::ControlModifier)
        tools.setTip(2);
    return m_edits->nudge(key->key(), key->modifiers() & ~Qt::KeypadModifier);
}
