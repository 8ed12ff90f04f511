#pragma once

#include "font_controls.h"

#include <QWidget>

#include <functional>

class ColorPanel;
class ObjectPropertyBox;
class QCheckBox;
class QLabel;
class QPushButton;
class TCodeForm;

// The per-object font controls of the "Object Properties" page: name, size,
// styles and colour of the selected button or text label, and its "Enable
// Text" switch. Each change goes to the object, which writes itself back.
class ObjectFontEditor : public QWidget
{
    Q_OBJECT

public:
    // `page` hosts the colour panel above everything else on it;
    // `buttonFontsChecked` reads the object tool window's "Button Fonts" box.
    ObjectFontEditor(TCodeForm &codeForm, ObjectPropertyBox &properties, std::function<bool()> buttonFontsChecked,
                     QWidget *page);

    QFontComboBox *LFontBox;
    QComboBox *LFontSize;
    StyleChecks styles; // LBoldCheck, LItalicCheck, LUnderlineCheck, LStrikeOutCheck
    QPushButton *LFontColorButton;
    QPushButton *Button1; // "Second Color", never enabled
    QLabel *Label4;
    QLabel *Label14;
    QCheckBox *EnableTextBox;
    ColorPanel *colorPanel; // ColorPanel

    // Shows the released object's font (when "Button Fonts" is checked),
    // position and caption switch. Showing a value writes nothing.
    void ShowObjectFont(QWidget *object);
    void EnableObjectFontControls();
    void DisableObjectFontControls();

    void LFontColorButtonClick();

private:
    void LFontBoxChange(const QFont &font);
    void LFontSizeChange(const QString &text);
    void LStyleCheckClick();
    void ColorButtonOKClick();
    void EnableTextBoxClick(bool checked);
    void setFontControlsEnabled(bool on);
    // Runs a change on the selected button or text label and writes it back;
    // a malformed value is reported and changes nothing.
    // Marks the font controls whose value differs among the selected objects.
    void markDiffering(QWidget *key);
    void editSelected(const std::function<void(class TCSButton *)> &onButton,
                      const std::function<void(class TCSLabel2 *)> &onLabel);

    TCodeForm &m_codeForm;
    ObjectPropertyBox &m_properties;
    std::function<bool()> m_buttonFontsChecked;
    bool m_filling = false;
};
