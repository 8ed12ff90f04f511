#pragma once

#include "font_controls.h"

#include <QGroupBox>

#include <functional>

class ColorPanel;
class QCheckBox;
class QLabel;
class QPushButton;
class TCodeForm;

// The "Global Control" group of the "Global Properties" page: a font name,
// size, style or colour written at once into every element of that name in
// the working document, or only in the current screen's section, after which
// the current screen is built again. The controls keep the user's last
// choices; they do not reflect the document.
class GlobalFontEditor : public QGroupBox
{
    Q_OBJECT

public:
    // `page` hosts the colour panel; `disableObjectFontControls` runs first in
    // every global change.
    GlobalFontEditor(TCodeForm &codeForm, std::function<void()> disableObjectFontControls, QWidget *page);

    QFontComboBox *GFontBox;
    QComboBox *GFontSize;
    StyleChecks styles; // GboldCheck, GItalicCheck, GUnderLineCheck, GStrikeOutCheck
    QPushButton *GFontColorButton;
    QPushButton *Button2; // "Second Color", never enabled
    QCheckBox *CurrentScreen;
    QLabel *Label3;
    QLabel *Label15;
    ColorPanel *colorPanel; // ColorPanel2

    // The controls that open and close with the skin.
    QList<QWidget *> skinControls() const;

    void GFontColorButtonClick();

private:
    void GFontBoxChange(const QFont &font);
    void GFontSizeChange(const QString &text);
    void GStyleCheckClick();
    void ColorButtonOK2Click();
    // Writes `value` into every `element` reached and shows the screen again.
    void changeAll(const QString &value, const QString &element);

    TCodeForm &m_codeForm;
    std::function<void()> m_disableObjectFontControls;
};
