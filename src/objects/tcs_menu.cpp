/*
 * Fills a menu strip with one button per matching element below its own. ReadMenu reads the
 * geometry and either builds the buttons or marks them as left; buildLeftButtons then makes them
 * at the first show or the first call of buttons. A rebuild deletes the old buttons, so pointers
 * from an earlier call of buttons do not survive it.
 */
#include "tcs_menu.h"

#include "document/element_path.h"
#include "document/skin_document.h"
#include "objects/element_errors.h"
#include "objects/element_index.h"
#include "objects/screen_cursor.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"

#include <QCursor>
#include <utility>

TCSMenu::TCSMenu(QWidget *parent)
    : TCSFacePanel(parent)
{
    // The strip's background never takes a press: the strip does.
    ButtonImage->setEnabled(false);
}

void TCSMenu::ReadMenu(Buttons when)
{
    ReadingElement(XPath, [this] { ReadGeometry(); });
    if (when == Buttons::Now) {
        BuildMenuButtons();
        return;
    }
    // The list is emptied before the buttons are deleted, so it holds no dangling pointers
    // meanwhile.
    qDeleteAll(std::exchange(m_buttons, {}));
    m_buttonsLeft = true;
}

void TCSMenu::buildLeftButtons()
{
    // The mark is cleared before building, so a call made during the build does not start a second
    // one.
    if (!std::exchange(m_buttonsLeft, false))
        return;
    guarded([this] { BuildMenuButtons(); });
    emit leftButtonsBuilt();
}

void TCSMenu::BuildMenuButtons()
{
    m_buttonsLeft = false;
    qDeleteAll(std::exchange(m_buttons, {}));
    if (!hasDocument())
        return;
    QStringList entries = ListSectionElements(*XMLDoc, XPath);
    // The first entry is the buttons' group itself.
    if (!entries.isEmpty())
        entries.removeFirst();
    ElementIndex elements(*XMLDoc);
    for (const QString &path : std::as_const(entries)) {
        const pugi::xml_node element = elements.find(path);
        // Both conditions must hold: the element mentions X and its path contains MAIN_MENU.
        if (!MentionsName(element, QStringLiteral("X")) || !path.contains(QLatin1String("MAIN_MENU")))
            continue;
        // The last piece is the caption: a path ending in MENU_PHONE gives PHONE.
        const QString name = SplitPath(QLatin1Char('_'), path).constLast();
        auto *button = new TCSButton(this);
        // Appended before it is named, so the count starts at 1, and before it is read, so a
        // malformed value leaves it in the list.
        m_buttons.append(button);
        button->setObjectName(QStringLiteral("Screen_%1").arg(m_buttons.size()));
        button->Hint = name;
        button->HelpKeyWord = path;
        button->setButtonText(name);
        button->bindToElement(*XMLDoc, path);
        ReadingElement(path, [button, element] { button->ReadFromElement(element); });
        // Assigned once here; handlers given to the strip later do not reach these buttons.
        button->OnMouseDown = OnMouseDown;
        button->OnMouseMove = OnMouseMove;
        button->OnMouseUp = OnMouseUp;
        button->setEnabled(true);
        button->setVisible(true);
    }
}

QList<TCSButton *> TCSMenu::buttons()
{
    buildLeftButtons();
    return m_buttons;
}

void TCSMenu::showEvent(QShowEvent *event)
{
    buildLeftButtons();
    TCSFacePanel::showEvent(event);
}

void TCSMenu::pointerRelease(const PointerEvent &event)
{
    if (MouseBLeft) {
        MouseBLeft = false;
        ScreenCursor::restore();
    }
    // Written on the release of any button, before the handlers hear of it.
    guarded([this] { WriteGeometry(); });
    panelRelease(event.button, event.modifiers, event.area);
    if (event.button == Qt::RightButton)
        popupMenu(QCursor::pos());
}

