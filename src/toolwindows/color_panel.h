#pragma once

#include <QColor>
#include <QFrame>

class ColorPreview;
class QLineEdit;
class QPushButton;
class QShortcut;
class ScreenColorPicker;
class SLHColorPicker;

// Object names of one colour panel's controls (each page has its own panel).
struct ColorPanelNames
{
    QString panel, picker, preview, edit, pickerTool, apply, cancel;
};

// A hidden panel for choosing a font colour: picker, preview swatch, a
// hexadecimal field, a screen colour picker, "Apply" and "Cancel" (also
// Escape anywhere on the panel's page while it is open). The controls keep
// each other in step: picker -> preview -> field -> picker, and the screen
// picker feeds the picker. A colour typed into the field is taken when Enter
// is pressed or the field is left. "Cancel" hides the panel; what "Apply"
// does is the owner's.
class ColorPanel : public QFrame
{
    Q_OBJECT

public:
    ColorPanel(const ColorPanelNames &names, bool editableField, QWidget *parent);

    SLHColorPicker *picker() const { return m_picker; }
    ColorPreview *preview() const { return m_preview; }
    QLineEdit *colorEdit() const { return m_edit; }
    ScreenColorPicker *screenPicker() const { return m_screenPicker; }
    QPushButton *applyButton() const { return m_apply; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Sets the picker, and through it the preview and the field.
    void setColor(const QColor &color);
    QColor previewColor() const;

    // Shows the panel over its siblings.
    void bringUp();

signals:
    void applyClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void takeTypedColor();

    SLHColorPicker *m_picker;
    ColorPreview *m_preview;
    QLineEdit *m_edit;
    ScreenColorPicker *m_screenPicker;
    QPushButton *m_apply;
    QPushButton *m_cancel;
    QShortcut *m_escape;
};
