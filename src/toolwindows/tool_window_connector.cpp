/*
 * Gives the rest of the editor one object to talk to in place of two tool windows. Calls about
 * filters, tips, sizes and the object box go to the object tool bar; calls about thumbnails,
 * pages, properties and fonts go to the navigation bar. The methods pass their arguments on
 * unchanged and add no checks, so order and preconditions are those of the bars themselves.
 */
#include "tool_window_connector.h"

#include "navigation_bar.h"
#include "object_property_box.h"
#include "object_tool_bar.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

// The bars come in by reference and are not created here, so both must exist before the connector
// does.
ToolWindowConnector::ToolWindowConnector(TObjectToolBar1 &objectToolBar, TNavigationBar1 &navigationBar)
    : m_objectToolBar(objectToolBar)
    , m_navigationBar(navigationBar)
{
}

ObjectFilters ToolWindowConnector::filters() const
{
    // Asked of the tool bar at each call; the connector keeps no filter state that could fall out
    // of step.
    return m_objectToolBar.filters();
}

void ToolWindowConnector::resetFiltersForOpen()
{
    m_objectToolBar.resetFiltersForOpen();
}

void ToolWindowConnector::applyObjectFilter(bool state, const QString &mode, const QString &exclusion)
{
    m_objectToolBar.ApplyObjectFilter(state, mode, exclusion);
}

void ToolWindowConnector::checkMenuClick()
{
    m_objectToolBar.CheckMenuClick();
}

void ToolWindowConnector::setTip(int index)
{
    m_objectToolBar.setTip(index);
}

void ToolWindowConnector::enableObjectBox(bool enabled)
{
    // The tool bar has separate methods for the two states, so the flag is turned into a choice
    // between them.
    if (enabled)
        m_objectToolBar.EnableObjectBox();
    else
        m_objectToolBar.DisableObjectBox();
}

void ToolWindowConnector::enableToolBar()
{
    m_objectToolBar.EnableToolBar();
}

void ToolWindowConnector::showScreenSizes()
{
    m_objectToolBar.ShowScreenSizes();
}

void ToolWindowConnector::setImageSize(int width, int height)
{
    m_objectToolBar.setImageSize(width, height);
}

void ToolWindowConnector::buildThumbnails()
{
    // The editor builds the browser when it opens a skin.
    m_navigationBar.buildThumbnailsBehindFirstScreen();
}

void ToolWindowConnector::refreshThumbnails()
{
    m_navigationBar.refreshThumbnailPictures();
}

void ToolWindowConnector::screenShown(const QString &key)
{
    m_navigationBar.screenShown(key);
}

NavigationPage ToolWindowConnector::activePage() const
{
    // The navigation bar alone knows the page, so a change made there by the user is seen here as
    // well.
    return m_navigationBar.activePage();
}

void ToolWindowConnector::setActivePage(NavigationPage page)
{
    m_navigationBar.setActivePage(page);
}

void ToolWindowConnector::enableSkinControls()
{
    m_navigationBar.EnableSkinControls();
}

void ToolWindowConnector::setPageControlEnabled(bool enabled)
{
    // Acts on the tab control itself, not through a method of the bar. Disabling a Qt widget
    // disables its children too, so the contents of the pages stop taking input along with the
    // tabs.
    m_navigationBar.MainTabControl->setEnabled(enabled);
}

void ToolWindowConnector::showObjectProperties(QWidget *object)
{
    m_navigationBar.ShowObjectProperties(object);
}

void ToolWindowConnector::showObjectFont(QWidget *object)
{
    m_navigationBar.ShowObjectFont(object);
}

void ToolWindowConnector::clearRichEdit()
{
    // Also reaches directly into the bar: only the text is emptied, and the enabled state of the
    // font controls is left to disableObjectFontControls.
    m_navigationBar.RichEdit->clear();
}

void ToolWindowConnector::disableObjectFontControls()
{
    m_navigationBar.DisableObjectFontControls();
}

void ToolWindowConnector::showPictureGeometry(TCSIcon *picture)
{
    m_navigationBar.ShowPictureGeometry(picture);
}
