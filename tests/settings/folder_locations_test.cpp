/*
 * Drives the workspace settings dialog through its named controls and compares three places that
 * can differ: the edit fields, the stored settings and the WorkspaceFolders object shared with the
 * dialog. Creating the dialog loads the folders, or stores defaults on a first run; later edits
 * stay in the fields until the dialog's OK writes them to the store and the shared folders. The
 * second fixture opens the folder browser inside the dialog, whose own OK fills a field and stores
 * nothing. Stored values and install records must be set up before start(), because the
 * constructor reads them.
 */
#include "settings/folder_locations.h"

#include "qt_printers.h"
#include "settings/workspace_folders.h"
#include "settings_sandbox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

// Given to the folders before the dialog exists, so a test can tell a template folder kept from
// start-up from one that was loaded.
const QString StartTemplates = QStringLiteral("/start/XMLTemplates/");

// Holds the folders and the dialog working on them. Members are destroyed in reverse order, so
// m_dialog, declared last, goes before the m_folders it was given.
class FolderLocationsTest : public SettingsSandbox
{
protected:
    void SetUp() override
    {
        SettingsSandbox::SetUp();
        m_folders.xmlTemplateFolder = StartTemplates;
    }

    // The dialog as the program creates it at start-up.
    TFolderLocations &start()
    {
        // On a second call the new dialog is built before the old one is deleted.
        m_dialog = std::make_unique<TFolderLocations>(m_folders);
        return *m_dialog;
    }

    template<typename T = QWidget>
    T *control(const char *name) const
    {
        // Looks through all descendants for both type and object name, so a control of the wrong
        // class counts as missing. A miss fails the test and returns null.
        T *found = m_dialog->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString field(const char *name) const { return control<QLineEdit>(name)->text(); }
    void click(const char *name) const { control<QPushButton>(name)->click(); }

    void storeFolders(const QString &host, const QString &skin, const QString &image, const QString &templates)
    {
        store("TorvanePath", host);
        store("TorvaneSkinPath", skin);
        store("FennickImagePath", image);
        store("FennickXMLTemplatePath", templates);
    }

    // A key that is absent reads as an empty string here, so tests that must tell absent from
    // empty also ask storedFolders().contains().
    void expectStored(const QString &host, const QString &skin, const QString &image, const QString &templates)
    {
        EXPECT_EQ(storedValue("TorvanePath").toString(), host);
        EXPECT_EQ(storedValue("TorvaneSkinPath").toString(), skin);
        EXPECT_EQ(storedValue("FennickImagePath").toString(), image);
        EXPECT_EQ(storedValue("FennickXMLTemplatePath").toString(), templates);
    }

    WorkspaceFolders m_folders;
    std::unique_ptr<TFolderLocations> m_dialog;
};

// Answers the next message box with its first button and keeps its text.
class MessageBoxAnswer
{
public:
    // A modal box runs its own event loop and holds up the line that opened it, so the answer has
    // to come from a timer firing inside that loop. Create this object before the click that
    // raises the box. The timer is a member, so it stops before the captured pointer becomes
    // invalid.
    MessageBoxAnswer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The timer repeats every 10 ms; ticks without an active message box do nothing.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_text = box->text();
                box->buttons().first()->click();
            }
        });
        m_timer.start(10);
    }
    QString text() const { return m_text; }

private:
    QTimer m_timer;
    QString m_text;
};

TEST_F(FolderLocationsTest, FirstRunStoresDefaultsFromTheInstallRecord)
{
    // With or without a closing backslash in the record, exactly one must stand before Skins. The
    // host folder itself is kept as recorded.
    const struct
    {
        QString location;
        QString skins;
    } cases[] = {
        {QStringLiteral("D:\\Programs\\Frontend\\"), QStringLiteral("D:\\Programs\\Frontend\\Skins\\")},
        {QStringLiteral("D:\\Programs\\Frontend"), QStringLiteral("D:\\Programs\\Frontend\\Skins\\")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.location.toStdString());
        // Without this the second row would find the first row's values and no longer be a first
        // run.
        storedFolders().clear();
        recordInstallLocation(row.location);
        // The previous dialog has filled the folders, so they go back to their start-up state with
        // the template folder alone set.
        m_folders = {{}, {}, {}, StartTemplates};
        start();

        // The image folder has no default of its own and starts as the skin folder, which is why
        // row.skins appears twice.
        expectStored(row.location, row.skins, row.skins, StartTemplates);
        EXPECT_EQ(m_folders.hostFolder, row.location);
        EXPECT_EQ(m_folders.skinOpenFolder, row.skins);
        EXPECT_EQ(m_folders.imageFolder, row.skins);
        EXPECT_EQ(m_folders.xmlTemplateFolder, StartTemplates);
        EXPECT_EQ(field("OstrandLabsPath"), row.location);
        EXPECT_EQ(field("SkinFolder"), row.skins);
        EXPECT_EQ(field("SkinImageFolder"), row.skins);
        EXPECT_FALSE(m_dialog->isVisible());
    }
}

TEST_F(FolderLocationsTest, FirstRunWithoutInstallRecordLeavesTheHostFolderOut)
{
    start();
    // With no host folder to build on, the default is a relative path using the platform's
    // separator.
    const QString skins = QStringLiteral("Skins") + QDir::separator();
    // The key must be missing rather than empty; expectStored could not tell the two apart.
    EXPECT_FALSE(storedFolders().contains("TorvanePath"));
    expectStored(QString(), skins, skins, StartTemplates);
    EXPECT_EQ(m_folders.hostFolder, QString());
    EXPECT_EQ(m_folders.skinOpenFolder, skins);
    EXPECT_EQ(field("OstrandLabsPath"), QString());
}

TEST_F(FolderLocationsTest, LaterStartsOnlyLoad)
{
    storeFolders("C:\\Old\\", "C:\\Old\\Skins\\", "C:\\Images\\", "C:\\Templates\\");
    recordInstallLocation(QStringLiteral("D:\\New\\"));
    start();

    expectStored("C:\\Old\\", "C:\\Old\\Skins\\", "C:\\Images\\", "C:\\Templates\\");
    EXPECT_EQ(m_folders.hostFolder, QStringLiteral("C:\\Old\\"));
    EXPECT_EQ(m_folders.skinOpenFolder, QStringLiteral("C:\\Old\\Skins\\"));
    EXPECT_EQ(m_folders.imageFolder, QStringLiteral("C:\\Images\\"));
    EXPECT_EQ(m_folders.xmlTemplateFolder, QStringLiteral("C:\\Templates\\"));
    EXPECT_EQ(field("OstrandLabsPath"), QStringLiteral("C:\\Old\\"));
    EXPECT_EQ(field("SkinImageFolder"), QStringLiteral("C:\\Images\\"));
}

TEST_F(FolderLocationsTest, AStoredEmptyTemplateFolderKeepsTheStartUpOne)
{
    // An empty stored template folder does not replace the one set at start-up, whereas an emptied
    // skin folder is taken over as empty when OK is pressed.
    storeFolders("C:\\Old\\", "C:\\Old\\Skins\\", "C:\\Images\\", "");
    start();
    EXPECT_EQ(m_folders.xmlTemplateFolder, StartTemplates);
}

TEST_F(FolderLocationsTest, FindThenCancelStoresNothingAndReopeningReloads)
{
    storeFolders("C:\\Old\\", "C:\\Old\\Skins\\", "C:\\Images\\", "C:\\Templates\\");
    recordInstallLocation(QStringLiteral("D:\\New\\"));
    start();
    QWidget mainWindow;
    m_dialog->showCentredOver(mainWindow);

    click("FindTR");
    EXPECT_EQ(field("OstrandLabsPath"), QStringLiteral("D:\\New\\"));
    click("Button5");
    EXPECT_FALSE(m_dialog->isVisible());
    expectStored("C:\\Old\\", "C:\\Old\\Skins\\", "C:\\Images\\", "C:\\Templates\\");
    EXPECT_EQ(m_folders.hostFolder, QStringLiteral("C:\\Old\\"));

    // Showing the dialog again reads the stored values afresh, so the found but cancelled folder
    // is gone from the field.
    m_dialog->showCentredOver(mainWindow);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(field("OstrandLabsPath"), QStringLiteral("C:\\Old\\"));
}

TEST_F(FolderLocationsTest, OkStoresTheEditsAndTheFoldersFollow)
{
    storeFolders("C:\\Old\\", "C:\\Old\\Skins\\", "C:\\Images\\", "C:\\Templates\\");
    recordInstallLocation(QStringLiteral("D:\\New\\"));
    start();
    QWidget mainWindow;
    m_dialog->showCentredOver(mainWindow);

    click("FindTR");
    // An emptied field is a valid edit: it is stored as an empty value and its key stays present.
    control<QLineEdit>("SkinFolder")->clear();
    control<QLineEdit>("SkinImageFolder")->setText(QStringLiteral("E:\\Out\\"));
    click("Button4");

    EXPECT_FALSE(m_dialog->isVisible());
    // The template folder has no field in the dialog, so OK must leave its stored value alone.
    expectStored("D:\\New\\", "", "E:\\Out\\", "C:\\Templates\\");
    EXPECT_TRUE(storedFolders().contains("TorvaneSkinPath"));
    EXPECT_EQ(m_folders.hostFolder, QStringLiteral("D:\\New\\"));
    EXPECT_EQ(m_folders.skinOpenFolder, QString());
    EXPECT_EQ(m_folders.imageFolder, QStringLiteral("E:\\Out\\"));
}

TEST_F(FolderLocationsTest, OkThatCannotStoreSaysSoAndStaysOpen)
{
    storeFolders("C:\\Old\\", "C:\\Old\\Skins\\", "C:\\Images\\", "C:\\Templates\\");
    start();
    QWidget mainWindow;
    m_dialog->showCentredOver(mainWindow);

    // A plain file stands where the settings directory should be, so no settings file can be
    // created beneath it and the write fails.
    const QString blocked = m_dir.filePath("blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // QSettings applies a new path to objects created afterwards, so this has to come after
    // start() has loaded the folders and before OK opens the store to write.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocked);

    control<QLineEdit>("SkinFolder")->setText(QStringLiteral("E:\\New\\"));
    MessageBoxAnswer answer;
    click("Button4");

    EXPECT_TRUE(answer.text().startsWith("The workspace folders could not be stored in ")) << answer.text().toStdString();
    EXPECT_TRUE(m_dialog->isVisible());
    // After a failed write the edit stays in the field for another try, while the shared folders
    // keep matching what was last stored.
    EXPECT_EQ(field("SkinFolder"), QStringLiteral("E:\\New\\"));
    EXPECT_EQ(m_folders.skinOpenFolder, QStringLiteral("C:\\Old\\Skins\\"));
}

TEST_F(FolderLocationsTest, OpensCentredOverTheMainWindow)
{
    start();
    QWidget mainWindow;
    mainWindow.setGeometry(91, 40, 857, 429);
    mainWindow.show();
    // Read after show(), because the frame around the window is not known earlier.
    const QRect main = mainWindow.frameGeometry();
    m_dialog->showCentredOver(mainWindow);

    const QRect own = m_dialog->frameGeometry();
    // Each width is halved on its own with integer division. If neither window has a frame, left
    // is 91 + 428 - 240 = 279 and top is 40 + 214 - 110 = 144.
    EXPECT_EQ(own.left(), main.left() + main.width() / 2 - own.width() / 2);
    EXPECT_EQ(own.top(), main.top() + main.height() / 2 - own.height() / 2);
    EXPECT_FALSE(m_dialog->isModal());
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(FolderLocationsTest, LaysOutItsControlsAsDesigned)
{
    start();
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Workspace Settings"));
    EXPECT_EQ(m_dialog->size(), QSize(480, 221));
    EXPECT_TRUE(m_dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(m_dialog->windowType(), Qt::Tool);

    const struct
    {
        const char *name;
        QString caption;
        QRect bounds; // an empty size: only the position is fixed
    } cases[] = {
        {"Label1", "Torvane Path", {23, 48, 0, 0}},
        {"Label2", "Skin Path", {23, 90, 0, 0}},
        {"Label3", "Image Output Path", {23, 130, 0, 0}},
        {"OstrandLabsPath", "", {129, 40, 297, 21}},
        {"SkinFolder", "", {129, 82, 297, 21}},
        {"SkinImageFolder", "", {129, 122, 297, 21}},
        {"Button1", "...", {432, 38, 25, 25}},
        {"Button2", "...", {432, 80, 25, 25}},
        {"Button3", "...", {432, 118, 25, 25}},
        {"FindTR", "Find TR Path", {219, 188, 75, 25}},
        {"Button4", "&OK", {300, 188, 75, 25}},
        {"Button5", "&Cancel", {381, 188, 75, 25}},
        {"FolderPanel", "", {73, 8, 399, 193}},
        {"FolderTree", "", {22, 32, 275, 153}},
        {"Button6", "&OK", {303, 50, 75, 25}},
        {"Button7", "&Cancel", {303, 81, 75, 25}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        QWidget *widget = control(row.name);
        ASSERT_NE(widget, nullptr);
        // A QRect without width or height is empty, which marks the labels whose size is left
        // open.
        if (row.bounds.isEmpty()) {
            EXPECT_EQ(widget->pos(), row.bounds.topLeft());
        } else {
            EXPECT_EQ(widget->geometry(), row.bounds);
        }
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            EXPECT_EQ(label->text(), row.caption);
        }
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            EXPECT_EQ(button->text(), row.caption);
        }
    }
    EXPECT_EQ(control("DriveCombo")->pos(), QPoint(22, 7));
    EXPECT_EQ(control("DriveCombo")->width(), 275);
    // The dialog has not been shown, so isVisible() would be false for anything in it.
    // isVisibleTo() asks whether the panel would appear along with the dialog.
    EXPECT_FALSE(control("FolderPanel")->isVisibleTo(m_dialog.get()));
    EXPECT_EQ(control("Button1")->font().family(), QStringLiteral("Arial"));

    const char *tabOrder[] = {"OstrandLabsPath", "SkinFolder", "SkinImageFolder", "Button1", "Button2", "Button3",
                              "Button4", "Button5", "DriveCombo", "FolderTree", "Button6", "Button7", "FindTR"};
    // Follows the focus chain from each control to the next one that takes the Tab key, passing
    // over labels and other widgets that do not. Controls of the hidden browser panel are still
    // part of the chain.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget *next = control(tabOrder[i - 1])->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next->objectName(), QLatin1String(tabOrder[i])) << tabOrder[i - 1];
    }
}

// Starts each test with the dialog open over a main window and two real folders on disk, since the
// browser works on the actual file system.
class FolderBrowserTest : public FolderLocationsTest
{
protected:
    void SetUp() override
    {
        FolderLocationsTest::SetUp();
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("skins/Garnet"));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("skins/Slate"));
        // Skin and image folders are stored empty, so a browser opened from those fields starts
        // where the test tells it to. All four keys exist, so this is not a first run.
        storeFolders("C:\\Old\\", "", "", "C:\\Templates\\");
        start();
        m_mainWindow.show();
        m_dialog->showCentredOver(m_mainWindow);
    }

    // The fields show paths with the platform's separators, while QDir works with forward slashes,
    // so expected texts have to be converted.
    QString folder(const QString &relative) const { return QDir::toNativeSeparators(m_dir.filePath(relative)); }
    QTreeView *tree() const { return control<QTreeView>("FolderTree"); }
    bool browsing() const { return control("FolderPanel")->isVisible(); }

    QWidget m_mainWindow;
};

TEST_F(FolderBrowserTest, OkPutsTheBrowsedFolderIntoTheFieldWithoutStoringIt)
{
    // The closing separator is there on purpose: the browser hands the folder back without it.
    control<QLineEdit>("SkinFolder")->setText(folder("skins/Garnet") + QDir::separator());
    click("Button2");
    ASSERT_TRUE(browsing());
    EXPECT_EQ(m_dialog->focusWidget(), tree());
    EXPECT_FALSE(control("Button4")->isEnabled()); // the dialog underneath waits

    click("Button6");
    EXPECT_FALSE(browsing());
    EXPECT_EQ(field("SkinFolder"), folder("skins/Garnet"));
    EXPECT_TRUE(control("Button4")->isEnabled());
    // Button6 belongs to the browser and fills the field; storing is left to Button4 of the
    // dialog.
    EXPECT_EQ(storedValue("TorvaneSkinPath").toString(), QString());
}

TEST_F(FolderBrowserTest, CancelLeavesTheFieldAsItWas)
{
    control<QLineEdit>("SkinImageFolder")->setText(folder("skins/Slate"));
    click("Button3");
    click("Button7");
    EXPECT_FALSE(browsing());
    EXPECT_EQ(field("SkinImageFolder"), folder("skins/Slate"));
}

TEST_F(FolderBrowserTest, StartsFromTheNearestFolderThatExists)
{
    const struct
    {
        QString typed;
        QString browsed;
    } cases[] = {
        {folder("skins/Garnet/not yet made/deeper"), folder("skins/Garnet")},
        {QDir::rootPath(), QDir::toNativeSeparators(QDir::rootPath())},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.typed.toStdString());
        control<QLineEdit>("OstrandLabsPath")->setText(row.typed);
        click("Button1");
        click("Button6");
        EXPECT_EQ(field("OstrandLabsPath"), row.browsed);
    }
}

TEST_F(FolderBrowserTest, AnEmptyFieldBrowsesFromWhereTheBrowserWas)
{
    control<QLineEdit>("SkinFolder")->setText(folder("skins/Slate"));
    click("Button2");
    // Cancelling leaves the field alone but the tree stays on Slate, and the empty image field
    // then starts from there.
    click("Button7");
    click("Button3"); // the image field is empty
    click("Button6");
    EXPECT_EQ(field("SkinImageFolder"), folder("skins/Slate"));
}

TEST_F(FolderBrowserTest, ClickingAFolderOpensIt)
{
    control<QLineEdit>("SkinFolder")->setText(folder("skins"));
    click("Button2");
    QModelIndex garnet;
    // Waits up to 200 times 10 ms, about two seconds, and stops as soon as the folder turns up.
    for (int attempt = 0; attempt < 200 && !garnet.isValid(); ++attempt) {
        QTest::qWait(10); // the folder list is read in the background
        // Fetched again on each pass, because the model may change while the folder list is being
        // filled.
        const QModelIndex skins = tree()->currentIndex();
        for (int row = 0; row < tree()->model()->rowCount(skins); ++row)
            if (tree()->model()->index(row, 0, skins).data().toString() == QLatin1String("Garnet"))
                garnet = tree()->model()->index(row, 0, skins);
    }
    ASSERT_TRUE(garnet.isValid());
    // An item outside the visible part has no usable rectangle in the viewport, so the click would
    // miss it without scrolling first.
    tree()->scrollTo(garnet);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualRect(garnet).center());
    EXPECT_TRUE(tree()->isExpanded(garnet));
    click("Button6");
    EXPECT_EQ(field("SkinFolder"), folder("skins/Garnet"));
}

TEST_F(FolderBrowserTest, ChoosingADriveShowsThatDriveAlone)
{
    click("Button1");
    auto *drives = control<QComboBox>("DriveCombo");
    // Picks an entry other than the current one: the last if the first is selected, otherwise the
    // first. With a single drive both are index 0, and the test is skipped.
    const int other = drives->currentIndex() == 0 ? drives->count() - 1 : 0;
    if (other == drives->currentIndex())
        GTEST_SKIP() << "only one drive is mounted";
    drives->setCurrentIndex(other);

    // The tree's root holds one row, the chosen drive itself.
    EXPECT_EQ(tree()->model()->rowCount(tree()->rootIndex()), 1);
    click("Button6");
    EXPECT_EQ(field("OstrandLabsPath"), QDir::toNativeSeparators(drives->itemData(other).toString()));
}

TEST_F(FolderBrowserTest, EscapeClosesTheBrowserAndTheDialog)
{
    click("Button1");
    // The key goes to the tree, which has the focus while browsing, and must still close the whole
    // dialog rather than the browser alone.
    QTest::keyClick(tree(), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog->isVisible());
    m_dialog->showCentredOver(m_mainWindow);
    // Reopening must not bring back the half-finished browsing, and the controls blocked by it
    // must work again.
    EXPECT_FALSE(browsing());
    EXPECT_TRUE(control("Button4")->isEnabled());
}

} // namespace
