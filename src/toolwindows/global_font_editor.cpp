/*
 * Turns a change of a global font control into one text written to every element of a given name.
 * Each handler makes the text and names the element; changeAll() then closes the object page's
 * font controls, picks the node to start from, writes, and saves the state under the current
 * screen's name. Name, size and style act as soon as their control changes, whereas a colour waits
 * for the panel's "Apply".
 */
#include "global_font_editor.h"

#include "color_panel.h"
#include "document/element_path.h"
#include "document/skin_error.h"
#include "editor/code_form.h"
#include "editor/user_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

GlobalFontEditor::GlobalFontEditor(TCodeForm &codeForm, std::function<void()> disableObjectFontControls,
                                   QWidget *page)
    : QGroupBox(QStringLiteral("Global Control"), page)
    , m_codeForm(codeForm)
    , m_disableObjectFontControls(std::move(disableObjectFontControls))
{
    setObjectName(QStringLiteral("GlobalControl"));
    Label3 = new QLabel(QStringLiteral("Font Name"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    GFontBox = MakeFontBox(QStringLiteral("GFontBox"), this);
    Label15 = new QLabel(QStringLiteral("Font Name"), this);
    Label15->setObjectName(QStringLiteral("Label15"));
    GFontSize = MakeFontSizeBox(QStringLiteral("GFontSize"), this);
    styles = StyleChecks::make(QStringLiteral("GboldCheck"), QStringLiteral("GItalicCheck"),
                               QStringLiteral("GUnderLineCheck"), QStringLiteral("GStrikeOutCheck"), this);
    const ColorButtons colors = ColorButtons::make(QStringLiteral("GFontColorButton"), QStringLiteral("Button2"), this);
    GFontColorButton = colors.color;
    Button2 = colors.second;
    CurrentScreen = new QCheckBox(QStringLiteral("Change current screen only"), this);
    CurrentScreen->setObjectName(QStringLiteral("CurrentScreen"));

    auto *grid = new QGridLayout(this);
    FontControlsGrid{Label3, GFontBox, Label15, GFontSize, styles, colors, CurrentScreen}.layOut(*grid);

    // A child of the page, not of this group, so that it can lie beside the group and its Escape
    // shortcut covers the whole page. The false makes its field read-only.
    colorPanel = new ColorPanel({QStringLiteral("ColorPanel2"), QStringLiteral("ColorPicker2"),
                                 QStringLiteral("ColorPreview2"), QStringLiteral("GColorEdit"),
                                 QStringLiteral("GColorPickerTool"), QStringLiteral("ColorButtonOK2"),
                                 QStringLiteral("CancelButton")},
                                false, page);

    // Connected after the boxes have their first contents: filling them raises the same signals,
    // which would otherwise reach changeAll() during construction.
    connect(GFontBox, &QFontComboBox::currentFontChanged, this, &GlobalFontEditor::GFontBoxChange);
    connect(GFontSize, &QComboBox::editTextChanged, this, &GlobalFontEditor::GFontSizeChange);
    for (QCheckBox *box : styles.all())
        connect(box, &QCheckBox::toggled, this, &GlobalFontEditor::GStyleCheckClick);
    connect(GFontColorButton, &QPushButton::clicked, this, &GlobalFontEditor::GFontColorButtonClick);
    connect(colorPanel, &ColorPanel::applyClicked, this, &GlobalFontEditor::ColorButtonOK2Click);
}

QList<QWidget *> GlobalFontEditor::skinControls() const
{
    // Button2 is not in the list, so opening a skin does not enable it.
    return {GFontBox, GFontSize, styles.bold, styles.italic, styles.underline, styles.strikeOut,
            CurrentScreen, GFontColorButton, Label3, Label15};
}

void GlobalFontEditor::changeAll(const QString &value, const QString &element)
{
    m_disableObjectFontControls();
    SkinDocument &document = m_codeForm.TempXML();
    const QString current = m_codeForm.state().currentThumbnail;
    // Nothing to change before a skin is open.
    if (document.isEmpty() || current.isEmpty())
        return;
    try {
        pugi::xml_node start = document.root();
        // The root reaches the whole document. With the box checked, the search starts at the
        // current screen's own element, and a screen the catalogue does not know ends the change
        // with nothing written.
        if (CurrentScreen->isChecked()) {
            const CatalogueEntry *entry = m_codeForm.catalogue().entry(current);
            if (!entry)
                return;
            start = FindElement(document, entry->path);
        }
        SetAllElementsText(document, start, value, element);
    } catch (const SkinError &error) {
        UserPrompts::current().message(this, error.message());
        // After an error the state is not saved.
        return;
    }
    m_codeForm.SaveState(current, TCodeForm::SizeCheck::Skip);
}

void GlobalFontEditor::GFontBoxChange(const QFont &font)
{
    changeAll(font.family(), QStringLiteral("FONTNAME"));
}

void GlobalFontEditor::GFontSizeChange(const QString &text)
{
    // An emptied box or a size still being typed ("-") is not a size yet.
    bool isNumber = false;
    // The list's two empty items fail here as well. Every number on the way counts, though: typing
    // "12" into an empty box writes 1 and then 12.
    text.toInt(&isNumber);
    if (isNumber)
        changeAll(text, QStringLiteral("FONTSIZE"));
}

void GlobalFontEditor::GStyleCheckClick()
{
    // The text stands for all four boxes, not just the one clicked: checking "Italics" while
    // "Bold" is on writes both styles.
    changeAll(StyleToUpperText(styles.checked()), QStringLiteral("FONTSTYLE"));
}

void GlobalFontEditor::ColorButtonOK2Click()
{
    // Takes the preview's colour, not the field's text. The panel closes even when changeAll() had
    // nothing to change or reported an error.
    changeAll(ColorToText(colorPanel->previewColor()), QStringLiteral("FONTCOLOR"));
    colorPanel->hide();
}

void GlobalFontEditor::GFontColorButtonClick()
{
    m_disableObjectFontControls();
    // isHidden() tells whether the panel itself was hidden, whatever the state of the page around
    // it.
    if (!colorPanel->isHidden())
        colorPanel->hide();
    else
        colorPanel->bringUp();
}
