/*
 * Builds the panel at fixed positions and joins its controls into a ring of signals: the picker's
 * colour goes to the preview, the preview writes it into the field as text, and a typed colour
 * goes back to the picker. The ring comes to rest because the preview raises no signal for a
 * colour it already shows. The preview's colour is the one handed to the owner, and the Escape
 * shortcut is live only while the panel is shown.
 */
#include "color_panel.h"

#include "color_preview.h"
#include "document/skin_error.h"
#include "document/value_format.h"
#include "editor/user_prompts.h"
#include "screen_color_picker.h"
#include "slh_color_picker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

ColorPanel::ColorPanel(const ColorPanelNames &names, bool editableField, QWidget *parent)
    : QFrame(parent)
    , m_picker(new SLHColorPicker(this))
    , m_preview(new ColorPreview(this))
    , m_edit(new QLineEdit(this))
    , m_screenPicker(new ScreenColorPicker(this))
    , m_apply(new QPushButton(QStringLiteral("Apply"), this))
    , m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(names.panel);
    m_picker->setObjectName(names.picker);
    m_preview->setObjectName(names.preview);
    m_edit->setObjectName(names.edit);
    m_screenPicker->setObjectName(names.pickerTool);
    m_apply->setObjectName(names.apply);
    m_cancel->setObjectName(names.cancel);

    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    resize(233, 215);
    m_picker->setGeometry(8, 8, 150, 130);
    m_preview->setGeometry(168, 8, 57, 40);
    auto *previewLabel = new QLabel(QStringLiteral("Color Preview"), this);
    previewLabel->setWordWrap(true);
    previewLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    previewLabel->setGeometry(162, 52, 70, 34);
    m_edit->setGeometry(8, 148, 100, 22);
    // A read-only field is never marked as modified, so takeTypedColor() returns at its first
    // check.
    m_edit->setReadOnly(!editableField);
    m_screenPicker->setGeometry(120, 148, 105, 24);
    m_apply->setGeometry(8, 182, 100, 24);
    m_cancel->setGeometry(120, 182, 105, 24);

    connect(m_picker, &SLHColorPicker::colorChanged, m_preview, &ColorPreview::setColor);
    // setText() clears the field's modified flag, so a colour written here is not later taken for
    // one the user typed.
    connect(m_preview, &ColorPreview::colorChanged, m_edit,
            [this](const QColor &color) { m_edit->setText(ColorToText(color)); });
    connect(m_edit, &QLineEdit::editingFinished, this, &ColorPanel::takeTypedColor);
    connect(m_screenPicker, &ScreenColorPicker::colorPicked, m_picker, &SLHColorPicker::setSelectedColor);
    connect(m_apply, &QPushButton::clicked, this, &ColorPanel::applyClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
    // Escape closes the open panel wherever the focus is on its page; while
    // the panel is closed the key is left to the page's own controls.
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), parent ? parent : this, nullptr, nullptr,
                             Qt::WidgetWithChildrenShortcut);
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, m_cancel, &QPushButton::click);

    // The preview has raised no signal yet, so the field gets its first text directly.
    m_edit->setText(ColorToText(m_preview->color()));
    hide();
}

void ColorPanel::showEvent(QShowEvent *event)
{
    // Show and hide events also come when the page around an open panel is switched, so Escape is
    // given up while another tab is in front.
    m_escape->setEnabled(true);
    QFrame::showEvent(event);
}

void ColorPanel::hideEvent(QHideEvent *event)
{
    m_escape->setEnabled(false);
    QFrame::hideEvent(event);
}

void ColorPanel::takeTypedColor()
{
    // Only what the user typed since the last check; the message box that
    // reports a bad colour takes the focus and must not report it twice.
    if (!m_edit->isModified())
        return;
    m_edit->setModified(false);
    const QString text = m_edit->text();
    if (text.isEmpty())
        return;
    try {
        m_picker->setSelectedColor(ColorFromText(text));
    } catch (const SkinError &error) {
        // The bad text stays in the field while picker and preview keep their last colour, which
        // is what previewColor() goes on returning.
        UserPrompts::current().message(this, error.message());
    }
}

void ColorPanel::setColor(const QColor &color)
{
    m_picker->setSelectedColor(color);
    // Brings the preview to the colour the picker settled on even if the picker raised no signal;
    // if one has already done so, this call changes nothing.
    m_preview->setColor(m_picker->selectedColor());
}

QColor ColorPanel::previewColor() const
{
    return m_preview->color();
}

void ColorPanel::bringUp()
{
    raise();
    show();
}
