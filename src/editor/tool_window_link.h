#pragma once

#include <QString>

class QWidget;
class TCSIcon;

// States of the object tool window's six filter boxes.
struct ObjectFilters
{
    bool buttons = true;      // "Buttons": button outlines
    bool labels = true;       // "Labels": text label outlines
    bool buttonFonts = true;  // "Button Fonts": button captions (and whether labels are built)
    bool labelFonts = true;   // "Label Fonts": text label captions
    bool menu = false;        // "Menu": the home screen's menu strip
    bool icons = false;       // "Icons": button icons and home-screen pictures
};

// Pages of the navigation window, in their order.
enum class NavigationPage { Screens = 0, Dialogs = 1, ObjectProperties = 2, Fonts = 3 };

// What the editor asks of the two tool windows. The editor never includes the
// tool windows; the application connects them through this interface. The
// defaults describe an editor without tool windows (tests, the command-line
// tool): default filters and nothing to show.
class ToolWindowLink
{
public:
    virtual ~ToolWindowLink() = default;

    // Object tool window
    virtual ObjectFilters filters() const { return {}; }
    // Sets "Buttons" and "Button Fonts" on and "Icons" off, running the box
    // handlers of the boxes whose state changes.
    virtual void resetFiltersForOpen() {}
    // The object filter walk over the work area and the menu strip's buttons,
    // with the filter boxes as they stand (ApplyObjectFilter).
    virtual void applyObjectFilter(bool /*state*/, const QString & /*mode*/, const QString & /*exclusion*/) {}
    virtual void checkMenuClick() {}
    virtual void setTip(int /*index*/) {}
    virtual void enableObjectBox(bool /*enabled*/) {}
    virtual void enableToolBar() {}
    virtual void showScreenSizes() {}
    virtual void setImageSize(int /*width*/, int /*height*/) {}

    // Navigation window
    // The browser's pages for a skin just opened.
    virtual void buildThumbnails() {}
    // The browser's pictures follow the image files on disk.
    virtual void refreshThumbnails() {}
    // The work area now shows the screen or dialog of `key` ("Screen_3").
    virtual void screenShown(const QString & /*key*/) {}
    virtual NavigationPage activePage() const { return NavigationPage::Screens; }
    virtual void setActivePage(NavigationPage) {}
    virtual void enableSkinControls() {}
    virtual void setPageControlEnabled(bool /*enabled*/) {}
    virtual void showObjectProperties(QWidget * /*object*/) {}
    virtual void showObjectFont(QWidget * /*object*/) {}
    virtual void clearRichEdit() {}
    virtual void disableObjectFontControls() {}
    // Puts a picture's geometry into the position boxes; nullptr clears them.
    virtual void showPictureGeometry(TCSIcon * /*picture*/) {}
};
