/*
 * Builds the floating tool window and turns its boxes and buttons into calls on the main form. The
 * constructor creates the controls, then connects them, then runs FormCreate, which places the
 * window and disables its groups until EnableToolBar is called. Toggling a filter box leads to the
 * object filter walk, to ShowIcons or, for text labels that were left out, to a screen reload. The
 * image fields are filled from the form's background image and the XML fields from its working
 * document. OFF and DOWN share one path that switches the catalogue's image set, announces it and
 * saves the current thumbnail.
 */
#include "object_tool_bar.h"

#include "document/element_path.h"
#include "document/skin_error.h"
#include "editor/code_form.h"
#include "editor/main_window_layout.h"
#include "editor/user_prompts.h"
#include "object_filter.h"
#include "objects/show_icons.h"
#include "objects/tcs_menu.h"
#include "objects/work_area.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit *sizeField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    // The palette is copied, changed and set back, because the widget's own one cannot be edited
    // in place. The tinted base marks the field as not for typing.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Midlight));
    field->setPalette(palette);
    return field;
}

QLabel *label(const QString &text, QWidget *parent, QRect geometry)
{
    auto *caption = new QLabel(text, parent);
    caption->setGeometry(geometry);
    return caption;
}

// The initial state is set here, before the constructor connects anything, so it does not run a
// handler. Click focus keeps the box out of the Tab order.
QCheckBox *filterBox(const QString &name, const QString &caption, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace

TObjectToolBar1::TObjectToolBar1(TCodeForm &codeForm)
    : QDockWidget(QStringLiteral("Object Toolbar "), &codeForm)
    , m_codeForm(codeForm)
{
    setObjectName(QStringLiteral("ObjectToolBar1"));
    setAllowedAreas(Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

    auto *client = new QWidget(this);
    client->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // The children are placed by hand inside this fixed area: the buttons end at 376 + 22 = 398 of
    // 400, and the group boxes at 8 + 154 = 162 of 174. Moving or enlarging one means redoing
    // these sums.
    client->setFixedSize(174, 400);
    setWidget(client);

    ImageGroupBox = new QGroupBox(QStringLiteral("Image Properties"), client);
    ImageGroupBox->setObjectName(QStringLiteral("ImageGroupBox"));
    ImageGroupBox->setGeometry(8, 8, 154, 260);
    label(QStringLiteral("Image Property Size"), ImageGroupBox, {8, 16, 140, 16});
    label(QStringLiteral("Width"), ImageGroupBox, {8, 36, 44, 18});
    ImageWidth = sizeField(QStringLiteral("ImageWidth"), ImageGroupBox);
    ImageWidth->setGeometry(56, 36, 80, 18);
    label(QStringLiteral("Height"), ImageGroupBox, {8, 58, 44, 18});
    ImageHeight = sizeField(QStringLiteral("ImageHeight"), ImageGroupBox);
    ImageHeight->setGeometry(56, 58, 80, 18);
    label(QStringLiteral("XML Property Size"), ImageGroupBox, {8, 86, 140, 16});
    label(QStringLiteral("Width"), ImageGroupBox, {8, 106, 44, 18});
    XMLWidth = sizeField(QStringLiteral("XMLWidth"), ImageGroupBox);
    XMLWidth->setGeometry(56, 106, 80, 18);
    label(QStringLiteral("Height"), ImageGroupBox, {8, 128, 44, 18});
    XMLHeight = sizeField(QStringLiteral("XMLHeight"), ImageGroupBox);
    XMLHeight->setGeometry(56, 128, 80, 18);
    QLabel *tipCaption = label(QStringLiteral("Tip:"), ImageGroupBox, {4, 154, 60, 18});
    QFont bold = tipCaption->font();
    bold.setBold(true);
    bold.setPixelSize(12);
    tipCaption->setFont(bold);

    // Filled before TipLabel is created, since the label takes its first text from index 0.
    m_tips = {
        QStringLiteral("If image height and width is smaller\\larger than the XMLproperties, your skin will be "
                       "stretched or scaled and the XML code updated accordingly "),
        QStringLiteral("Pressing Arrow Keys will move the object 1 space at a time, holding Shift down "
                       "while pressing arrows will move the object 5 spaces at a time"),
        QStringLiteral("Holding Shift while dragging an object with the mouse will resize it; so Ctrl+click, "
                       "not Shift+click, adds an object to the selection"),
    };
    TipLabel = label(m_tips[0], ImageGroupBox, {4, 174, 146, 79});
    TipLabel->setObjectName(QStringLiteral("TipLabel"));
    TipLabel->setWordWrap(true);
    TipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ObjectBox = new QGroupBox(QStringLiteral("Object Box"), client);
    ObjectBox->setObjectName(QStringLiteral("ObjectBox"));
    // Sits 6 below the image group, which ends at 8 + 260 = 268, and ends at 372, 4 above the
    // buttons.
    ObjectBox->setGeometry(8, 274, 154, 98);
    // Two columns of captions fit the box in Tahoma; where Tahoma stands in
    // for a wider face, a condensed cut keeps them whole.
    QFont boxFont = ObjectBox->font();
    boxFont.setStretch(QFont::Condensed);
    ObjectBox->setFont(boxFont);
    CheckButtons = filterBox(QStringLiteral("CheckButtons"), QStringLiteral("Buttons"), true, ObjectBox);
    CheckLabels = filterBox(QStringLiteral("CheckLabels"), QStringLiteral("Labels"), true, ObjectBox);
    CheckButtonFonts = filterBox(QStringLiteral("CheckButtonFonts"), QStringLiteral("Button Fonts"), true, ObjectBox);
    CheckLabelFonts = filterBox(QStringLiteral("CheckLabelFonts"), QStringLiteral("Label Fonts"), true, ObjectBox);
    CheckMenu = filterBox(QStringLiteral("CheckMenu"), QStringLiteral("Menu"), false, ObjectBox);
    CheckIcons = filterBox(QStringLiteral("CheckIcons"), QStringLiteral("Icons"), false, ObjectBox);
    auto *boxes = new QGridLayout(ObjectBox);
    boxes->setContentsMargins(4, 2, 0, 2);
    boxes->setHorizontalSpacing(0);
    boxes->setVerticalSpacing(2);
    boxes->addWidget(CheckButtons, 0, 0);
    boxes->addWidget(CheckLabels, 0, 1);
    boxes->addWidget(CheckButtonFonts, 1, 0);
    boxes->addWidget(CheckLabelFonts, 1, 1);
    boxes->addWidget(CheckMenu, 2, 0);
    boxes->addWidget(CheckIcons, 2, 1);

    OffButton = new QPushButton(QStringLiteral("OFF"), client);
    OffButton->setObjectName(QStringLiteral("OffButton"));
    OffButton->setGeometry(8, 376, 75, 22);
    DownButton = new QPushButton(QStringLiteral("DOWN"), client);
    DownButton->setObjectName(QStringLiteral("DownButton"));
    DownButton->setGeometry(87, 376, 75, 22);

    // The boxes use toggled, which also fires for setChecked from code but not when the state
    // stays the same. The two buttons use clicked, which needs a real press or click().
    connect(CheckButtons, &QCheckBox::toggled, this, &TObjectToolBar1::CheckButtonsClick);
    connect(CheckLabels, &QCheckBox::toggled, this, &TObjectToolBar1::CheckLabelsClick);
    connect(CheckButtonFonts, &QCheckBox::toggled, this, &TObjectToolBar1::CheckButtonFontsClick);
    connect(CheckLabelFonts, &QCheckBox::toggled, this, &TObjectToolBar1::CheckLabelFontsClick);
    connect(CheckMenu, &QCheckBox::toggled, this, &TObjectToolBar1::CheckMenuClick);
    connect(CheckIcons, &QCheckBox::toggled, this, &TObjectToolBar1::CheckIconsClick);
    connect(DownButton, &QPushButton::clicked, this, &TObjectToolBar1::DownButtonClick);
    connect(OffButton, &QPushButton::clicked, this, &TObjectToolBar1::OffButtonClick);

    // Comes last because it writes to the size fields and disables the groups, all of which must
    // exist by then.
    FormCreate();
}

void TObjectToolBar1::FormCreate()
{
    // Must come before recordDockSize, which does nothing unless the window floats.
    setFloating(true);
    const QSize client = m_codeForm.windowLayout().clientSize();
    // Puts the window at the right end of the form's client width: with the frame's left at 100
    // and a client width of 800 it lands at x 900, level with the frame's top.
    move(m_codeForm.frameGeometry().left() + client.width(), m_codeForm.frameGeometry().top());
    // With no screen shown yet, the client size stands in the image fields until setImageSize
    // replaces it.
    ImageWidth->setText(QString::number(client.width()));
    ImageHeight->setText(QString::number(client.height()));
    DisableToolBar();
    recordDockSize();
}

void TObjectToolBar1::setTip(int index)
{
    // An index outside 0 to 2 leaves the present tip in place.
    if (index >= 0 && index < m_tips.size())
        TipLabel->setText(m_tips[index]);
}

ObjectFilters TObjectToolBar1::filters() const
{
    // The values are matched by position and are all bool, so a swapped pair would still compile
    // and filter the wrong objects.
    return {CheckButtons->isChecked(), CheckLabels->isChecked(), CheckButtonFonts->isChecked(),
            CheckLabelFonts->isChecked(), CheckMenu->isChecked(), CheckIcons->isChecked()};
}

void TObjectToolBar1::resetFiltersForOpen()
{
    // A changed box runs its handler before the next line. "Button Fonts" comes last because its
    // handler may reload the screen, and by then the other two boxes already have their new state.
    // The remaining three boxes keep theirs.
    CheckButtons->setChecked(true);
    CheckIcons->setChecked(false);
    CheckButtonFonts->setChecked(true);
}

void TObjectToolBar1::setGroupEnabled(const QList<QWidget *> &group, bool on)
{
    for (QWidget *control : group)
        control->setEnabled(on);
}

QList<QWidget *> TObjectToolBar1::toolBarGroup() const
{
    return {ImageGroupBox, ObjectBox, OffButton, DownButton};
}

QList<QWidget *> TObjectToolBar1::objectBoxGroup() const
{
    // Qt keeps a child that was disabled by its own call disabled when its parent is enabled
    // again. After DisableObjectBox, EnableToolBar therefore revives ObjectBox but not the three
    // boxes listed here; they need EnableObjectBox. The boxes not listed simply follow ObjectBox.
    return {ObjectBox, CheckButtons, CheckIcons, CheckButtonFonts};
}

void TObjectToolBar1::EnableToolBar()
{
    setGroupEnabled(toolBarGroup(), true);
}

void TObjectToolBar1::DisableToolBar()
{
    setGroupEnabled(toolBarGroup(), false);
}

void TObjectToolBar1::EnableObjectBox()
{
    setGroupEnabled(objectBoxGroup(), true);
}

void TObjectToolBar1::DisableObjectBox()
{
    setGroupEnabled(objectBoxGroup(), false);
}

bool TObjectToolBar1::skinOpen() const
{
    return !m_codeForm.state().currentSkinFile.isEmpty();
}

bool TObjectToolBar1::mainScreenShown() const
{
    return m_codeForm.shownScreenKey() == QLatin1String("Screen_0");
}

// The leading :: is needed, because inside the class the plain name finds this method and hides
// the free function. The menu pointer passed on is null when there is no strip or it is not a
// TCSMenu.
void TObjectToolBar1::ApplyObjectFilter(bool state, const QString &mode, const QString &exclusion)
{
    ::ApplyObjectFilter(m_codeForm.workArea(), qobject_cast<TCSMenu *>(m_codeForm.state().mainMenuStrip.data()),
                        filters(), state, mode, exclusion);
}

void TObjectToolBar1::CheckButtonsClick()
{
    if (skinOpen())
        ApplyObjectFilter(CheckButtons->isChecked(), QStringLiteral("CheckButtons"), QStringLiteral("_Label"));
}

void TObjectToolBar1::CheckLabelsClick()
{
    if (skinOpen())
        ApplyObjectFilter(CheckLabels->isChecked(), QStringLiteral("CheckLabels"), {});
}

void TObjectToolBar1::CheckButtonFontsClick()
{
    // A screen built while the box was off has no text labels to show: it is
    // built again from the working copy, which changes nothing in it.
    if (CheckButtonFonts->isChecked() && skinOpen() && m_codeForm.session().shown.labelsLeftOut) {
        // The reload takes the place of the filter walk, and the signal below is not due because
        // the box is checked.
        m_codeForm.ReloadScreen();
        return;
    }
    // The mode text has no final s, unlike the box's object name, so neither can be derived from
    // the other. The same goes for "CheckLabelFont".
    ApplyObjectFilter(CheckButtonFonts->isChecked(), QStringLiteral("CheckButtonFont"), {});
    if (!CheckButtonFonts->isChecked())
        emit objectFontControlsInvalidated();
}

void TObjectToolBar1::CheckLabelFontsClick()
{
    ApplyObjectFilter(CheckLabelFonts->isChecked(), QStringLiteral("CheckLabelFont"), {});
    if (!CheckLabelFonts->isChecked())
        emit objectFontControlsInvalidated();
}

void TObjectToolBar1::CheckMenuClick()
{
    // Without a strip, or on another screen, nothing is changed now, but filters() still reports
    // the new state to later walks.
    if (m_codeForm.state().mainMenuStrip && mainScreenShown())
        ApplyObjectFilter(CheckMenu->isChecked(), QStringLiteral("CheckMenu"), {});
}

void TObjectToolBar1::CheckIconsClick()
{
    if (!skinOpen())
        return;
    // Icons can be hidden on whichever screen is shown, but are brought up on the main screen
    // alone.
    if (!CheckIcons->isChecked())
        ShowIcons(m_codeForm.workArea(), false);
    else if (mainScreenShown())
        ShowIcons(m_codeForm.workArea(), true);
}

void TObjectToolBar1::setImageSize(int width, int height)
{
    // setText emits textChanged at once if the text differs, so a slot on the height field still
    // reads the old width.
    ImageHeight->setText(QString::number(height));
    ImageWidth->setText(QString::number(width));
}

void TObjectToolBar1::ShowScreenSizes()
{
    const QImage &image = m_codeForm.backgroundImage();
    // Has to run before the section is read below, since changing these fields can update the
    // stored size. A null image gives 0 by 0.
    setImageSize(image.width(), image.height());
    const QString section = m_codeForm.shownSectionPath();
    // The XML fields keep their earlier text in this case.
    if (m_codeForm.TempXML().isEmpty() || section.isEmpty())
        return;
    // The fields show what the section stores; the size check asks before
    // anything is changed.
    try {
        // The names are the section path with _HEIGHT or _WIDTH added. If the height lookup
        // throws, the width is not read and both fields stay as they were; if the width lookup
        // throws, the height is already new.
        XMLHeight->setText(ElementText(ExistingElement(m_codeForm.TempXML(), section + QStringLiteral("_HEIGHT"))));
        XMLWidth->setText(ElementText(ExistingElement(m_codeForm.TempXML(), section + QStringLiteral("_WIDTH"))));
    } catch (const SkinError &error) {
        UserPrompts::current().message(this, error.message());
    }
}

void TObjectToolBar1::switchImageSet(bool down)
{
    // The set is changed before the signal, so that pages rebuilt by a directly connected slot
    // come from the new set.
    m_codeForm.catalogue().setImageSet(down ? ImageSet::Down : ImageSet::Off);
    emit imageSetSwitched();
    // Read after the signal, so a thumbnail changed by such a slot is the one that gets saved. An
    // empty name means there is nothing to save.
    const QString current = m_codeForm.state().currentThumbnail;
    if (!current.isEmpty())
        m_codeForm.SaveState(current, TCodeForm::SizeCheck::Skip);
}

void TObjectToolBar1::DownButtonClick()
{
    switchImageSet(true);
}

void TObjectToolBar1::OffButtonClick()
{
    switchImageSet(false);
}

void TObjectToolBar1::closeEvent(QCloseEvent *event)
{
    // Keeps the menu's check mark in step when the window is closed by its own button. The action
    // may be null.
    if (QAction *item = m_codeForm.objectBarVisibleAction())
        item->setChecked(false);
    QDockWidget::closeEvent(event);
}

void TObjectToolBar1::resizeEvent(QResizeEvent *event)
{
    QDockWidget::resizeEvent(event);
    recordDockSize();
}

// The size a docking window brings along is its floating size: recorded
// while it floats, so it is there when a dock starts.
void TObjectToolBar1::recordDockSize()
{
    if (!isFloating())
        return;
    EditorState &state = m_codeForm.state();
    // frameGeometry includes the title bar and borders, which width() and height() would leave
    // out.
    state.objectBarDockWidth = frameGeometry().width();
    state.objectBarDockHeight = frameGeometry().height();
}
