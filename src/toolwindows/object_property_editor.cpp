/*
 * Moves numbers both ways between the field box and the objects on the form. Outwards,
 * ShowObjectProperties clears the box, sets its title and lets showValues fill the fields for
 * which valueOf returns a number. Inwards, the box's edited signal reaches applyEdit, which parses
 * the text, settles on the key object or the selection around it and calls applyEditTo per object.
 * showValues then runs again, so a clamped or ignored entry gives way to what the key object
 * holds.
 */
#include "object_property_editor.h"

#include "document/skin_error.h"
#include "editor/code_form.h"
#include "editor/object_edits.h"
#include "editor/object_selection.h"
#include "editor/user_prompts.h"
#include "exact_class.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"
#include "objects/tcs_mixer.h"
#include "objects/tcs_mixer_label.h"

namespace {

// Both mixer kinds are handled through their shared row class. The static_cast relies on the two
// exact checks before it, so another row class has to be added to the condition to be treated as a
// row here.
TCSMixerRow *mixerRow(QWidget *object)
{
    if (ExactlyA<TCSMixer>(object) || ExactlyA<TCSMixerLabel>(object))
        return static_cast<TCSMixerRow *>(object);
    return nullptr;
}

} // namespace

// The box is the QObject parent and so deletes this editor along with its other children. The form
// is held by reference and has to outlive the editor.
ObjectPropertyEditor::ObjectPropertyEditor(TCodeForm &codeForm, ObjectPropertyBox &box)
    : QObject(&box)
    , m_codeForm(codeForm)
    , m_box(box)
{
    connect(&m_box, &ObjectPropertyBox::edited, this, &ObjectPropertyEditor::applyEdit);
}

void ObjectPropertyEditor::clearGeometry()
{
    for (PropertyField field : {PropertyField::Top, PropertyField::Left, PropertyField::Width, PropertyField::Height})
        m_box.setText(field, {});
}

void ObjectPropertyEditor::show(PropertyField field, int value)
{
    const QString text = QString::number(value);
    // The comparison is on text, not on the number: a typed "007" is applied as 7, differs from
    // "7" and is rewritten, while a typed "7" stays untouched.
    if (m_box.text(field) != text)
        m_box.setText(field, text);
}

// Top, left, width, height, in the order the page always fills them.
void ObjectPropertyEditor::showGeometry(const QWidget *object)
{
    show(PropertyField::Top, object->y());
    show(PropertyField::Left, object->x());
    show(PropertyField::Width, object->width());
    show(PropertyField::Height, object->height());
}

// An empty result means the kind has no such value, which is not the same as 0. showValues depends
// on that difference both for filling and for comparing objects.
std::optional<int> ObjectPropertyEditor::valueOf(QWidget *object, PropertyField field)
{
    // A menu strip matches none of these kinds, so even its position and size come back empty.
    const bool geometry =
        ExactlyA<TCSButton>(object) || ExactlyA<TCSLabel2>(object) || mixerRow(object) || ExactlyA<TCSIcon>(object);
    TCSButton *button = ExactlyA<TCSButton>(object);
    TCSMixerRow *row = mixerRow(object);
    switch (field) {
    case PropertyField::Top:
        return geometry ? std::optional(object->y()) : std::nullopt;
    case PropertyField::Left:
        return geometry ? std::optional(object->x()) : std::nullopt;
    case PropertyField::Width:
        return geometry ? std::optional(object->width()) : std::nullopt;
    case PropertyField::Height:
        return geometry ? std::optional(object->height()) : std::nullopt;
    case PropertyField::IconTop:
        return button ? std::optional(button->iconY()) : std::nullopt;
    case PropertyField::IconLeft:
        return button ? std::optional(button->iconX()) : std::nullopt;
    case PropertyField::IconWidth:
        return button ? std::optional(button->iconWidth()) : std::nullopt;
    case PropertyField::IconHeight:
        return button ? std::optional(button->iconHeight()) : std::nullopt;
    case PropertyField::XOffset:
        return button ? std::optional(button->xOffset()) : std::nullopt;
    case PropertyField::YOffset:
        return button ? std::optional(button->yOffset()) : std::nullopt;
    case PropertyField::MixerSpace:
        return row ? std::optional(row->mixerSpacing()) : std::nullopt;
    case PropertyField::SliderCount:
        return row ? std::optional(row->sliderCount()) : std::nullopt;
    }
    // The switch has no default, so a compiler can warn when a new PropertyField is left out. This
    // return covers a value outside the enumeration.
    return std::nullopt;
}

void ObjectPropertyEditor::showValues(QWidget *object)
{
    // The order the page always fills them in: geometry top first.
    static constexpr PropertyField kOrder[] = {
        PropertyField::Top,      PropertyField::Left,    PropertyField::Width,      PropertyField::Height,
        PropertyField::IconTop,  PropertyField::IconLeft, PropertyField::IconWidth, PropertyField::IconHeight,
        PropertyField::XOffset,  PropertyField::YOffset, PropertyField::MixerSpace, PropertyField::SliderCount,
    };
    const QList<QWidget *> selected = m_codeForm.selection().objects();
    for (PropertyField field : kOrder) {
        const std::optional<int> value = valueOf(object, field);
        // A field without a value is not written and keeps its present text, which is why
        // ShowObjectProperties clears the box before calling this.
        if (value)
            show(field, *value);
        bool differing = false;
        for (QWidget *other : selected) {
            const std::optional<int> otherValue = valueOf(other, field);
            // Objects that lack the field do not count. With the key button at x 10 and others at
            // 10 and 25, Left is marked; a mixer row in the same selection has no icon position
            // and leaves IconLeft unmarked. The key compared with itself adds nothing.
            differing |= value && otherValue && *otherValue != *value;
        }
        // Called with false as well, even for fields without a value, so a mark left by an earlier
        // object goes away.
        m_box.setDiffering(field, differing);
    }
}

void ObjectPropertyEditor::ShowObjectProperties(QWidget *object)
{
    m_box.ClearPropertyFields();
    // Clearing can leave "0" in the fields while something is selected, so the position and size
    // fields are emptied once more here.
    if (!object || !m_codeForm.state().currentObject) {
        clearGeometry();
        return;
    }
    const QString suffix = QStringLiteral(" Object Properties");
    if (TCSButton *button = ExactlyA<TCSButton>(object))
        m_box.setTitle(button->Hint + suffix);
    else if (TCSLabel2 *label = ExactlyA<TCSLabel2>(object))
        m_box.setTitle(label->labelText() + suffix);
    else if (TCSMixerRow *row = mixerRow(object))
        m_box.setTitle(row->Hint + suffix);
    else if (TCSIcon *picture = ExactlyA<TCSIcon>(object))
        m_box.setTitle(picture->Hint + suffix);
    showValues(object);
}

void ObjectPropertyEditor::ShowPictureGeometry(TCSIcon *picture)
{
    if (!picture) {
        clearGeometry();
        return;
    }
    showGeometry(picture);
    m_box.setText(PropertyField::XOffset, QStringLiteral("0"));
    m_box.setText(PropertyField::YOffset, QStringLiteral("0"));
}

void ObjectPropertyEditor::applyGeometry(QWidget *object, PropertyField field, int value)
{
    // Starts from the full rectangle so that the sides not being edited survive. Moving the top
    // left keeps the size, and setWidth and setHeight keep the top left: width 60 on an object at
    // x 100 covers 100 to 159.
    QRect bounds = object->geometry();
    const ObjectEdits &edits = m_codeForm.objectEdits();
    switch (field) {
    case PropertyField::Left:
        bounds.moveTopLeft(edits.clampedPosition(object, {value, bounds.top()}));
        break;
    case PropertyField::Top:
        bounds.moveTopLeft(edits.clampedPosition(object, {bounds.left(), value}));
        break;
    case PropertyField::Width:
        bounds.setWidth(value);
        break;
    case PropertyField::Height:
        bounds.setHeight(value);
        break;
    default:
        // Leaves before setGeometry, so a field that is no geometry does not touch the object.
        return;
    }
    object->setGeometry(bounds);
}

void ObjectPropertyEditor::applyEdit(PropertyField field, const QString &text)
{
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    QWidget *key = m_codeForm.state().currentObject;
    // toInt returns 0 for text it cannot parse, so without the flag an emptied field would move
    // the object to 0.
    if (!isNumber || !key)
        return;
    const bool size = field == PropertyField::Width || field == PropertyField::Height;
    // A size below one pixel is no size: wait for more digits.
    if (size && value < 1)
        return;
    // With several objects selected the value goes to each one that has the
    // field, all in one step.
    const QList<QWidget *> selected = m_codeForm.selection().objects();
    // The selection is used if the key object belongs to it; otherwise the key alone is edited, so
    // an out-of-step selection is not changed by mistake.
    for (QWidget *object : selected.contains(key) ? selected : QList<QWidget *>{key})
        applyEditTo(object, field, value);
    // Also undoes what was not taken: if -3 arrives for a mixer spacing of 4, applyEditTo skips it
    // and the field returns to "4".
    showValues(key);
}

void ObjectPropertyEditor::applyEditTo(QWidget *object, PropertyField field, int value)
{
    const bool position = field == PropertyField::Left || field == PropertyField::Top;
    const bool size = field == PropertyField::Width || field == PropertyField::Height;
    // The field's edit writes what it changes, whatever else the object shows.
    if (auto *panel = qobject_cast<TCSPanel *>(object))
        panel->rememberElementValues();
    else if (auto *picture = qobject_cast<TCSIcon *>(object))
        picture->rememberElementValues();
    try {
        // The order of the tests matters. qobject_cast to TCSPanel also accepts derived classes,
        // so the kinds with their own handling are picked out by exact class first.
        if (TCSMixerRow *row = mixerRow(object)) {
            // A row's width follows from its spacing and its sliders.
            if (position) {
                applyGeometry(row, field, value);
                row->WriteRow();
            } else if (field == PropertyField::MixerSpace && value >= 0) {
                row->ApplyMixerSpacing(value);
                row->WriteRow();
            }
        } else if (TCSIcon *picture = ExactlyA<TCSIcon>(object)) {
            if (position || size) {
                applyGeometry(picture, field, value);
                m_codeForm.ApplyPictureEdit(picture);
            }
        } else if (ExactlyA<TCSMenu>(object)) {
            // The menu strip shows no values here, so it takes none.
        } else if (auto *panel = qobject_cast<TCSPanel *>(object)) {
            // Null for other panels, which then take position and size but none of the icon or
            // offset fields.
            TCSButton *button = ExactlyA<TCSButton>(object);
            if (position || size) {
                applyGeometry(panel, field, value);
                m_codeForm.ApplyObjectEdit(panel);
            } else if (button && field == PropertyField::IconLeft) {
                button->setIconX(value);
                button->WriteToElement();
            } else if (button && field == PropertyField::IconTop) {
                button->setIconY(value);
                button->WriteToElement();
            } else if (button && field == PropertyField::XOffset) {
                button->setXOffset(value);
                button->WriteToElement();
            } else if (button && field == PropertyField::YOffset) {
                button->setYOffset(value);
                button->WriteToElement();
            }
        }
    } catch (const SkinError &error) {
        // Caught per object, so with several selected a failure is reported and applyEdit goes on
        // with the next one.
        UserPrompts::current().message(&m_box, error.message());
    }
}
