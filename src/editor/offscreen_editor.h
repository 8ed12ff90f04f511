#pragma once

#include "document/screen_catalogue.h"
#include "editor/editor_session.h"
#include "editor/tool_window_link.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <memory>

class TWorkArea;

// One object on the work area as fennick-skin reports it. Sliders of a mixer
// row and buttons of the menu strip are placed inside their row or strip.
struct ScreenObject
{
    QString name;
    QString className;
    QString path;
    QString text;    // the caption it shows; empty when none
    QRect geometry;  // in its parent: the work area, a mixer row or the menu strip
    QRect onScreen;  // in the pixels of the screen image
};

// The editor without its windows: a session over a skin and a work area that
// no window holds. Entries are shown as a thumbnail click shows them, through
// the editor's screen loader, with the object filters given. fennick-skin
// shows and renders skins with it, and the editor the version it compares with.
class OffscreenEditor
{
public:
    explicit OffscreenEditor(const ObjectFilters &filters = {});
    ~OffscreenEditor();
    OffscreenEditor(const OffscreenEditor &) = delete;
    OffscreenEditor &operator=(const OffscreenEditor &) = delete;

    // Takes a copy of a document read elsewhere (a git revision, a second
    // skin), its images read from `skinFolder`.
    void openCopy(const SkinDocument &document, const QString &skinFile, const QString &skinFolder);

    EditorSession &session() { return m_session; }
    ScreenCatalogue &catalogue() { return m_session.catalogue; }
    TWorkArea &workArea() { return *m_workArea; }

    // Shows a catalogue entry: its background image (empty when the file is
    // missing), the objects of its section and, on the home screen, the
    // menu strip. A malformed value throws SkinError; the objects made until
    // then stay.
    void show(const CatalogueEntry &entry);

    // Why the background of the last show() could not be decoded, naming
    // the file; empty when it was, or when the skin has no such file.
    QString backgroundFailure() const { return m_backgroundFailure; }

    // The objects the last show() created, in creation order.
    QList<ScreenObject> objects() const;
    // How a rendered screen looks: as the editor's work area shows it, or as
    // the device shows it (no frames; see TWorkArea::setDevicePreview).
    enum class Look { Editor, Device };

    // What the work area shows, at the background image's size; a null image
    // when the entry has no background.
    QImage render(Look look = Look::Editor) const;

private:
    class FilterLink : public ToolWindowLink
    {
    public:
        explicit FilterLink(const ObjectFilters &filters) : m_filters(filters) {}
        ObjectFilters filters() const override { return m_filters; }

    private:
        ObjectFilters m_filters;
    };

    FilterLink m_link;
    EditorSession m_session;
    std::unique_ptr<TWorkArea> m_workArea;
    QString m_backgroundFailure;
};
