#pragma once

#include "document/saved_skin.h"
#include "document/screen_catalogue.h"
#include "document/skin_document.h"
#include "editor/editor_state.h"
#include "editor/tool_window_link.h"
#include "preview/clock.h"

#include <QImage>
#include <pugixml.hpp>

// The screen on show: its background picture, its catalogue key ("Screen_12",
// the work area image's hint), its section path (the image's help keyword)
// and its bounds, the size objects are kept inside.
struct ShownScreen
{
    QImage picture;
    QString key = QStringLiteral("Screen_0");
    QString sectionPath;
    QSize bounds;
    // Built while "Button Fonts" was off, which leaves the text labels out.
    bool labelsLeftOut = false;
    // Objects of the section that were not built, with why: a variant rule
    // keeps them off this screen, or "Button Fonts" is off.
    struct LeftOut
    {
        QString path;
        QString reason;
    };
    QList<LeftOut> leftOut;
};

// A screen's bounds: its picture's size, or, when the picture is missing or
// cannot be read, the size its section stores (800 x 480 for what is not
// stored). Reads the section without changing it.
QSize ScreenBounds(const QImage &picture, pugi::xml_node section);

// Everything a skin editing session holds apart from its windows: the two
// documents, the catalogue, the shared state and the screen on show. The main
// window owns one; the command-line tool builds one without any window.
struct EditorSession
{
    SavedSkin OrgXML;      // the skin as last loaded or saved
    SkinDocument TempXML;  // the working copy every edit changes
    ScreenCatalogue catalogue;
    EditorState state;
    ShownScreen shown;
    Clock clock = SystemClock();

    ToolWindowLink &toolWindows() { return m_link ? *m_link : m_headless; }
    const ToolWindowLink &toolWindows() const { return m_link ? *m_link : m_headless; }
    void setToolWindowLink(ToolWindowLink *link) { m_link = link; }

    bool skinOpen() const { return !state.currentSkinFile.isEmpty(); }

    // The background image file of a catalogue entry, found whatever its
    // spelling on disk; empty when there is none.
    QString imageFileOf(const CatalogueEntry &entry) const { return imageFileIn(state.currentSkinFolder, entry); }
    // The same for the skin in `skinFolder`.
    static QString imageFileIn(const QString &skinFolder, const CatalogueEntry &entry);

private:
    ToolWindowLink m_headless;
    ToolWindowLink *m_link = nullptr;
};
