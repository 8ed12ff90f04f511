#pragma once

#include "objects/caption_measure.h"
#include "objects/mouse_handlers.h"
#include "objects/tcs_menu.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

struct EditorSession;
class ElementIndex;
class TWorkArea;
class TCSIcon;
class QWidget;

// Objects appear on the work area at once: while they are built it is
// neither painted nor shown, and afterwards it is shown and painted once.
// Hidden, it also keeps every new object from asking for a layout at each
// change: Qt merges such requests by searching the whole event queue, so a
// screen of thousands of objects would search it millions of times. The
// captions built meanwhile share their measures.
class LoadPause
{
public:
    explicit LoadPause(QWidget &workArea);
    ~LoadPause();
    LoadPause(const LoadPause &) = delete;
    LoadPause &operator=(const LoadPause &) = delete;

private:
    QWidget &m_workArea;
    bool m_wasPainting;
    bool m_wasShown;
    SharedCaptionMeasures m_captionSizes;
};

// Builds the live objects of one screen or dialog section on the work area,
// from the working copy, over the background the caller has already shown.
// Objects are named, bound to their elements, read, given sample texts,
// filtered for the screen variant and for the object tool window's boxes,
// and wired to the editor's mouse handlers. Each object's element is looked
// up once and handed to the object. The work area is hidden and unpainted
// for as long as the loader lives, so a screen and its menu strip built by
// one loader are shown and painted once.
class ScreenLoader
{
public:
    struct Handlers
    {
        MouseButtonHandler down;
        MouseMoveHandler move;
        MouseButtonHandler up;
    };

    ScreenLoader(EditorSession &session, TWorkArea &workArea, Handlers handlers);

    // Replaces every object on the work area by those of `screenPath`. The
    // catalogue list is the screen or dialog path list the section came from.
    // A malformed value stops the load with SkinError, its message starting
    // with the element path of the object; the objects made so far stay.
    // Nothing is selected by a load.
    void LoadScreen(const QString &screenPath, const QStringList &catalogueList);
    // Builds the home screen's menu strip, topmost. A strip the "Menu" box
    // hides builds its buttons as `hiddenButtons` says: the editor leaves
    // them until the strip is shown, the headless editor lists them all.
    void LoadMainMenu(const QString &prefix, TCSMenu::Buttons hiddenButtons);

private:
    // Notes an object of the section that is not built, for the object list.
    void leaveOut(const QString &path, const QString &reason);
    void LoadPictures(const QString &prefix, const QStringList &paths, bool isIcon, const QString &folder,
                      const QStringList *candidates, ElementIndex &elements);
    void LoadButtons(const QStringList &paths, ElementIndex &elements);
    void LoadLabels(const QStringList &paths, ElementIndex &elements);
    void LoadMixerSliders(int count, const QString &path, ElementIndex &elements);
    void LoadMixerLabels(int count, const QString &path, ElementIndex &elements);
    void createButton(const QString &path, pugi::xml_node element);
    void createRouteAreas(const QString &path, pugi::xml_node element);
    template <typename Row>
    void createMixerRow(int count, const QString &path);
    template <typename Object>
    void wire(Object *object) const;

    EditorSession &m_session;
    TWorkArea &m_workArea;
    Handlers m_handlers;
    LoadPause m_pause;
    int m_buttonNumber = 1;
    int m_labelNumber = 1;
    int m_iconCounter = 0;
};
