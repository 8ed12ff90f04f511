#pragma once

#include "document/value_format.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QFontComboBox;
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
