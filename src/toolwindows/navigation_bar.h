#pragma once

#include "editor/tool_window_link.h"
#include "thumbnail_decoder.h"

#include <QDockWidget>

class GlobalFontEditor;
class NextPaintNotifier;
class ObjectFontEditor;
class ObjectPropertyBox;
class ObjectPropertyEditor;
class QPlainTextEdit;
class QTabWidget;
class TCodeForm;
class TCSIcon;
class ThumbnailEntry;
class TObjectToolBar1;
struct ThumbnailGrid;

// The navigation window: the screen and dialog browser, the "Object
// Properties" page (geometry fields, per-object font and colour) and the
// "Global Properties" page. It floats below the main window and docks only
// at its bottom edge.
class TNavigationBar1 : public QDockWidget
{
    Q_OBJECT

public:
    // Created after the object tool window, which it places beside the main
    // window and whose "Button Fonts" box it reads.
    TNavigationBar1(TCodeForm &codeForm, TObjectToolBar1 &objectToolBar);
    ~TNavigationBar1() override;

    QTabWidget *MainTabControl;
    QWidget *ScreensTab;
    QWidget *DialogTab;
    QWidget *ObjProp;
    QWidget *GlobProp;
    QPlainTextEdit *RichEdit; // hidden; cleared on every release over an object
    ObjectPropertyBox *properties;
    ObjectFontEditor *objectFont;
    GlobalFontEditor *globalFont;

    // Rebuilds one browser page from catalogue-shaped lists.
    void BuildThumbnailTab(const ThumbnailGrid &grid, const QString &imageFolder, const QStringList &pathList,
                           const QStringList &imageList, QWidget *page, const QStringList &nameList);
    // Both pages from the catalogue, screens first (after an image-set
    // switch).
    void buildThumbnails();
    // The same after an open, once the work area has painted the skin's
    // first screen: that screen is what the user waits for, and it should
    // share neither the GUI thread with 48 new entries nor the cores with
    // their pictures.
    void buildThumbnailsBehindFirstScreen();
    bool thumbnailsWaiting() const { return m_thumbnailsWaiting; }
    // Runs the event loop until the entries that wait for the first screen
    // have been built, then blocks until every picture asked for has been
    // delivered (tests, benchmarks). False when the entries did not come
    // within half a minute.
    bool waitForThumbnails();
    // Shows the pictures of both pages as they are on disk now.
    void refreshThumbnailPictures();
    // The browser entry of "Screen_n" or "Dialog_n"; nullptr when there is none.
    ThumbnailEntry *thumbnail(const QString &name) const;
    // The work area shows the screen of `key`: its entry is framed, and a
    // browser page that the user is looking at turns to the page that holds
    // it.
    void screenShown(const QString &key);
    // Pictures still being decoded for the browser.
    ThumbnailDecoder &decoder() { return m_decoder; }

    NavigationPage activePage() const;
    void setActivePage(NavigationPage page);

    void EnableSkinControls();
    void DisableSkinControls();

    void ShowObjectProperties(QWidget *object);
    void ShowObjectFont(QWidget *object);
    void ShowPictureGeometry(TCSIcon *picture);
    void EnableObjectFontControls();
    void DisableObjectFontControls();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(TObjectToolBar1 &objectToolBar);
    void setSkinControlsEnabled(bool on);
    void recordDockSize();
    void frameShownEntry();

    TCodeForm &m_codeForm;
    ThumbnailDecoder m_decoder;
    NextPaintNotifier *m_workAreaPainted;
    bool m_thumbnailsWaiting = false;
    QString m_shownKey;
    ObjectPropertyEditor *m_propertyEditor;
};
