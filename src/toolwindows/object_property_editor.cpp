#include "object_property_editor.h"

#include "document/skin_error.h"
#include "editor/code_form.h"
#include "editor/user_prompts.h"
#include "exact_class.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_menu.h"
#include "objects/tcs_mixer.h"
#include "objects/tcs_mixer_label.h"

namespace {

TCSMixerRow *mixerRow(QWidget *object)
{
    if (ExactlyA<TCSMixer>(object) || ExactlyA<TCSMixerLabel>(object))
        return static_cast<TCSMixerRow *>(object);
    return nullptr;
}

} // namespace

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

void ObjectPropertyEditor::showGeometry(const QWidget *object)
{
    m_box.setText(PropertyField::Top, QString::number(object->y()));
    m_box.setText(PropertyField::Left, QString::number(object->x()));
    m_box.setText(PropertyField::Width, QString::number(object->width()));
    m_box.setText(PropertyField::Height, QString::number(object->height()));
}

void ObjectPropertyEditor::ShowObjectProperties(QWidget *object)
{
    m_box.ClearPropertyFields();
    if (!object || !m_codeForm.state().currentObject) {
        clearGeometry();
        return;
    }
    auto number = [](int value) { return QString::number(value); };
    const QString suffix = QStringLiteral(" Object Properties");
    if (TCSButton *button = ExactlyA<TCSButton>(object)) {
        m_box.setTitle(button->Hint + suffix);
        showGeometry(button);
        m_box.setText(PropertyField::IconTop, number(button->iconY()));
        m_box.setText(PropertyField::IconLeft, number(button->iconX()));
        m_box.setText(PropertyField::IconWidth, number(button->iconWidth()));
        m_box.setText(PropertyField::IconHeight, number(button->iconHeight()));
        m_box.setText(PropertyField::XOffset, number(button->xOffset()));
        m_box.setText(PropertyField::YOffset, number(button->yOffset()));
    } else if (TCSLabel2 *label = ExactlyA<TCSLabel2>(object)) {
        m_box.setTitle(label->labelText() + suffix);
        showGeometry(label);
    } else if (TCSMixerRow *row = mixerRow(object)) {
        m_box.setTitle(row->Hint + suffix);
        showGeometry(row);
        m_box.setText(PropertyField::MixerSpace, number(row->mixerSpacing()));
        m_box.setText(PropertyField::SliderCount, number(row->sliderCount()));
    } else if (TCSIcon *picture = ExactlyA<TCSIcon>(object)) {
        m_box.setTitle(picture->Hint + suffix);
        showGeometry(picture);
    }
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
    QRect bounds = object->geometry();
    switch (field) {
    case PropertyField::Left:
        bounds.moveLeft(value);
        break;
    case PropertyField::Top:
        bounds.moveTop(value);
        break;
    case PropertyField::Width:
        bounds.setWidth(value);
        break;
    case PropertyField::Height:
        bounds.setHeight(value);
        break;
    default:
        return;
    }
    object->setGeometry(bounds);
}

void ObjectPropertyEditor::applyEdit(PropertyField field, const QString &text)
{
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    QWidget *object = m_codeForm.state().currentObject;
    if (!isNumber || !object)
        return;
    const bool position = field == PropertyField::Left || field == PropertyField::Top;
    const bool size = field == PropertyField::Width || field == PropertyField::Height;
    // A size below one pixel is no size: wait for more digits.
    if (size && value < 1)
        return;
    try {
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
        UserPrompts::current().message(&m_box, error.message());
    }
}
