/*
 * Builds the folder settings dialog at fixed pixel positions and moves the paths between the
 * store, the shared workspace folders and the edits. Loading copies the store into the other two;
 * saving writes the edits to the store and loads again, so typed text reaches the workspace
 * folders by way of the store. A browser panel lies hidden over the controls, and while it is open
 * m_target remembers which edit it fills. The dialog is hidden rather than destroyed, and each
 * showing through showCentredOver reloads it.
 */
#include "settings/folder_locations.h"

#include "settings/folder_browser.h"
#include "settings/workspace_folders.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

namespace {

// Object names and vertical pixel positions of one row; the left edges and widths are shared by
// all rows and stand in addFolderRow. The names are read as Latin-1.
struct FolderRow
{
    const char *label;
    int labelTop;
    const char *edit;
    int editTop;
    const char *button;
    int buttonTop;
};

// Host, skin and image folder rows, top to bottom.
constexpr FolderRow FolderRows[] = {
    {"Label1", 48, "OstrandLabsPath", 40, "Button1", 38},
    {"Label2", 90, "SkinFolder", 82, "Button2", 80},
    {"Label3", 130, "SkinImageFolder", 122, "Button3", 118},
};

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, const QRect &bounds)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    // No button answers Enter pressed in an edit.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TFolderLocations::TFolderLocations(WorkspaceFolders &folders, PathStore store, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_folders(folders), m_store(std::move(store))
{
    setObjectName(QStringLiteral("FolderLocations"));
    setWindowTitle(QStringLiteral("Workspace Settings"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(480, 221);
    setModal(false);

    // The rows must be added in this order: each call appends its browse button to
    // m_browseButtons, and the tab order below picks them by index.
    OstrandLabsPath = addFolderRow(0, QStringLiteral("Torvane Path"));
    SkinFolder = addFolderRow(1, QStringLiteral("Skin Path"));
    SkinImageFolder = addFolderRow(2, QStringLiteral("Image Output Path"));
    FindTR = addButton(this, "FindTR", QStringLiteral("Find TR Path"), {219, 188, 75, 25});
    Button4 = addButton(this, "Button4", QStringLiteral("&OK"), {300, 188, 75, 25});
    Button5 = addButton(this, "Button5", QStringLiteral("&Cancel"), {381, 188, 75, 25});

    // The panel spans x 73 to 472 and y 8 to 201, over the edits and buttons, so it stays hidden
    // until a browse button opens it.
    FolderPanel = new FolderBrowser(this);
    FolderPanel->setGeometry(73, 8, 399, 193);
    FolderPanel->hide();

    // The drive list has no accessor and is looked up by object name, so "DriveCombo" must stay
    // the same as in FolderBrowser.
    const QList<QWidget *> tabOrder = {OstrandLabsPath, SkinFolder, SkinImageFolder,
                                       m_browseButtons[0], m_browseButtons[1], m_browseButtons[2],
                                       Button4, Button5,
                                       FolderPanel->findChild<QWidget *>(QStringLiteral("DriveCombo")),
                                       FolderPanel->folderTree(), FolderPanel->okButton(),
                                       FolderPanel->cancelButton(), FindTR};
    // Each call links one pair, the previous control to this one, hence the start at 1.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(Button4, &QPushButton::clicked, this, &TFolderLocations::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TFolderLocations::Button5Click);
    connect(FolderPanel->okButton(), &QPushButton::clicked, this, &TFolderLocations::Button6Click);
    connect(FolderPanel->cancelButton(), &QPushButton::clicked, this, &TFolderLocations::Button7Click);
    connect(FindTR, &QPushButton::clicked, this, &TFolderLocations::FindTRClick);

    // Has to come after the edits are created, because loading and the host lookup both set their
    // text.
    InitOrLoadFolders();
}

// `row` indexes FolderRows unchecked and must be 0 to 2. The dialog owns the label, edit and
// button as their parent.
QLineEdit *TFolderLocations::addFolderRow(int row, const QString &caption)
{
    const FolderRow &place = FolderRows[row];
    auto *label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(place.label));
    label->move(23, place.labelTop);
    label->adjustSize();

    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(place.edit));
    edit->setGeometry(129, place.editTop, 297, 21);

    QPushButton *browse = addButton(this, place.button, QStringLiteral("..."), {432, place.buttonTop, 25, 25});
    browse->setFont(QFont(QStringLiteral("Arial"), 10));
    // Binding the row's edit here lets one handler serve all three browse buttons.
    connect(browse, &QPushButton::clicked, this, [this, edit] { Button1Click(edit); });
    m_browseButtons.append(browse);
    return edit;
}

void TFolderLocations::showCentredOver(const QWidget &mainWindow)
{
    // Replaces whatever an earlier, cancelled session left typed in the edits.
    InitOrLoadFolders();
    // Shown first: only a shown window knows its outer size.
    show();
    const QRect main = mainWindow.frameGeometry();
    const QSize own = frameGeometry().size();
    // Frame sizes are used because move() places the outer frame. A main window at left 100 and
    // 800 wide with a dialog 480 wide gives 100 + 400 - 240 = 260.
    move(main.left() + main.width() / 2 - own.width() / 2, main.top() + main.height() / 2 - own.height() / 2);
    raise();
    activateWindow();
}

void TFolderLocations::InitOrLoadFolders()
{
    // Defaults are written just when the store holds no value at all, so existing choices are not
    // overwritten. The host lookup also fills the host edit, which LoadFolders then sets again
    // from the store.
    if (!m_store.exists())
        m_store.write(PathStore::firstRunValues(FindHostFolder(), m_folders.xmlTemplateFolder));
    LoadFolders();
}

void TFolderLocations::LoadFolders()
{
    m_folders.hostFolder = m_store.read(StoredFolder::Torvane);
    m_folders.skinOpenFolder = m_store.read(StoredFolder::Skin);
    m_folders.imageFolder = m_store.read(StoredFolder::Image);
    const QString xmlTemplateFolder = m_store.read(StoredFolder::XmlTemplate);
    // The template folder has no edit and keeps its present value when none is stored; the other
    // three take an empty stored value as it is.
    if (!xmlTemplateFolder.isEmpty())
        m_folders.xmlTemplateFolder = xmlTemplateFolder;

    OstrandLabsPath->setText(m_folders.hostFolder);
    SkinFolder->setText(m_folders.skinOpenFolder);
    SkinImageFolder->setText(m_folders.imageFolder);
}

bool TFolderLocations::SaveFolders()
{
    const StoredValues values = {{StoredFolder::Torvane, OstrandLabsPath->text()},
                                 {StoredFolder::Skin, SkinFolder->text()},
                                 {StoredFolder::Image, SkinImageFolder->text()},
                                 {StoredFolder::XmlTemplate, m_folders.xmlTemplateFolder}};
    // On failure the workspace folders keep their old values and the edits keep the typed text, so
    // the user can try again.
    if (!m_store.write(values)) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("The workspace folders could not be stored in %1.").arg(m_store.location()));
        return false;
    }
    LoadFolders();
    return true;
}

QString TFolderLocations::FindHostFolder()
{
    const QString location = m_store.installLocation();
    OstrandLabsPath->setText(location);
    return location;
}

void TFolderLocations::reject()
{
    // The browser is closed first so that the next showing starts with the controls enabled and no
    // target. The base reject() is not called, so the dialog emits neither rejected nor finished.
    if (FolderPanel->isVisible())
        Button7Click();
    Button5Click();
}

// While the browser is open it is the only part of the dialog that acts, so
// its accelerators and buttons never meet the dialog's own underneath.
void TFolderLocations::setBrowsing(bool browsing)
{
    QList<QWidget *> own = {OstrandLabsPath, SkinFolder, SkinImageFolder, FindTR, Button4, Button5};
    own += m_browseButtons;
    // Enabling comes before the focus change below, since a disabled edit cannot take the focus.
    for (QWidget *control : own)
        control->setEnabled(!browsing);
    FolderPanel->setVisible(browsing);
    if (browsing) {
        FolderPanel->raise();
        FolderPanel->folderTree()->setFocus();
    } else if (m_target) {
        m_target->setFocus();
    }
}

void TFolderLocations::Button1Click(QLineEdit *target)
{
    // The target cannot change while the panel is open, because setBrowsing disables all three
    // browse buttons.
    m_target = target;
    FolderPanel->moveTo(target->text());
    setBrowsing(true);
}

void TFolderLocations::Button4Click()
{
    // The dialog stays open when storing fails.
    if (SaveFolders())
        hide();
}

void TFolderLocations::Button5Click()
{
    // The edits are not restored here; the reload at the next showing does that.
    hide();
}

void TFolderLocations::Button6Click()
{
    // The text must be set before Button7Click, which clears m_target. The chosen folder is not
    // stored until Button4 saves.
    if (m_target)
        m_target->setText(FolderPanel->currentFolder());
    Button7Click();
}

void TFolderLocations::Button7Click()
{
    // setBrowsing hands the focus back to m_target, so the pointer is cleared afterwards.
    setBrowsing(false);
    m_target = nullptr;
}

void TFolderLocations::FindTRClick()
{
    // The result is not needed here: the lookup has already put it in the edit, and saving stores
    // it.
    FindHostFolder();
}
