#include "object_edits.h"

#include "document/element_path.h"
#include "editor/editor_session.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label2.h"

namespace {

void writeBox(pugi::xml_node element, const char *const names[4], const QRect &box)
{
    const int values[4] = {box.x(), box.y(), box.width(), box.height()};
    for (int i = 0; i < 4; ++i)
        WriteChildText(element, QString::fromLatin1(names[i]), QString::number(values[i]));
}

} // namespace

bool ObjectEdits::moveWithinImage(QWidget *object, int key, Qt::KeyboardModifiers modifiers) const
{
    const int step = modifiers == Qt::ShiftModifier ? 5 : 1;
    const QSize image = m_session.shown.picture.size();
    QRect box = object->geometry();
    switch (key) {
    case Qt::Key_Down:
        box.moveTop(box.bottom() + 1 + step > image.height() ? image.height() - box.height() : box.top() + step);
        break;
    case Qt::Key_Up:
        box.moveTop(std::max(box.top() - step, 0));
        break;
    case Qt::Key_Left:
        box.moveLeft(std::max(box.left() - step, 0));
        break;
    case Qt::Key_Right:
        box.moveLeft(box.right() + 1 + step > image.width() ? image.width() - box.width() : box.left() + step);
        break;
    default:
        return false;
    }
    object->move(box.topLeft());
    return true;
}

bool ObjectEdits::nudge(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *object = m_session.state.currentObject;
    if (!object)
        return false;
    ToolWindowLink &tools = m_session.toolWindows();
    if (auto *picture = qobject_cast<TCSIcon *>(object)) {
        if (!moveWithinImage(picture, key, modifiers))
            return false;
        ApplyPictureEdit(picture);
        return true;
    }
    if (!qobject_cast<TCSButton *>(object) && !qobject_cast<TCSLabel2 *>(object))
        return false;
    tools.setPageControlEnabled(false);
    tools.enableObjectBox(false);
    const bool arrow = moveWithinImage(object, key, modifiers);
    if (arrow) {
        tools.setTip(1);
        ApplyObjectEdit(static_cast<TCSPanel *>(object));
    }
    tools.setPageControlEnabled(true);
    tools.enableObjectBox(true);
    return arrow;
}

void ObjectEdits::ApplyObjectEdit(TCSPanel *object)
{
    static const char *const kMap[4] = {"TURNBYTURNMAPX", "TURNBYTURNMAPY", "TURNBYTURNMAPWIDTH",
                                        "TURNBYTURNMAPHEIGHT"};
    static const char *const kList[4] = {"TURNBYTURNLISTVIEWX", "TURNBYTURNLISTVIEWY", "TURNBYTURNLISTVIEWWIDTH",
                                         "TURNBYTURNLISTVIEWHEIGHT"};
    static const char *const kPlain[4] = {"X", "Y", "WIDTH", "HEIGHT"};

    const pugi::xml_node element = FindElement(m_session.TempXML, object->XPath);
    const bool positioned = MentionsName(element, QStringLiteral("X"));
    if (positioned && object->XPath.contains(QLatin1String("SECONDARY"))) {
        writeBox(element, object->Hint == QLatin1String("TURNBYTURNLISTVIEW") ? kList : kMap, object->geometry());
        return;
    }
    // Main-menu buttons live inside the strip, so their geometry is already
    // relative to it, as the format stores it.
    writeBox(element, kPlain, object->geometry());
    if (positioned && object->XPath.contains(QLatin1String("MAIN_MENU_BUTTONS_")))
        return;
    const ToolWindowLink &tools = m_session.toolWindows();
    if (!tools.xOffsetText().isEmpty())
        WriteChildText(element, QStringLiteral("XOFFSET"), tools.xOffsetText());
    if (!tools.yOffsetText().isEmpty())
        WriteChildText(element, QStringLiteral("YOFFSET"), tools.yOffsetText());
}

void ObjectEdits::ApplyPictureEdit(TCSIcon *picture)
{
    static const char *const kIcon[4] = {"ICONX", "ICONY", "ICONWIDTH", "ICONHEIGHT"};
    static const char *const kPlain[4] = {"X", "Y", "WIDTH", "HEIGHT"};
    const pugi::xml_node element = FindElement(m_session.TempXML, picture->XPath);
    writeBox(element, picture->objectName().contains(QLatin1String("Icon_")) ? kIcon : kPlain, picture->geometry());
    m_session.toolWindows().showPictureGeometry(picture);
}
