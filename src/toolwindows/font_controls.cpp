/*
 * Builds the name box, size box, style checks and colour buttons under object names the caller
 * supplies, and places a set of them in one grid. The controls become children of the parent
 * passed in, so Qt's object tree owns them, and the structs hold plain pointers that are good only
 * as long as that parent lives. Nothing is connected here, so values set while building reach no
 * slot of the caller.
 */
#include "font_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QFontComboBox *MakeFontBox(const QString &name, QWidget *parent)
{
    auto *box = new QFontComboBox(parent);
    box->setObjectName(name);
    box->setFontFilters(QFontComboBox::ScalableFonts);
    box->setMaxVisibleItems(12);
    return box;
}

QComboBox *MakeFontSizeBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Without this, pressing Enter after typing a size would add it to the list as a new item.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (int size = 1; size <= 100; ++size)
        box->addItem(QString::number(size));
    box->addItem(QString());
    box->addItem(QString());
    box->setEditText(QStringLiteral("10"));
    return box;
}

void ShowFontName(QFontComboBox *box, const QString &name)
{
    box->setCurrentFont(QFont(name));
    // The comparison heeds case, so a name given as "arial" keeps its spelling where the box would
    // show "Arial".
    if (box->currentText() != name)
        box->setEditText(name);
}

StyleChecks StyleChecks::make(const QString &boldName, const QString &italicName, const QString &underlineName,
                              const QString &strikeOutName, QWidget *parent)
{
    auto check = [parent](const QString &name, const QString &caption) {
        auto *box = new QCheckBox(caption, parent);
        box->setObjectName(name);
        return box;
    };
    // Filled in by position: the order must be that of the members in StyleChecks.
    return {check(boldName, QStringLiteral("Bold")), check(italicName, QStringLiteral("Italics")),
            check(underlineName, QStringLiteral("Underline")), check(strikeOutName, QStringLiteral("StrikeOut"))};
}

FontStyles StyleChecks::checked() const
{
    FontStyles styles;
    styles.setFlag(FontStyle::Bold, bold->isChecked());
    styles.setFlag(FontStyle::Italic, italic->isChecked());
    styles.setFlag(FontStyle::Underline, underline->isChecked());
    styles.setFlag(FontStyle::Strikeout, strikeOut->isChecked());
    return styles;
}

void StyleChecks::setChecked(FontStyles styles)
{
    // Each box that changes emits toggled at once, so a listener that calls checked() sees the
    // states between: going from bold to italic, first no style and then italic.
    bold->setChecked(styles.testFlag(FontStyle::Bold));
    italic->setChecked(styles.testFlag(FontStyle::Italic));
    underline->setChecked(styles.testFlag(FontStyle::Underline));
    strikeOut->setChecked(styles.testFlag(FontStyle::Strikeout));
}

void StyleChecks::setEnabled(bool on)
{
    for (QCheckBox *box : all())
        box->setEnabled(on);
}

ColorButtons ColorButtons::make(const QString &colorName, const QString &secondName, QWidget *parent)
{
    auto *color = new QPushButton(QStringLiteral("Font Color"), parent);
    color->setObjectName(colorName);
    auto *second = new QPushButton(QStringLiteral("Second Color"), parent);
    second->setObjectName(secondName);
    second->setEnabled(false);
    return {color, second};
}

void FontControlsGrid::layOut(QGridLayout &grid) const
{
    grid.addWidget(nameLabel, 0, 0, 1, 2);
    grid.addWidget(sizeLabel, 0, 2);
    grid.addWidget(name, 1, 0, 1, 2);
    grid.addWidget(size, 1, 2);
    grid.addWidget(styles.bold, 2, 0);
    grid.addWidget(styles.italic, 2, 1);
    grid.addWidget(styles.underline, 3, 0);
    grid.addWidget(styles.strikeOut, 3, 1);
    grid.addWidget(colors.color, 2, 2);
    grid.addWidget(colors.second, 3, 2);
    grid.addWidget(check, 4, 0, 1, 3);
    // The empty sixth row takes all spare height, which keeps the controls together at the top.
    grid.setRowStretch(5, 1);
}
