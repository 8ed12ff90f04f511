/*
 * Builds the dock with its four pages and passes calls on to the property and font editors that
 * live on them. Thumbnails are built either at once or after the canvas has next been painted, and
 * m_thumbnailsWaiting marks a build that is still owed. Their pictures go through m_decoder and
 * may arrive after the entries, so whoever needs them complete waits for it to be idle. The screen
 * on display is remembered by key in m_shownKey, because the entry widgets are replaced at each
 * build and have to be framed anew.
 */
#include "navigation_bar.h"

#include "color_panel.h"
#include "editor/canvas_view.h"
#include "editor/code_form.h"
#include "editor/next_paint_notifier.h"
#include "global_font_editor.h"
#include "objects/work_area.h"
#include "object_font_editor.h"
#include "object_property_box.h"
#include "object_property_editor.h"
#include "object_tool_bar.h"
#include "support/asset_resolver.h"
#include "thumbnail_entry.h"
#include "thumbnail_tab_builder.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <tuple>

TNavigationBar1::TNavigationBar1(TCodeForm &codeForm, TObjectToolBar1 &objectToolBar)
    : QDockWidget(QStringLiteral("Navigation Bar - Drag to Main Form to Dock and Detach"), &codeForm)
    , m_codeForm(codeForm)
{
    setObjectName(QStringLiteral("NavigationBar1"));
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

    auto *client = new QWidget(this);
    client->setFont(QFont(QStringLiteral("Tahoma"), 8));
    client->setFixedSize(1025, 326);
    setWidget(client);

    MainTabControl = new QTabWidget(client);
    MainTabControl->setObjectName(QStringLiteral("MainTabControl"));
    MainTabControl->setGeometry(3, 8, 1014, 246);
    MainTabControl->setFocusPolicy(Qt::NoFocus);
    MainTabControl->tabBar()->setFocusPolicy(Qt::NoFocus);
    auto page = [this](const QString &name, const QString &caption) {
        auto *tab = new QWidget;
        tab->setObjectName(name);
        MainTabControl->addTab(tab, caption);
        return tab;
    };
    // The order of these four calls fixes the tab indexes, which activePage() and setActivePage()
    // cast to and from NavigationPage. A page added or moved here needs the same change in that
    // enumeration.
    ScreensTab = page(QStringLiteral("ScreensTab"), QStringLiteral("ScreensTab"));
    DialogTab = page(QStringLiteral("DialogTab"), QStringLiteral("DialogsTab"));
    ObjProp = page(QStringLiteral("ObjProp"), QStringLiteral("Object Properties"));
    GlobProp = page(QStringLiteral("GlobProp"), QStringLiteral("Global Properties"));
    MainTabControl->tabBar()->installEventFilter(this);

    RichEdit = new QPlainTextEdit(client);
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setReadOnly(true);
    RichEdit->setGeometry(3, 258, 1014, 60);
    RichEdit->hide();

    properties = new ObjectPropertyBox([this] { return !m_codeForm.state().currentObject.isNull(); }, ObjProp);
    properties->setGeometry(4, 4, 300, 210);
    m_propertyEditor = new ObjectPropertyEditor(codeForm, *properties);
    // The lambda refers to the tool bar itself and reads its button at each call, so the tool bar
    // must live as long as the font editor may ask.
    objectFont = new ObjectFontEditor(
        codeForm, *properties, [&objectToolBar] { return objectToolBar.CheckButtonFonts->isChecked(); }, ObjProp);
    objectFont->setGeometry(316, 8, 300, 200);
    objectFont->colorPanel->move(640, 2);

    globalFont = new GlobalFontEditor(codeForm, [this] { DisableObjectFontControls(); }, GlobProp);
    globalFont->setGeometry(4, 4, 320, 200);
    // In the page's coordinates, just right of the group, which ends at 4 + 320 = 324.
    globalFont->colorPanel->move(340, 2);
    connect(globalFont->Button2, &QPushButton::clicked, objectFont, &ObjectFontEditor::LFontColorButtonClick);

    connect(&objectToolBar, &TObjectToolBar1::objectFontControlsInvalidated, this,
            &TNavigationBar1::DisableObjectFontControls);
    connect(&objectToolBar, &TObjectToolBar1::imageSetSwitched, this, &TNavigationBar1::buildThumbnails);
    m_workAreaPainted = new NextPaintNotifier(codeForm.canvas(), this);
    // The flag is checked because buildThumbnails() may have been called directly in the meantime;
    // the paint then has nothing left to build.
    connect(m_workAreaPainted, &NextPaintNotifier::painted, this, [this] {
        if (m_thumbnailsWaiting)
            buildThumbnails();
    });

    FormCreate(objectToolBar);
}

TNavigationBar1::~TNavigationBar1()
{
    // Entries must not wait for pictures that arrive after they are gone.
    m_decoder.waitForIdle();
}

// Floats both bars around the main window with a gap of 5 pixels. With a frame of 800 by 600 at
// (100, 50), the tool bar goes to (905, 50) and this bar to (100, 655). Each is made floating
// before it is moved, as a docked bar's place is set by the main window. The skin controls start
// out disabled.
void TNavigationBar1::FormCreate(TObjectToolBar1 &objectToolBar)
{
    const QRect main = m_codeForm.frameGeometry();
    objectToolBar.setFloating(true);
    objectToolBar.move(main.left() + main.width() + 5, main.top());
    objectToolBar.show();
    setFloating(true);
    move(main.left(), main.top() + main.height() + 5);
    DisableSkinControls();
    recordDockSize();
}

// Hands the work to the free function of the same name; without the leading "::" the lookup would
// stop at this member. The callbacks capture this bar and tell the editor which screen to expect,
// to show or to forget.
void TNavigationBar1::BuildThumbnailTab(const ThumbnailGrid &grid, const QString &imageFolder,
                                       const QStringList &pathList, const QStringList &imageList, QWidget *page,
                                       const QStringList &nameList)
{
    // CurrentThumbnail is kept by name, so it points at the new entry of the
    // same name once the page is rebuilt.
    const ThumbnailActions actions{
        [this](const QString &name) { m_codeForm.expectScreen(name); },
        [this](const QString &name) { m_codeForm.SaveState(name); },
        [this](const QString &) { m_codeForm.forgetExpectedScreen(); },
    };
    ::BuildThumbnailTab(page, grid, m_codeForm.state().currentSkinFolder, imageFolder, pathList, imageList, nameList,
                        m_decoder, actions);
}

void TNavigationBar1::buildThumbnails()
{
    // Cleared first, so a direct call also settles a build that was waiting for the canvas.
    m_thumbnailsWaiting = false;
    const ScreenCatalogue &catalogue = m_codeForm.catalogue();
    // Splits the entries into three lists that run in parallel: the same index in each belongs to
    // the same entry.
    auto lists = [](const QVector<CatalogueEntry> &entries) {
        QStringList paths, images, names;
        for (const CatalogueEntry &entry : entries) {
            paths << entry.path;
            images << entry.imageFile;
            names << entry.name;
        }
        return std::tuple{paths, images, names};
    };
    const ThumbnailLayout &layout = catalogue.layout;
    // The measures of the screens' grid come with the catalogue, those of the dialogs' grid are
    // fixed here.
    const ThumbnailGrid screens{QStringLiteral("Screen_"), layout.thumbWidth, layout.thumbHeight, layout.thumbsPerRow,
                                layout.thumbGap, layout.rowSpacing, layout.labelOffset, 80};
    const ThumbnailGrid dialogs{QStringLiteral("Dialog_"), 60, 60, 12, 15, 45, 60, 70};
    const auto [screenPaths, screenImages, screenNames] = lists(catalogue.screens());
    BuildThumbnailTab(screens, ScreenCatalogue::screenFolder(), screenPaths, screenImages, ScreensTab, screenNames);
    const auto [dialogPaths, dialogImages, dialogNames] = lists(catalogue.dialogs());
    BuildThumbnailTab(dialogs, ScreenCatalogue::dialogFolder(), dialogPaths, dialogImages, DialogTab, dialogNames);
    // The entries are new widgets, so the frame has to be set again from m_shownKey.
    frameShownEntry();
}

void TNavigationBar1::buildThumbnailsBehindFirstScreen()
{
    // Set before the notifier is armed, so that the flag is already there whenever the paint is
    // reported.
    m_thumbnailsWaiting = true;
    m_workAreaPainted->arm();
}

bool TNavigationBar1::waitForThumbnails()
{
    // Never built here: a wait sees the entries arrive the way the user does.
    if (m_thumbnailsWaiting) {
        // Handles events until the canvas is painted or 30 seconds have passed. The constructor's
        // slot hangs on the same signal, so the entries are built by the time exec() returns. The
        // timer is tied to the loop and goes with it when the paint comes first.
        QEventLoop loop;
        connect(m_workAreaPainted, &NextPaintNotifier::painted, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    m_decoder.waitForIdle();
    // False means the time ran out before the canvas was painted, and the build is still owed.
    return !m_thumbnailsWaiting;
}

// Replaces the pictures in the entries already there and keeps the widgets. Entries are found by
// key, which is their object name; a key without a widget is passed over.
void TNavigationBar1::refreshThumbnailPictures()
{
    const QString skinFolder = m_codeForm.state().currentSkinFolder;
    const ScreenCatalogue &catalogue = m_codeForm.catalogue();
    for (const auto *entries : {&catalogue.screens(), &catalogue.dialogs()})
        for (const CatalogueEntry &entry : *entries)
            if (ThumbnailEntry *shown = thumbnail(entry.key))
                ShowThumbnailPicture(
                    shown, AssetResolver::find(skinFolder, ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile),
                    m_decoder);
}

// Any name that does not start with "Dialog_" is looked for on the screens page. Returns null when
// the page has no such entry, as before the first build.
ThumbnailEntry *TNavigationBar1::thumbnail(const QString &name) const
{
    QWidget *page = name.startsWith(QLatin1String("Dialog_")) ? DialogTab : ScreensTab;
    return page->findChild<ThumbnailEntry *>(name, Qt::FindDirectChildrenOnly);
}

void TNavigationBar1::screenShown(const QString &key)
{
    m_shownKey = key;
    frameShownEntry();
    const bool dialog = key.startsWith(QLatin1String("Dialog_"));
    // Switches only between the two thumbnail pages. For a key starting with "Dialog_" the screens
    // page gives way to the dialogs page, but a user on "Object Properties" or "Global Properties"
    // stays there.
    if (activePage() == (dialog ? NavigationPage::Screens : NavigationPage::Dialogs))
        setActivePage(dialog ? NavigationPage::Dialogs : NavigationPage::Screens);
}

void TNavigationBar1::frameShownEntry()
{
    // Goes through both pages, so the frame also leaves the former entry when the new one is on
    // the other page.
    for (QWidget *page : {ScreensTab, DialogTab})
        for (ThumbnailEntry *entry : page->findChildren<ThumbnailEntry *>(Qt::FindDirectChildrenOnly))
            entry->setShown(entry->objectName() == m_shownKey);
}

NavigationPage TNavigationBar1::activePage() const
{
    return NavigationPage(MainTabControl->currentIndex());
}

void TNavigationBar1::setActivePage(NavigationPage page)
{
    MainTabControl->setCurrentIndex(int(page));
}

void TNavigationBar1::setSkinControlsEnabled(bool on)
{
    // This alone greys everything on the pages. The controls below are also set one by one,
    // because a widget that was disabled itself stays so when its parent is enabled again.
    MainTabControl->setEnabled(on);
    for (QWidget *control : globalFont->skinControls())
        control->setEnabled(on);
    for (PropertyField field : {PropertyField::Top, PropertyField::Left, PropertyField::Width, PropertyField::Height,
                                PropertyField::XOffset, PropertyField::YOffset})
        properties->field(field)->setEnabled(on);
}

void TNavigationBar1::EnableSkinControls()
{
    setSkinControlsEnabled(true);
}

void TNavigationBar1::DisableSkinControls()
{
    setSkinControlsEnabled(false);
}

void TNavigationBar1::ShowObjectProperties(QWidget *object)
{
    m_propertyEditor->ShowObjectProperties(object);
}

void TNavigationBar1::ShowObjectFont(QWidget *object)
{
    objectFont->ShowObjectFont(object);
}

void TNavigationBar1::ShowPictureGeometry(TCSIcon *picture)
{
    m_propertyEditor->ShowPictureGeometry(picture);
    // A null picture is passed on to the property editor as well, but leaves the font controls as
    // they are.
    if (picture)
        DisableObjectFontControls();
}

void TNavigationBar1::EnableObjectFontControls()
{
    objectFont->EnableObjectFontControls();
}

void TNavigationBar1::DisableObjectFontControls()
{
    objectFont->DisableObjectFontControls();
}

bool TNavigationBar1::eventFilter(QObject *watched, QEvent *event)
{
    // A page the user chose by its tab is the page to come back to.
    if (watched == MainTabControl->tabBar() && event->type() == QEvent::MouseButtonRelease)
        m_codeForm.state().savedNavigationPage = MainTabControl->currentIndex();
    // The click is noted, not consumed. Page changes made through setActivePage() do not come by
    // here and leave the saved page alone.
    return QDockWidget::eventFilter(watched, event);
}

void TNavigationBar1::closeEvent(QCloseEvent *event)
{
    // Keeps the item in step when the bar is closed by its own button; the pointer is checked as
    // there may be no such action.
    if (QAction *item = m_codeForm.navigationBarVisibleAction())
        item->setChecked(false);
    QDockWidget::closeEvent(event);
}

void TNavigationBar1::resizeEvent(QResizeEvent *event)
{
    QDockWidget::resizeEvent(event);
    recordDockSize();
}

// Recorded while floating, so the size is there when a dock starts.
void TNavigationBar1::recordDockSize()
{
    if (!isFloating())
        return;
    EditorState &state = m_codeForm.state();
    // The width is that of the fixed client widget, 1025, while the height is that of the whole
    // floating window with its title bar.
    state.navigationBarDockWidth = widget()->width();
    state.navigationBarDockHeight = frameGeometry().height();
}
