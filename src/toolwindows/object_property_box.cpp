/*
 * Builds the property fields from one table and controls what can be typed into them. A key press
 * reaches eventFilter first, which asks FilterPropertyKey whether the line edit may have it; text
 * that the user then changes is announced through the edited signal, and no object is changed
 * here. runCheck fills an emptied field with "0", or complains when no object is selected. The
 * table and m_fields are both indexed by the PropertyField value.
 */
#include "object_property_box.h"

#include "editor/user_prompts.h"
#include "property_key_filter.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

struct FieldLayout
{
    PropertyField field;
    const char *caption;
    const char *name;
    PropertyField inspected; // the field whose value the check looks at
    bool checkOnKeyDown;     // Left and Top check every key pressed down
    bool typed;              // the user can type a value into it
};

// Row by row, left column first. An icon's size is its picture's and the
// slider count is the screen's, so those three fields only show values.
const FieldLayout kFields[] = {
    {PropertyField::Left, "Left", "LeftValue", PropertyField::Left, true, true},
    {PropertyField::Top, "Top", "TopValue", PropertyField::Top, true, true},
    {PropertyField::Width, "Width", "WidthValue", PropertyField::Width, false, true},
    {PropertyField::Height, "Height", "HeightValue", PropertyField::Height, false, true},
    {PropertyField::IconLeft, "Icon Left", "IconLeftProp", PropertyField::XOffset, false, true},
    {PropertyField::IconTop, "Icon Top", "IconTopProp", PropertyField::YOffset, false, true},
    {PropertyField::IconWidth, "Icon Width", "IconWidthProp", PropertyField::MixerSpace, false, false},
    {PropertyField::IconHeight, "Icon Height", "IconHeightProp", PropertyField::YOffset, false, false},
    {PropertyField::XOffset, "Xoffset", "XOffSetProp", PropertyField::XOffset, false, true},
    {PropertyField::YOffset, "Yoffset", "YOffSetProp", PropertyField::YOffset, false, true},
    {PropertyField::MixerSpace, "MixerSpace", "MixerSpaceProp", PropertyField::MixerSpace, false, true},
    {PropertyField::SliderCount, "Slider count", "SliderCountProp", PropertyField::YOffset, false, false},
};

// The enum value is used directly as the row index, so the rows of kFields must stand in the order
// of the enumerators; a row out of place would give a field another one's settings.
const FieldLayout &layoutOf(PropertyField field)
{
    return kFields[size_t(field)];
}

} // namespace

ObjectPropertyBox::ObjectPropertyBox(std::function<bool()> objectSelected, QWidget *parent)
    : QGroupBox(QStringLiteral("Object Properties"), parent)
    , m_objectSelected(std::move(objectSelected))
{
    setObjectName(QStringLiteral("ObjectProperties"));
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    for (int i = 0; i < int(std::size(kFields)); ++i) {
        const FieldLayout &layout = kFields[i];
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(layout.name));
        edit->setFrame(false);
        // Four characters leave room for -999 to 9999.
        edit->setMaxLength(4);
        edit->setFixedWidth(40);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Midlight));
        edit->setPalette(palette);
        edit->setReadOnly(!layout.typed);
        // Only typed keys go through the filter: no paste by menu or drop,
        // and what reaches the field by any other route (Shift+Insert, the
        // middle button) must still be a number being typed.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAcceptDrops(false);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), edit));
        edit->installEventFilter(this);
        m_fields[size_t(layout.field)] = edit;

        // Two fields share a row, each taking a label column and an edit column. Entry 5, "Icon
        // Top", gets row 2 with its label in column 2 and its edit in column 3.
        const int row = i / 2;
        const int column = (i % 2) * 2;
        grid->addWidget(new QLabel(QString::fromLatin1(layout.caption), this), row, column);
        grid->addWidget(edit, row, column + 1);

        const PropertyField field = layout.field;
        // textChanged also fires for setText and clear, so filling such a field from code runs the
        // check as well. Left and Top are checked from eventFilter instead.
        if (!layout.checkOnKeyDown)
            connect(edit, &QLineEdit::textChanged, this, [this, field] { runCheck(layoutOf(field).inspected); });
        // textEdited fires for the user's changes but not for setText, so values shown by code,
        // and the "0" from runCheck, are not reported as edits.
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &text) { emit edited(field, text); });
    }
}

QString ObjectPropertyBox::text(PropertyField which) const
{
    return field(which)->text();
}

void ObjectPropertyBox::setText(PropertyField which, const QString &text)
{
    field(which)->setText(text);
}

// With an object selected, a cleared field that checks itself, such as Width, comes straight back
// as "0", because clearing it fires textChanged. Left and Top stay empty.
void ObjectPropertyBox::ClearPropertyFields()
{
    static const PropertyField order[] = {
        PropertyField::Top, PropertyField::Left, PropertyField::Width, PropertyField::Height,
        PropertyField::IconTop, PropertyField::IconLeft, PropertyField::IconWidth, PropertyField::IconHeight,
        PropertyField::XOffset, PropertyField::YOffset, PropertyField::MixerSpace, PropertyField::SliderCount,
    };
    for (PropertyField which : order)
        field(which)->clear();
}

// Valid only for the line edits in m_fields. The event filter is installed on exactly these, so
// the search finds a match; watching another widget with it would reach the unreachable mark,
// which is undefined behaviour.
PropertyField ObjectPropertyBox::fieldOf(QObject *widget) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i] == widget)
            return PropertyField(i);
    Q_UNREACHABLE();
}

// An empty field with nothing selected is the resting state and passes silently. Text without a
// selection brings the message and is left in place. With a selection, an empty field becomes "0";
// where that fires the check again, the second run finds text and stops.
void ObjectPropertyBox::runCheck(PropertyField inspected)
{
    QLineEdit *edit = field(inspected);
    const bool selected = m_objectSelected();
    if (edit->text().isEmpty() && !selected)
        return;
    if (!selected) {
        UserPrompts::current().message(this, QStringLiteral("Object must be selected before modifying an object property"));
        return;
    }
    if (edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
}

bool ObjectPropertyBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    auto *edit = static_cast<QLineEdit *>(watched);
    const PropertyField which = fieldOf(watched);
    // This comes before the key is judged, so an empty Left or Top of a selected object already
    // reads "0" when FilterPropertyKey gets its text and cursor position.
    if (layoutOf(which).checkOnKeyDown)
        runCheck(which);
    switch (FilterPropertyKey(*static_cast<QKeyEvent *>(event), edit->text(), edit->cursorPosition())) {
    case PropertyKeyVerdict::Pass:
        // Returning false lets the line edit handle the key; returning true consumes it, so the
        // text stays as it is.
        return false;
    case PropertyKeyVerdict::Drop:
        return true;
    case PropertyKeyVerdict::Reject:
        UserPrompts::current().message(this, QStringLiteral("Invalid key pressed!"));
        return true;
    }
    return true;
}

// Changes only the italic flag of the field's font and its tip, never its text, so no check or
// edited signal follows. Passing false takes both marks away again.
void ObjectPropertyBox::setDiffering(PropertyField which, bool differing)
{
    QLineEdit *edit = field(which);
    QFont font = edit->font();
    font.setItalic(differing);
    edit->setFont(font);
    edit->setToolTip(differing ? QStringLiteral("Differs among the selected objects: typing a value sets it for all")
                               : QString());
}
