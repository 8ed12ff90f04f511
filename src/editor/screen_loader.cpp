/*
 * Builds a screen's widgets on the work area from the element paths listed for it. LoadScreen
 * clears the old objects and restarts the counters, then makes logos, buttons, labels and icons in
 * that order, with substrings of each path deciding what it becomes. An ordinary object is
 * created, bound to the document, read inside ReadingElement, wired to the mouse handlers and set
 * to the tool window's filters; route areas are left unbound and store their box on mouse release.
 * LoadMainMenu is a separate step that has to follow LoadScreen, which would clear the strip
 * again.
 */
#include "screen_loader.h"

#include "document/element_path.h"
#include "editor/editor_session.h"
#include "editor/object_edits.h"
#include "editor/route_areas.h"
#include "objects/element_errors.h"
#include "objects/element_index.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"
#include "objects/tcs_mixer.h"
#include "objects/tcs_mixer_label.h"
#include "objects/tcs_shape.h"
#include "objects/work_area.h"
#include "preview/mixer_slider_count.h"
#include "preview/sample_text.h"
#include "preview/screen_variant_filter.h"

#include <QColor>

namespace {

const QString kVariantRule = QStringLiteral("left out by a variant rule");

QString lastPiece(const QString &path)
{
    // constLast needs a list with at least one entry, so this relies on SplitPath returning one
    // for every path passed in.
    return SplitPath(QLatin1Char('_'), path).constLast();
}

} // namespace

// Both states are read before either is changed, so the destructor can put back what the caller
// had: a work area that was already hidden stays hidden, and one with updates off keeps them off.
LoadPause::LoadPause(QWidget &workArea)
    : m_workArea(workArea)
    , m_wasPainting(workArea.updatesEnabled())
    , m_wasShown(workArea.isVisible())
{
    m_workArea.setUpdatesEnabled(false);
    if (m_wasShown)
        m_workArea.hide();
}

LoadPause::~LoadPause()
{
    // Re-enabled while shown, every object is marked for a repaint of its
    // own, in a list Qt searches whenever a widget is hidden or destroyed;
    // the editor's paint empties it at once. The headless editor's work area
    // is a window that is never painted that way, so it is re-enabled while
    // still hidden and nothing is marked.
    const bool window = m_workArea.isWindow();
    if (window)
        m_workArea.setUpdatesEnabled(m_wasPainting);
    if (m_wasShown)
        m_workArea.show();
    if (!window)
        m_workArea.setUpdatesEnabled(m_wasPainting);
}

ScreenLoader::ScreenLoader(EditorSession &session, TWorkArea &workArea, Handlers handlers)
    : m_session(session)
    , m_workArea(workArea)
    , m_handlers(std::move(handlers))
    , m_pause(workArea)
{
}

void ScreenLoader::leaveOut(const QString &path, const QString &reason)
{
    m_session.shown.leftOut.append({path, reason});
}

// Asks only that the type has the three handler members, so icons, buttons, labels, mixer rows and
// the menu strip can share it. The method is const and assigns from the stored handlers, which
// stay in place for the next object.
template <typename Object>
void ScreenLoader::wire(Object *object) const
{
    object->OnMouseDown = m_handlers.down;
    object->OnMouseMove = m_handlers.move;
    object->OnMouseUp = m_handlers.up;
}

// The session's shown.key and shown.sectionPath must already describe this screen: they are only
// read here, and they steer the variant rules, the sample texts, the mixer rows and the choice of
// icons.
void ScreenLoader::LoadScreen(const QString &screenPath, const QStringList &catalogueList)
{
    EditorState &state = m_session.state;
    m_workArea.clearObjects();
    // The strip was a child of the work area just cleared, so the session must not go on pointing
    // at it.
    state.mainMenuStrip = nullptr;
    m_buttonNumber = 1;
    m_labelNumber = 1;
    m_iconCounter = 0;
    m_session.shown.leftOut.clear();

    QStringList objects = ListScreenObjects(m_session.TempXML, screenPath);
    QStringList pictureBoxes;
    // Picture boxes are taken out of the general list and so are missing from screenObjectPaths
    // too. erase returns the entry after the removed one, so the iterator is advanced by hand only
    // when a path is kept.
    for (auto it = objects.begin(); it != objects.end();) {
        if (it->contains(QLatin1String("PICTUREBOXES"))) {
            pictureBoxes.append(*it);
            it = objects.erase(it);
        } else {
            ++it;
        }
    }
    state.screenObjectPaths = objects;

    ElementIndex elements(m_session.TempXML);
    const ScreenCatalogue &catalogue = m_session.catalogue;
    // Logos belong to the first entry of the catalogue list alone, and not when that path is a
    // dialog's. The empty test has to come first because constFirst needs an entry.
    if (!catalogueList.isEmpty() && screenPath == catalogueList.constFirst()
        && !screenPath.contains(QLatin1String("DIALOGS")))
        LoadPictures(QStringLiteral("Logo_"), catalogue.logoPaths(), false, state.currentSkinFolder,
                     &catalogue.logoImageFiles(), elements);
    LoadButtons(objects, elements);
    LoadLabels(objects, elements);
    // This follows the button font box, not a label box, because that is the one LoadLabels tests
    // before it creates a label.
    m_session.shown.labelsLeftOut = !m_session.toolWindows().filters().buttonFonts;

    ToolWindowLink &tools = m_session.toolWindows();
    const ObjectFilters filters = tools.filters();
    // A box is applied here only when it is off, once the buttons and labels exist. Icons come
    // later and get their visibility in LoadPictures.
    if (!filters.buttons)
        tools.applyObjectFilter(false, QStringLiteral("CheckButtons"), QStringLiteral("_Label"));
    if (!filters.buttonFonts)
        tools.applyObjectFilter(false, QStringLiteral("CheckButtonFont"), QString());

    // Picture boxes are built for these two keys only. Screen_10 passes no candidates, so its
    // pictures are placed but given no image file.
    const QString &key = m_session.shown.key;
    if (key == QLatin1String("Screen_0")) {
        LoadPictures(QStringLiteral("Icon_"), pictureBoxes, true, state.currentSkinFolder,
                     &catalogue.phoneIconFiles(), elements);
        tools.checkMenuClick();
    } else if (key == QLatin1String("Screen_10")) {
        LoadPictures(QStringLiteral("Icon_"), pictureBoxes, true, QString(), nullptr, elements);
    }
}

// Makes one picture per path, numbered from 0. A missing file does not shift the later pictures:
// with candidates a, b, c and b missing, picture 1 falls through to c and picture 2 takes c as
// well. With null candidates the search is skipped.
void ScreenLoader::LoadPictures(const QString &prefix, const QStringList &paths, bool isIcon,
                                const QString &folder, const QStringList *candidates, ElementIndex &elements)
{
    const bool iconsShown = m_session.toolWindows().filters().icons;
    for (int k = 0; k < paths.size(); ++k) {
        auto *picture = new TCSIcon(&m_workArea);
        picture->setObjectName(prefix + QString::number(k));
        // The k-th picture takes the k-th candidate, or the next one that
        // exists; past the end of the list it stays empty.
        for (int c = k; candidates && c < candidates->size(); ++c)
            if (picture->loadSkinPicture(folder, candidates->at(c)) && picture->picture().height() > 0)
                break;
        picture->Hint = picture->objectName();
        picture->bindToElement(m_session.TempXML, paths[k]);
        picture->IsImage = true;
        picture->IsIcon = isIcon;
        picture->show();
        ReadingElement(paths[k], [&] { picture->ReadGeometry(elements.find(paths[k])); });
        // Only icons obey the icon box; a logo stays shown. The raise below lifts the picture over
        // its siblings made so far, so buttons created later lie above the logos, while icons end
        // up above buttons and labels.
        if (isIcon)
            picture->setVisible(iconsShown);
        picture->raise();
        wire(picture);
    }
}

void ScreenLoader::LoadButtons(const QStringList &paths, ElementIndex &elements)
{
    // Only a variant screen needs each button printed for its rules.
    const bool variant = HasHiddenObjects(m_session.shown.key);
    for (const QString &path : paths) {
        // This test does not end the pass: a slider path that also contains BUTTONS goes on to the
        // button tests below.
        if (path.contains(QLatin1String("MIXER")) && path.contains(QLatin1String("SLIDERS")))
            LoadMixerSliders(MixerSliderCount(m_session.shown.sectionPath), path, elements);
        if (!path.contains(QLatin1String("BUTTONS")))
            continue;
        const pugi::xml_node element = elements.find(path);
        // The rules are given the button's whole printed element here, whereas LoadLabels gives
        // them only the path.
        if (variant && HiddenOnScreen(SerializedXml(element), m_session.shown.key)) {
            leaveOut(path, kVariantRule);
            continue;
        }
        // An element that fails this test is skipped without an entry in leftOut, unlike one
        // dropped by a variant rule.
        if (!MentionsName(element, QStringLiteral("X")))
            continue;
        if (path.contains(QLatin1String("SECONDARY"))) {
            // A group that holds route areas only through its children, and
            // has no position of its own, is no object at all.
            if (HoldsRouteGeometry(element))
                createRouteAreas(path, element);
            else if (element.child("X"))
                createButton(path, element);
        } else if (!path.contains(QLatin1String("MAIN_MENU"))) {
            // MAIN_MENU paths outside the secondary group are passed over, since LoadMainMenu
            // builds one strip for them.
            createButton(path, element);
        }
    }
}

// Makes a button whose Hint is the last piece of its path and whose HelpKeyWord is the whole path.
// The caption starts empty and receives the sample text only if the button's caption switch is on.
void ScreenLoader::createButton(const QString &path, pugi::xml_node element)
{
    const ObjectFilters filters = m_session.toolWindows().filters();
    auto *button = new TCSButton(&m_workArea);
    button->setObjectName(QStringLiteral("Button_") + QString::number(m_buttonNumber));
    button->setButtonText(QString());
    const QString name = lastPiece(path);
    const QString sample = SampleText(name, m_session.shown.key, m_session.clock);
    button->Hint = name;
    button->HelpKeyWord = path;
    button->Shape->setPenMode(QPainter::RasterOp_SourceAndNotDestination);
    button->setEnabled(true);
    button->show();
    button->bindToElement(m_session.TempXML, path);
    ++m_buttonNumber;
    // The reading has to precede the two tests below, which ask the button for its caption switch
    // and its icon flag.
    ReadingElement(path, [button, element] { button->ReadFromElement(element); });
    if (button->captionSwitch())
        button->setButtonText(sample);
    // Files are dealt out by order among the icon-bearing buttons, not by button number: if only
    // Button_2 and Button_5 carry icons, they take files 0 and 1.
    if (button->Icon1->IsIcon) {
        const QStringList &icons = m_session.catalogue.buttonIconFiles();
        // A seventh icon-bearing button finds no file left and shows no picture.
        if (m_iconCounter < icons.size())
            button->Icon1->loadSkinPicture(m_session.state.currentSkinFolder, icons[m_iconCounter]);
        ++m_iconCounter;
    }
    wire(button);
    button->show();
    button->setIconEnable(filters.icons);
    button->setShapeVisible(filters.buttons);
    button->setTextEnable(filters.buttonFonts);
}

// Turns one element into two buttons, so an element met after Button_3 yields Button_4 and
// Button_5. Both carry the same path and only the Hint tells them apart; it must stay as the table
// spells it, because RouteAreaOf takes an unknown hint for the map. The release handler captures
// the session rather than the loader, since the buttons outlive the loader.
void ScreenLoader::createRouteAreas(const QString &path, pugi::xml_node element)
{
    const ObjectFilters filters = m_session.toolWindows().filters();
    for (const RouteArea &area : RouteAreas()) {
        auto *button = new TCSButton(&m_workArea);
        button->setObjectName(QStringLiteral("Button_") + QString::number(m_buttonNumber));
        ++m_buttonNumber;
        button->Hint = QString::fromLatin1(area.hint);
        button->HelpKeyWord = path;
        ReadingElement(path, [&] { button->setGeometry(ReadRouteBox(element, area)); });
        button->Shape->setPenMode(QPainter::RasterOp_SourceXorDestination);
        button->Shape->setPenColor(Qt::blue);
        button->setEnabled(true);
        button->show();
        button->XPath = path;
        button->setShapeVisible(filters.buttons);
        button->setTextEnable(filters.buttonFonts);
        // The area is bound to no document of its own: a drag or resize is
        // stored into its four values when the mouse is released.
        button->OnMouseUp = [session = &m_session](QWidget *sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
            ObjectEdits(*session).ApplyObjectEdit(static_cast<TCSPanel *>(sender));
        };
    }
}

void ScreenLoader::LoadLabels(const QStringList &paths, ElementIndex &elements)
{
    const ObjectFilters filters = m_session.toolWindows().filters();
    const bool variant = HasHiddenObjects(m_session.shown.key);
    for (const QString &path : paths) {
        // A mixer path ends here whether or not it produces a row, so it cannot become a plain
        // label as well.
        if (path.contains(QLatin1String("MIXER"))) {
            if (path.contains(QLatin1String("LABELS")))
                LoadMixerLabels(MixerSliderCount(m_session.shown.sectionPath), path, elements);
            continue;
        }
        if (!path.contains(QLatin1String("LABELS")))
            continue;
        const pugi::xml_node element = elements.find(path);
        // Tested before the check for X, so a path that a rule hides is noted even if it would
        // have made no object.
        if (variant && HiddenOnScreen(path, m_session.shown.key)) {
            leaveOut(path, kVariantRule);
            continue;
        }
        if (!MentionsName(element, QStringLiteral("X")) || path.contains(QLatin1String("MAIN_MENU")))
            continue;
        // The filters are read once before the loop, so within one load the labels that get this
        // far are either all built or all noted as left out.
        if (filters.buttonFonts) {
            const QString sample = SampleText(lastPiece(path), m_session.shown.key, m_session.clock);
            auto *label = new TCSLabel2(&m_workArea);
            const QString number = QString::number(m_labelNumber);
            // Unlike a button, a label keeps its numbered name in HelpKeyWord; its path is passed
            // on through bindToElement.
            label->HelpKeyWord = QStringLiteral("Label_") + number;
            label->setObjectName(QStringLiteral("Label_") + number + QStringLiteral("_Label"));
            label->setLabelText(sample);
            label->bindToElement(m_session.TempXML, path);
            label->show();
            ++m_labelNumber;
            ReadingElement(path, [label, element] { label->ReadFromElement(element); });
            wire(label);
            label->setShapeVisible(filters.labels);
            label->setTextEnable(filters.labelFonts);
            label->raise();
            continue;
        }
        leaveOut(path, QStringLiteral("left out: Button Fonts is off"));
        ++m_labelNumber;
    }
}

// ReadRow is handed no element, so the binding has to be in place before it runs. The slider count
// is applied last, to a row that has already been read.
template <typename Row>
void ScreenLoader::createMixerRow(int count, const QString &path)
{
    auto *row = new Row(&m_workArea);
    row->bindToElement(m_session.TempXML, path);
    row->show();
    ReadingElement(path, [row] { row->ReadRow(); });
    row->ApplySliderCount(count);
    wire(row);
}

// The section decides here, not the path being loaded: if it does not mention MIXERSPACE, no row
// is made. With MIXERSPACE present but empty, the sliders are built and the labels are not.
void ScreenLoader::LoadMixerSliders(int count, const QString &path, ElementIndex &elements)
{
    const pugi::xml_node section = elements.find(m_session.shown.sectionPath);
    if (MentionsName(section, QStringLiteral("MIXERSPACE")))
        createMixerRow<TCSMixer>(count, path);
}

// Unlike the slider row, the label row also needs a spacing value.
void ScreenLoader::LoadMixerLabels(int count, const QString &path, ElementIndex &elements)
{
    const pugi::xml_node section = elements.find(m_session.shown.sectionPath);
    if (MentionsName(section, QStringLiteral("MIXERSPACE")) && !ElementText(section.child("MIXERSPACE")).isEmpty())
        createMixerRow<TCSMixerLabel>(count, path);
}

// Call this after LoadScreen, so that the final raise puts the strip above the screen's objects.
// The catalogue must list at least one menu image, as constFirst needs an entry.
void ScreenLoader::LoadMainMenu(const QString &prefix, TCSMenu::Buttons hiddenButtons)
{
    const ObjectFilters filters = m_session.toolWindows().filters();
    auto *strip = new TCSMenu(&m_workArea);
    m_session.state.mainMenuStrip = strip;
    // The menu box sets both this and the visibility below. A strip hidden by it is still created,
    // bound and stored in the session, so it can be reached later.
    strip->setEnabled(filters.menu);
    strip->bindToElement(m_session.TempXML, QStringLiteral("SCREENS_MAIN_MENU"));
    strip->ButtonPath = QStringLiteral("SCREENS_MAIN_MENU_BUTTONS");
    strip->setObjectName(prefix + QStringLiteral("1"));
    wire(strip);
    strip->ReadMenu(filters.menu ? TCSMenu::Buttons::Now : hiddenButtons);
    strip->ButtonImage->loadSkinPicture(m_session.state.currentSkinFolder,
                                        ScreenCatalogue::menuFolder() + m_session.catalogue.menuImageFiles().constFirst());
    strip->Hint = QStringLiteral("MENU");
    strip->HelpKeyWord = QStringLiteral("SCREENS_MAIN_MENU");
    strip->setVisible(filters.menu);
    strip->raise();
}
