#pragma once

#include "editor/arrange.h"
#include "editor/background_decode.h"
#include "editor/property_clipboard.h"
#include "editor/editor_session.h"
#include "editor/recent_skins.h"
#include "editor/screen_loader.h"
#include "editor/skin_image_watcher.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class TCSIcon;
class TCSPanel;
class TWorkArea;
class Autosave;
class CanvasPanel;
class CanvasView;
class EditHistory;
class MainWindowLayout;
class NextPaintNotifier;
class ObjectEdits;
class ObjectSelection;
class SelectionFollower;
class PictureRefresh;
class SkinDiskMonitor;

// The main window: the menu, the work area showing one screen of the open
// skin at a zoom level (100 %: its natural size), and the dock sites of the two tool windows. The
// work itself is done by collaborators (ScreenLoader, ObjectEdits,
// MainWindowLayout, SkinTemplate); this class wires them to menus, keys and
// mouse events and switches between screens.
class TCodeForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TCodeForm(QWidget *parent = nullptr);
    ~TCodeForm() override;

    EditorSession &session() { return m_session; }
    EditorState &state() { return m_session.state; }
    SkinDocument &TempXML() { return m_session.TempXML; }
    const SavedSkin &OrgXML() const { return m_session.OrgXML; }
    ScreenCatalogue &catalogue() { return m_session.catalogue; }
    TWorkArea *workArea() const { return m_workArea; }
    // What shows the work area: on the screen, magnified, with the selection.
    CanvasView &canvas() const;
    // The zoom in percent; setting it changes nothing in the skin. setZoom
    // keeps the window's size (the canvas scrolls); zoomAndLayOut sizes the
    // window to show as much of the screen as the desktop has room for.
    int zoom() const;
    void setZoom(int percent);
    void zoomAndLayOut(int percent);
    // The largest zoom at which the whole screen fits the window.
    int fittingZoom() const;
    // View > Preview: the screen as the device shows it.
    void setPreview(bool on);
    // The window's size, its dock sites and the docking of the tool windows.
    MainWindowLayout &windowLayout() const { return *m_layout; }
    // The arrow-key nudge, the bounds objects are kept in and the apply operations.
    ObjectEdits &objectEdits() const { return *m_edits; }
    // The selected objects of the shown screen; the key object is the current one.
    ObjectSelection &selection() const { return *m_objectSelection; }
    // Arrange menu: lines up, spaces or sizes the selected objects as one step.
    void arrange(Arrange::Command command);
    enum class ArrangeRelativeTo { KeyObject, Selection, Screen };
    void setArrangeRelativeTo(ArrangeRelativeTo reference) { m_arrangeRelativeTo = reference; }
    // Edit > Copy: the key object's values on the clipboard. Edit > Paste
    // Properties: one group of them onto every selected object, as one step.
    void copyObject();
    void pasteProperties(PropertyClipboard::Group group);
    QString shownScreenKey() const { return m_session.shown.key; }
    QString shownSectionPath() const { return m_session.shown.sectionPath; }
    const QImage &backgroundImage() const { return m_session.shown.picture; }
    void setToolWindowLink(ToolWindowLink *link) { m_session.setToolWindowLink(link); }

    // File menu. openSkin is OpenClick after the file was chosen; it returns
    // false when the skin was not opened (and then nothing has changed).
    void OpenClick();
    bool openSkin(const QString &fileName);
    bool Save1Click();
    void SaveAs1Click();
    void Exit1Click();
    // The working copy differs from the file on disk.
    bool hasUnsavedEdits() const;
    // Undo and redo of the working copy.
    EditHistory &history() const { return *m_history; }
    // Opens a skin with a working copy kept from an earlier run in place of
    // the file's content, marked unsaved; the file is not written.
    bool restoreWorkingCopy(const QString &fileName, const QByteArray &workingCopy);
    // The recovery copy of unsaved work.
    Autosave &autosave() const { return *m_autosave; }
    // The watch on the skin's images, and the pictures that follow them.
    SkinImageWatcher &imageWatcher() const { return *m_imageWatcher; }
    PictureRefresh &pictureRefresh() const { return *m_pictureRefresh; }

    // Template menu.
    void ExportClick();
    void ImportClick();

    // Whether showing a screen asks about a stored size out of line with its
    // picture: when the user chose the screen, not when an edit, an undo or a
    // filter rebuilds it.
    enum class SizeCheck { Skip, Ask };
    // Shows the screen of a thumbnail ("Screen_3", "Dialog_12") and clears the selection.
    void SaveState(const QString &thumbnailKey, SizeCheck check = SizeCheck::Ask);
    // The screen of a thumbnail may be shown soon (the button went down on
    // it): its background starts decoding. Forgotten unless shown by the
    // time forgetExpectedScreen() is called.
    void expectScreen(const QString &thumbnailKey);
    void forgetExpectedScreen();
    // Shows the screen or dialog `steps` on from the one on show, in the
    // browser's order (Windows > Next Screen and Previous Screen).
    void showNeighbourScreen(int steps);
    // Rebuilds the screen of the current thumbnail from the working copy.
    void ReloadScreen(SizeCheck check = SizeCheck::Skip);
    // Offers to store the picture's size in the section on show when the
    // stored size differs, once per screen while the skin is open. Each Yes is
    // written as one step of its own.
    void CheckImageSize();

    void ApplyObjectEdit(TCSPanel *object);
    void ApplyPictureEdit(TCSIcon *picture);

    // The selection handlers every skin object reports its mouse to. A press
    // selects the object; with Ctrl it goes in or out of the selection; on a
    // selected object it makes that one the key.
    void ControlMouseDown(QWidget *sender, Qt::KeyboardModifiers modifiers = {});
    void ControlMouseMoveObject(QWidget *sender);
    void ControlMouseUp(QWidget *sender);

    QAction *objectBarVisibleAction() const { return m_objectBarVisible; }
    QAction *navigationBarVisibleAction() const { return m_navigationBarVisible; }

signals:
    void workspaceSettingsRequested();
    void objectBarVisibleClicked(bool visible);
    void navigationBarVisibleClicked(bool visible);
    // A skin was opened and the home screen is on show (layout may follow).
    void skinOpened();
    // The screen on show was built afresh from the working copy.
    void screenShown();
    // The window is about to close for good: the user did not cancel.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenus();
    void createViewMenu();
    void createArrangeMenu();
    // Nothing selected: the objects of a rebuilt screen are new.
    void clearSelection();
    void selectionChanged();
    void selectBand(const QRect &skin, bool adding);
    void selectAll();
    // The zoom a skin opens at: where the user left it this session, else
    // 100 % when the screen fits, else Fit.
    void zoomForOpenedSkin();
    void showZoom();
    // Shows the picture of the section on show and takes the screen's bounds
    // from it (or from the section when there is no picture); a screen
    // larger than the work area makes it and the window grow.
    void setBackground(const QImage &picture);
    // Builds the home screen of `catalogueList` and the main menu.
    void loadShownScreen(const QStringList &catalogueList);
    // Builds the objects of `entry`, the screen on show, with `build` while
    // its picture decodes, then shows the picture; an error in the skin is
    // reported once both are in place. False after such an error.
    bool buildShownScreen(const CatalogueEntry &entry, const std::function<void(ScreenLoader &)> &build);
    ScreenLoader::Handlers loaderHandlers();
    // The home screen's menu strip; a hidden one builds its buttons when
    // first shown, and the unsaved mark then follows what their reading did.
    void loadMainMenu(ScreenLoader &loader);
    void reportError(const QString &text);
    void updateCaption();
    void updateUnsavedMark();
    void fillRecentMenu();
    void rememberOpenedSkin();
    void watchOpenedSkinImages();
    void showObjectStatus(QWidget *object);
    void openRecent(const QString &file);
    void showChangedScreen(const QString &path);
    // The working copy holds new content: no step and no answer of the old
    // one applies to it.
    void forgetEarlierContent();
    // The working copy holds `file` as it is on disk: the saved version the
    // edits are measured against and what the watcher compares the file with.
    void inStepWithDisk(const QString &file, const QByteArray &bytes);
    // Reads `file` into the working copy as a fresh start; on failure the
    // working copy is as it was and `error` says why.
    bool readSkinFile(const QString &file, QString *error);
    void reloadFromDisk();

    EditorSession m_session;
    RecentSkins m_recentSkins;
    // The skin just opened goes on the recent list once its first screen has
    // been painted (or the list is wanted sooner): the list is then written
    // to disk, which takes longer than painting and must not come first.
    QString m_skinToRemember;
    NextPaintNotifier *m_workAreaPainted = nullptr;
    // The images of the skin just opened, as they were before any was read.
    // Setting up their watches takes longer than painting the first screen,
    // so the watch begins after that paint and reports what changed since.
    QString m_imageFolderToWatch;
    SkinImageWatcher::Snapshot m_imagesBeforeOpen;
    // The sections whose size the user was asked about since the skin opened.
    QSet<QString> m_sizeAsked;
    std::unique_ptr<ObjectEdits> m_edits;
    // Outlives the history, whose stack reports its clearing when destroyed.
    std::unique_ptr<Autosave> m_autosave;
    std::unique_ptr<EditHistory> m_history;
    SkinDiskMonitor *m_diskMonitor = nullptr;
    SkinImageWatcher *m_imageWatcher = nullptr;
    PictureRefresh *m_pictureRefresh = nullptr;
    BackgroundDecode m_backgroundDecode;
    TWorkArea *m_workArea = nullptr;
    MainWindowLayout *m_layout = nullptr;
    QLabel *m_splash = nullptr;
    CanvasPanel *m_panel = nullptr;
    ObjectSelection *m_objectSelection = nullptr;
    ArrangeRelativeTo m_arrangeRelativeTo = ArrangeRelativeTo::KeyObject;
    SelectionFollower *m_selection = nullptr;
    // The zoom each skin was last seen at in this session, by skin file.
    QHash<QString, int> m_zoomOfSkin;
    QLabel *m_zoomStatus = nullptr;
    QAction *m_preview = nullptr;
    QWidget *m_arrangeBar = nullptr;
    QLabel *m_objectStatus = nullptr;
    QLabel *m_cursorStatus = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    QAction *m_objectBarVisible = nullptr;
    QAction *m_navigationBarVisible = nullptr;
};
