/*
 * Declares an implementation of ToolWindowLink that keeps references to an object toolbar and a
 * navigation bar. Code holding the base interface can reach both windows without knowing either
 * class, and since the two are merely forward declared here, including this header does not pull
 * in theirs.
 */
#pragma once

#include "editor/tool_window_link.h"

class TNavigationBar1;
class TObjectToolBar1;

// What the editor asks of the tool windows, passed on to the two windows.
class ToolWindowConnector : public ToolWindowLink
{
public:
    ToolWindowConnector(TObjectToolBar1 &objectToolBar, TNavigationBar1 &navigationBar);

    ObjectFilters filters() const override;
    void resetFiltersForOpen() override;
    void applyObjectFilter(bool state, const QString &mode, const QString &exclusion) override;
    void checkMenuClick() override;
    void setTip(int index) override;
    void enableObjectBox(bool enabled) override;
    void enableToolBar() override;
    void showScreenSizes() override;
    void setImageSize(int width, int height) override;

    void buildThumbnails() override;
    void refreshThumbnails() override;
    void screenShown(const QString &key) override;
    NavigationPage activePage() const override;
    void setActivePage(NavigationPage page) override;
    void enableSkinControls() override;
    void setPageControlEnabled(bool enabled) override;
    void showObjectProperties(QWidget *object) override;
    void showObjectFont(QWidget *object) override;
    void clearRichEdit() override;
    void disableObjectFontControls() override;
    void showPictureGeometry(TCSIcon *picture) override;

private:
    // Held by reference and not owned: both windows must outlive the connector, and neither can be
    // swapped for another later.
    TObjectToolBar1 &m_objectToolBar;
    TNavigationBar1 &m_navigationBar;
};
