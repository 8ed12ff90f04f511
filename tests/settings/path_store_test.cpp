/*
 * Checks where PathStore keeps the editor's folders, which configuration scopes it may read, and
 * how it turns values into text and derives first-run folders. The fixture tests run after SetUp
 * has redirected QSettings to a temporary folder, and use plain QSettings objects to inspect what
 * the store wrote or to plant values it must find or ignore. The plain tests do without that
 * redirect and feed table rows to static functions of PathStore.
 */
#include "settings/path_store.h"

#include "qt_printers.h"
#include "settings_sandbox.h"

#include <QDir>
#include <QFile>

namespace {

using PathStoreTest = SettingsSandbox;

TEST_F(PathStoreTest, KeepsTheFoldersUnderTheirValueNamesInTheUsersConfiguration)
{
    PathStore store;
    EXPECT_FALSE(store.exists());
    ASSERT_TRUE(store.write({{StoredFolder::Torvane, QStringLiteral("D:\\Programs\\Frontend\\")},
                             {StoredFolder::Skin, QStringLiteral("E:\\Skins\\")},
                             {StoredFolder::Image, QString()},
                             {StoredFolder::XmlTemplate, QStringLiteral("/work/XMLTemplates/")}}));
    EXPECT_TRUE(store.exists());

    const QSettings stored = storedFolders();
    // Image was written as an empty string and still counts as a key, so an empty folder is stored
    // rather than skipped.
    EXPECT_EQ(stored.allKeys().size(), 4);
    EXPECT_EQ(stored.value("TorvanePath").toString(), QStringLiteral("D:\\Programs\\Frontend\\"));
    EXPECT_EQ(stored.value("TorvaneSkinPath").toString(), QStringLiteral("E:\\Skins\\"));
    // A missing key would also read as an empty string, so only contains() shows that the empty
    // value was stored.
    EXPECT_TRUE(stored.contains("FennickImagePath"));
    EXPECT_EQ(stored.value("FennickXMLTemplatePath").toString(), QStringLiteral("/work/XMLTemplates/"));
#ifndef Q_OS_WIN
    // Windows keeps native settings in the registry, so the file can be looked for only elsewhere.
    EXPECT_TRUE(QFile::exists(m_dir.filePath("user/Fennick/FilePaths.conf")));
#endif
    EXPECT_EQ(store.read(StoredFolder::Skin), QStringLiteral("E:\\Skins\\"));
}

TEST_F(PathStoreTest, MachineWideValuesNeverPassForTheUsersOwn)
{
    // QSettings falls back to these three places when the user's FilePaths lacks a key. Each holds
    // a different drive letter, so a failing read shows which one leaked through.
    QSettings(QSettings::NativeFormat, QSettings::SystemScope, "Fennick", "FilePaths").setValue("TorvanePath", "X:\\");
    QSettings(QSettings::NativeFormat, QSettings::SystemScope, "Fennick").setValue("TorvanePath", "Y:\\");
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Fennick").setValue("TorvanePath", "Z:\\");

    PathStore store;
    EXPECT_FALSE(store.exists());
    EXPECT_EQ(store.read(StoredFolder::Torvane), QString());
}

TEST_F(PathStoreTest, ReadsTheInstallLocationFromTheMachineWideRecordOnly)
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Ostrand Labs", "Torvane")
        .setValue("InstallLocation", "U:\\User\\");
    PathStore store;
    EXPECT_EQ(store.installLocation(), QString());

    // The same store has just answered with an empty string, so that answer must not be
    // remembered.
    recordInstallLocation(QStringLiteral("D:\\Programs\\Frontend\\"));
    EXPECT_EQ(store.installLocation(), QStringLiteral("D:\\Programs\\Frontend\\"));
}

TEST_F(PathStoreTest, AWriteThatCannotCreateTheStoreStoresNothing)
{
    // A plain file where the configuration folder should be: not even root can
    // create the store below it.
    const QString blocked = m_dir.filePath("blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // setPath affects only QSettings objects created later, so this has to come before the store
    // is used.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocked);

    PathStore store;
    EXPECT_FALSE(store.write({{StoredFolder::Skin, QStringLiteral("E:\\Skins\\")}}));
    // QSettings can hold changes in memory before they reach the disk, so a failed write might
    // still be visible within the process. These checks rule that out.
    EXPECT_FALSE(store.exists());
    EXPECT_EQ(store.read(StoredFolder::Skin), QString());
}

TEST(PathStoreText, ReadsTextsAndThirtyTwoBitNumbersOnly)
{
    // 4000000000 is above the signed limit of 2147483647 and must be read as unsigned; 1 << 40
    // needs more than 32 bits and gives an empty text, as lists, bytes and an invalid variant do.
    // Variables such as %ProgramFiles% come back unexpanded.
    const struct
    {
        QVariant value;
        QString text;
    } cases[] = {
        {QStringLiteral("C:\\Skins\\"), QStringLiteral("C:\\Skins\\")},
        {QStringLiteral("%ProgramFiles%\\Torvane\\"), QStringLiteral("%ProgramFiles%\\Torvane\\")},
        {QVariant(int(-7)), QStringLiteral("-7")},
        {QVariant(uint(4000000000u)), QStringLiteral("4000000000")},
        {QVariant(qint64(1) << 40), QString()},
        {QStringList{"a", "b"}, QString()},
        {QByteArray("\x01\x02"), QString()},
        {QVariant(), QString()},
    };
    for (const auto &row : cases)
        EXPECT_EQ(PathStore::valueText(row.value), row.text) << row.value.typeName();
}

TEST(PathStoreFirstRun, DerivesTheSkinFoldersFromTheInstallLocation)
{
    const QString native = QString(QDir::separator());
    const struct
    {
        QString location;
        QString skins;
    } cases[] = {
        {QStringLiteral("D:\\Programs\\Frontend\\"), QStringLiteral("D:\\Programs\\Frontend\\Skins\\")},
        // Missing its final separator: "Skins" still goes below the folder.
        {QStringLiteral("D:\\Programs\\Frontend"), QStringLiteral("D:\\Programs\\Frontend\\Skins\\")},
        {QStringLiteral("D:\\"), QStringLiteral("D:\\Skins\\")},
        {QStringLiteral("/opt/torvane/"), QStringLiteral("/opt/torvane/Skins/")},
        {QStringLiteral("/opt/torvane"), QStringLiteral("/opt/torvane/Skins/")},
        {QStringLiteral("Frontend"), QStringLiteral("Frontend") + native + "Skins" + native},
    };
    for (const auto &row : cases) {
        // The location is stored exactly as given, even without its final separator; only the
        // derived folder gains one. Skin and Image share that folder.
        const StoredValues expected = {{StoredFolder::Torvane, row.location},
                                       {StoredFolder::Skin, row.skins},
                                       {StoredFolder::Image, row.skins},
                                       {StoredFolder::XmlTemplate, QStringLiteral("T:\\XMLTemplates\\")}};
        EXPECT_EQ(PathStore::firstRunValues(row.location, QStringLiteral("T:\\XMLTemplates\\")), expected)
            << row.location.toStdString();
    }

    // Without an install location the Torvane entry is left out, not stored empty, and the skin
    // folder becomes relative.
    const QString skins = QStringLiteral("Skins") + native;
    const StoredValues withoutHost = {{StoredFolder::Skin, skins},
                                      {StoredFolder::Image, skins},
                                      {StoredFolder::XmlTemplate, QStringLiteral("T:\\XMLTemplates\\")}};
    EXPECT_EQ(PathStore::firstRunValues(QString(), QStringLiteral("T:\\XMLTemplates\\")), withoutHost);
}

} // namespace
