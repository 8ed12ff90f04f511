#pragma once

#include "document/value_format.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

// The font controls the object page and the global page have alike.

// A font-name box listing scalable fonts, 12 rows in its drop-down.
QFontComboBox *MakeFontBox(const QString &name, QWidget *parent);
// An editable size box: "1" to "100", then two empty items; it shows "10".
QComboBox *MakeFontSizeBox(const QString &name, QWidget *parent);
// Shows a font name even when no installed font has it: the box must not
// quietly put a substitute's name in its place.
void ShowFontName(QFontComboBox *box, const QString &name);

// "Bold", "Italics", "Underline", "StrikeOut".
struct StyleChecks
{
    QCheckBox *bold = nullptr;
    QCheckBox *italic = nullptr;
    QCheckBox *underline = nullptr;
    QCheckBox *strikeOut = nullptr;

    static StyleChecks make(const QString &boldName, const QString &italicName, const QString &underlineName,
                            const QString &strikeOutName, QWidget *parent);
    FontStyles checked() const;
    void setChecked(FontStyles styles);
    void setEnabled(bool on);
    QList<QCheckBox *> all() const { return {bold, italic, underline, strikeOut}; }
};

// "Font Color", and "Second Color", which is never enabled.
struct ColorButtons
{
    QPushButton *color = nullptr;
    QPushButton *second = nullptr;

    static ColorButtons make(const QString &colorName, const QString &secondName, QWidget *parent);
};

// Both pages lay their font controls out alike: the name and size boxes under
// their labels, the styles beside the colour buttons, the page's own check
// box below.
struct FontControlsGrid
{
    QLabel *nameLabel;
    QFontComboBox *name;
    QLabel *sizeLabel;
    QComboBox *size;
    StyleChecks styles;
    ColorButtons colors;
    QCheckBox *check;

    void layOut(QGridLayout &grid) const;
};
