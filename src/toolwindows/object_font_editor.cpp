/*
 * Shows one object's font, position and caption switch in the controls, and carries the user's
 * changes from the controls to the selected objects. ShowObjectFont fills the controls while
 * m_filling is set, so the slots that its own changes trigger return at once. Name, size, style
 * and colour changes go through editSelected, which calls the slot's callback for a button or
 * label between remembering its values and writing them back. The caption switch bypasses that
 * path and touches the current object alone. A SkinError raised during an edit ends as a message
 * to the user.
 */
#include "object_font_editor.h"

#include "color_panel.h"
#include "document/element_path.h"
#include "document/skin_error.h"
#include "editor/code_form.h"
#include "editor/object_selection.h"
#include "editor/user_prompts.h"
#include "exact_class.h"
#include "object_property_box.h"
#include "objects/tcs_button.h"
#include "objects/tcs_icon.h"
#include "objects/tcs_label2.h"
#include "slh_color_picker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

ObjectFontEditor::ObjectFontEditor(TCodeForm &codeForm, ObjectPropertyBox &properties,
                                   std::function<bool()> buttonFontsChecked, QWidget *page)
    : QWidget(page)
    , m_codeForm(codeForm)
    , m_properties(properties)
    , m_buttonFontsChecked(std::move(buttonFontsChecked))
{
    Label4 = new QLabel(QStringLiteral("Font Name"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    LFontBox = MakeFontBox(QStringLiteral("LFontBox"), this);
    Label14 = new QLabel(QStringLiteral("Font Size"), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    LFontSize = MakeFontSizeBox(QStringLiteral("LFontSize"), this);
    styles = StyleChecks::make(QStringLiteral("LBoldCheck"), QStringLiteral("LItalicCheck"),
                               QStringLiteral("LUnderlineCheck"), QStringLiteral("LStrikeOutCheck"), this);
    LFontColorButton = new QPushButton(QStringLiteral("Font Color"), this);
    LFontColorButton->setObjectName(QStringLiteral("LFontColorButton"));
    Button1 = new QPushButton(QStringLiteral("Second Color"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    EnableTextBox = new QCheckBox(QStringLiteral("          Enable Text"), this);
    EnableTextBox->setObjectName(QStringLiteral("EnableTextBox"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Label4, 0, 0, 1, 2);
    grid->addWidget(Label14, 0, 2);
    grid->addWidget(LFontBox, 1, 0, 1, 2);
    grid->addWidget(LFontSize, 1, 2);
    grid->addWidget(styles.bold, 2, 0);
    grid->addWidget(styles.italic, 2, 1);
    grid->addWidget(styles.underline, 3, 0);
    grid->addWidget(styles.strikeOut, 3, 1);
    grid->addWidget(LFontColorButton, 2, 2);
    grid->addWidget(Button1, 3, 2);
    grid->addWidget(EnableTextBox, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);

    // The panel is a child of the page rather than of this widget, so it is not clipped to the
    // area of the font controls.
    colorPanel = new ColorPanel({QStringLiteral("ColorPanel"), QStringLiteral("ColorPicker"),
                                 QStringLiteral("ColorPreview"), QStringLiteral("LColorEdit"),
                                 QStringLiteral("LColorPickerTool"), QStringLiteral("ColorButtonOK"),
                                 QStringLiteral("Cancel")},
                                true, page);

    // The signals are connected once the controls exist and have their first contents, so building
    // them starts no edit. toggled and editTextChanged also fire when code sets a value, which is
    // why the slots behind them test m_filling.
    connect(LFontBox, &QFontComboBox::currentFontChanged, this, &ObjectFontEditor::LFontBoxChange);
    connect(LFontSize, &QComboBox::editTextChanged, this, &ObjectFontEditor::LFontSizeChange);
    for (QCheckBox *box : styles.all())
        connect(box, &QCheckBox::toggled, this, &ObjectFontEditor::LStyleCheckClick);
    connect(LFontColorButton, &QPushButton::clicked, this, &ObjectFontEditor::LFontColorButtonClick);
    connect(Button1, &QPushButton::clicked, this, &ObjectFontEditor::LFontColorButtonClick);
    connect(colorPanel, &ColorPanel::applyClicked, this, &ObjectFontEditor::ColorButtonOKClick);
    connect(EnableTextBox, &QCheckBox::toggled, this, &ObjectFontEditor::EnableTextBoxClick);

    DisableObjectFontControls();
}

// Button1 is left out on purpose: it is disabled in the constructor and has to stay so when the
// others are enabled. The casts give the braced list a single element type, which the loop needs.
void ObjectFontEditor::setFontControlsEnabled(bool on)
{
    for (QWidget *control : {static_cast<QWidget *>(EnableTextBox), static_cast<QWidget *>(LFontBox),
                             static_cast<QWidget *>(LFontSize), static_cast<QWidget *>(Label4),
                             static_cast<QWidget *>(Label14), static_cast<QWidget *>(LFontColorButton)})
        control->setEnabled(on);
    styles.setEnabled(on);
}

void ObjectFontEditor::EnableObjectFontControls()
{
    setFontControlsEnabled(true);
}

void ObjectFontEditor::DisableObjectFontControls()
{
    setFontControlsEnabled(false);
}

// Font values are shown only while "Button Fonts" is checked; otherwise the font controls keep
// their earlier contents and enabled state, while position and caption switch are still updated.
// An icon has no font to show, so it turns the font controls off.
void ObjectFontEditor::ShowObjectFont(QWidget *object)
{
    // The controls echo what they are given back as change events; the
    // object's values need no writing, and a font the system lacks must not
    // be replaced by the name of a substitute.
    QScopedValueRollback filling(m_filling, true);
    // Used for buttons and labels alike. The style goes into the font box's own font first, and
    // the style boxes are set from there at the end of the method: a bold, italic object makes
    // that font bold and italic, and then those two boxes are ticked.
    auto showFont = [this](const QString &name, FontStyles style, int size, const QColor &color) {
        EnableObjectFontControls();
        ShowFontName(LFontBox, name);
        // The font box holds the object's style; the style boxes follow it.
        QFont held = LFontBox->font();
        held.setBold(style.testFlag(FontStyle::Bold));
        held.setItalic(style.testFlag(FontStyle::Italic));
        held.setUnderline(style.testFlag(FontStyle::Underline));
        held.setStrikeOut(style.testFlag(FontStyle::Strikeout));
        LFontBox->setFont(held);
        LFontSize->setEditText(QString::number(size));
        colorPanel->setColor(color);
    };
    if (TCSButton *button = ExactlyA<TCSButton>(object)) {
        if (m_buttonFontsChecked())
            showFont(button->fontName(), button->fontStyle(), button->fontSize(), button->fontColor());
        // Setting the text from code does not make the property box emit its edited signal, so
        // showing a position does not move the object.
        m_properties.setText(PropertyField::Left, QString::number(button->x()));
        m_properties.setText(PropertyField::Top, QString::number(button->y()));
        EnableTextBox->setChecked(button->captionSwitch());
    } else if (ExactlyA<TCSIcon>(object)) {
        DisableObjectFontControls();
    } else if (TCSLabel2 *label = ExactlyA<TCSLabel2>(object)) {
        if (m_buttonFontsChecked())
            showFont(label->fontName(), label->fontStyle(), label->fontSize(), label->fontColor());
        m_properties.setText(PropertyField::Left, QString::number(label->x()));
        m_properties.setText(PropertyField::Top, QString::number(label->y()));
        EnableTextBox->setChecked(label->textEnable());
        m_properties.setText(PropertyField::YOffset, QStringLiteral("0"));
        m_properties.setText(PropertyField::XOffset, QStringLiteral("0"));
    }
    markDiffering(object);
    // This runs for every kind of object. When showFont was not called, the boxes go back to the
    // style that the font box still holds.
    const QFont held = LFontBox->font();
    FontStyles heldStyles;
    heldStyles.setFlag(FontStyle::Bold, held.bold());
    heldStyles.setFlag(FontStyle::Italic, held.italic());
    heldStyles.setFlag(FontStyle::Underline, held.underline());
    heldStyles.setFlag(FontStyle::Strikeout, held.strikeOut());
    styles.setChecked(heldStyles);
}

// Compares the selected objects with key, the object whose values are on show. Objects other than
// buttons and labels have no font here and are passed over; if key is one of them, nothing is
// marked. With key at Arial 10 and another label at Arial 12, only the size is marked. Names are
// compared case-sensitively.
void ObjectFontEditor::markDiffering(QWidget *key)
{
    // The font of a button or text label: name and size.
    const auto fontOf = [](QWidget *object) -> std::optional<std::pair<QString, int>> {
        if (TCSButton *button = ExactlyA<TCSButton>(object))
            return std::pair(button->fontName(), button->fontSize());
        if (TCSLabel2 *label = ExactlyA<TCSLabel2>(object))
            return std::pair(label->fontName(), label->fontSize());
        return std::nullopt;
    };
    const std::optional<std::pair<QString, int>> shown = fontOf(key);
    bool namesDiffer = false;
    bool sizesDiffer = false;
    for (QWidget *other : m_codeForm.selection().objects()) {
        const std::optional<std::pair<QString, int>> font = fontOf(other);
        namesDiffer |= shown && font && font->first != shown->first;
        sizesDiffer |= shown && font && font->second != shown->second;
    }
    // The font box's own font holds the object's style, so only its tip
    // can say so; the size shows in italics too.
    const QString tip = QStringLiteral("Differs among the selected objects: a change sets it for all");
    // Both results are written on each call, so marks left by an earlier selection are removed
    // when the values agree; an empty tip shows nothing.
    LFontBox->setToolTip(namesDiffer ? tip : QString());
    LFontSize->setToolTip(sizesDiffer ? tip : QString());
    QFont size = LFontSize->font();
    size.setItalic(sizesDiffer);
    LFontSize->setFont(size);
}

void ObjectFontEditor::editSelected(const std::function<void(TCSButton *)> &onButton,
                                    const std::function<void(TCSLabel2 *)> &onLabel)
{
    QWidget *key = m_codeForm.state().currentObject;
    // With several objects selected the change goes to each button and text
    // label among them, all in one step.
    const QList<QWidget *> selected = m_codeForm.selection().objects();
    try {
        // If the current object is not part of the selection, the edit goes to it alone and the
        // selection is left as it is. The try block surrounds the whole loop, so a SkinError stops
        // it at the failing object: objects before it have already been written, and those after
        // it are not reached.
        for (QWidget *object : selected.contains(key) ? selected : QList<QWidget *>{key}) {
            // The edit writes the one property it changes.
            if (TCSButton *button = ExactlyA<TCSButton>(object)) {
                // The order matters: the values must be remembered before the callback changes
                // one, and the element written afterwards, since the write relies on telling the
                // changed property from the rest.
                button->rememberElementValues();
                onButton(button);
                button->WriteToElement();
            } else if (TCSLabel2 *label = ExactlyA<TCSLabel2>(object)) {
                label->rememberElementValues();
                onLabel(label);
                label->WriteToElement();
            }
        }
    } catch (const SkinError &error) {
        UserPrompts::current().message(this, error.message());
    }
}

void ObjectFontEditor::LFontBoxChange(const QFont &font)
{
    if (m_filling)
        return;
    const QString name = font.family();
    editSelected([&](TCSButton *button) { button->setFontName(name); },
                 [&](TCSLabel2 *label) { label->setFontName(name); });
}

// Runs for each change of the text, so typing 12 into an emptied box applies 1 and then 12. The
// text is parsed inside the callbacks so that a SkinError from parsing falls within editSelected's
// try block; parsed before the call, it would escape from the slot.
void ObjectFontEditor::LFontSizeChange(const QString &text)
{
    if (m_filling)
        return;
    editSelected([&](TCSButton *button) { button->setFontSize(ParseInteger(text)); },
                 [&](TCSLabel2 *label) { label->setFontSize(ParseInteger(text)); });
}

// Applies all four boxes as one set, not just the box that was toggled. If the current object is
// bold and another selected one italic, ticking underline makes both bold and underlined, and the
// second loses its italic. Toggles that arrive while the mouse is held down on an object are
// ignored.
void ObjectFontEditor::LStyleCheckClick()
{
    if (m_filling || m_codeForm.state().mouseDownOnObject)
        return;
    const FontStyles chosen = styles.checked();
    editSelected(
        [&](TCSButton *button) {
            // The element is looked up again by its path, so the button refers to the document as
            // it is now rather than to a node kept from earlier.
            button->Node = FindElement(m_codeForm.TempXML(), button->XPath);
            button->setFontStyle(chosen);
        },
        [&](TCSLabel2 *label) { label->setFontStyle(chosen); });
}

// Serves both colour buttons and works as a switch: a click while the panel is open closes it
// without applying anything. When opening, the panel starts from the current object's colour; for
// other kinds of object it opens with the colour it already had.
void ObjectFontEditor::LFontColorButtonClick()
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false when just
    // its page is out of view.
    if (!colorPanel->isHidden()) {
        colorPanel->hide();
        return;
    }
    QWidget *object = m_codeForm.state().currentObject;
    if (TCSButton *button = ExactlyA<TCSButton>(object))
        colorPanel->setColor(button->fontColor());
    else if (TCSLabel2 *label = ExactlyA<TCSLabel2>(object))
        colorPanel->setColor(label->fontColor());
    colorPanel->bringUp();
}

void ObjectFontEditor::ColorButtonOKClick()
{
    // The colour is read once, before the loop, so all the objects get the same one even though
    // the first callback already hides the panel.
    const QColor color = colorPanel->previewColor();
    editSelected(
        [&](TCSButton *button) {
            button->Node = FindElement(m_codeForm.TempXML(), button->XPath);
            WriteChildText(m_codeForm.TempXML(), button->Node, QStringLiteral("FONTCOLOR"), ColorToText(color));
            button->setFontColor(color);
            // Hiding comes last in the callback, so an exception from the lookup or the text write
            // leaves the panel open with the chosen colour. It also stays open when no button or
            // label was there to change.
            colorPanel->hide();
        },
        [&](TCSLabel2 *label) {
            label->setFontColor(color);
            colorPanel->hide();
        });
}

// Unlike the font slots this does not use editSelected, so other selected objects keep their
// switch, and it needs a try block of its own. While "Button Fonts" is clear, the click changes no
// object.
void ObjectFontEditor::EnableTextBoxClick(bool checked)
{
    if (m_filling || !m_buttonFontsChecked())
        return;
    QWidget *object = m_codeForm.state().currentObject;
    try {
        if (TCSButton *button = ExactlyA<TCSButton>(object)) {
            button->Node = FindElement(m_codeForm.TempXML(), button->XPath);
            button->setCaptionSwitch(checked);
            WriteChildText(m_codeForm.TempXML(), button->Node, QStringLiteral("ENABLETEXT"), BooleanToText(checked));
        } else if (TCSLabel2 *label = ExactlyA<TCSLabel2>(object)) {
            label->setTextEnable(checked); // the work area only
        }
    } catch (const SkinError &error) {
        UserPrompts::current().message(this, error.message());
    }
}
