#include "support/asset_resolver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "qt_printers.h"

#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(AssetResolver, FindsWindowsSpellingsOnACaseSensitiveFileSystem)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Screens");
    QDir(dir.path()).mkpath("icons");
    for (const char *file : {"Screens/main_off.png", "Logo.Png", "icons/media.png"}) {
        QFile f(dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct
    {
        const char *requested;
        const char *onDisk;
        bool exact;
    } cases[] = {
        {"Screens\\main_off.png", "Screens/main_off.png", true},
        {"\\screens\\main_off.png", "Screens/main_off.png", false},
        {"screens/MAIN_OFF.PNG", "Screens/main_off.png", false},
        {"Logo.Png", "Logo.Png", true},
        {"logo.png", "Logo.Png", false},
        {"icons\\media.png", "icons/media.png", true},
    };
    for (const auto &c : cases) {
        const ResolvedAsset asset = AssetResolver::resolve(dir.path(), c.requested);
        EXPECT_EQ(asset.path, QDir(dir.path()).filePath(c.onDisk)) << c.requested;
        EXPECT_EQ(asset.exact, c.exact) << c.requested;
    }
    for (const char *missing : {"Logo___.png", "Screens\\gps_off.png", "", "screens"})
        EXPECT_FALSE(AssetResolver::resolve(dir.path(), missing).found()) << missing;
}

TEST(AssetResolver, JoinsWithoutTouchingTheDisk)
{
    EXPECT_EQ(AssetResolver::join("/skins/a/", "\\screens\\menu_off.png"), "/skins/a/screens/menu_off.png");
    EXPECT_EQ(AssetResolver::join("C:\\skins\\a\\", "Logo.Png"), "C:/skins/a/Logo.Png");
}

namespace {

void touch(const QString &fileName)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Makes the folder look as if it had last changed a minute ago, so that a
// listing of it can be kept (one of a folder changed a moment ago is not:
// its next change could keep the same time).
void settle(const QString &folder)
{
    const timespec times[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0);
}

} // namespace

// A folder of many files is listed once for all the names asked for in
// another letter case, not once per name; a file added or removed later is
// seen at once.
TEST(AssetResolver, AFolderIsListedOnceForManyNamesInAnotherCaseUntilItChanges)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Screens");
    for (int i = 0; i < 2000; ++i)
        touch(dir.filePath(QStringLiteral("Screens/image%1_off.png").arg(i)));
    settle(dir.filePath("Screens"));
    const int before = AssetResolver::folderListingsMade();
    for (int i = 0; i < 2000; ++i) {
        const ResolvedAsset asset = AssetResolver::resolve(dir.path(), QStringLiteral("Screens\\IMAGE%1_OFF.PNG").arg(i));
        ASSERT_EQ(asset.path, dir.filePath(QStringLiteral("Screens/image%1_off.png").arg(i)));
        ASSERT_FALSE(asset.exact);
    }
    EXPECT_EQ(AssetResolver::folderListingsMade() - before, 1);

    touch(dir.filePath("Screens/Added_Off.png"));
    EXPECT_EQ(AssetResolver::find(dir.path(), "Screens\\added_off.png"), dir.filePath("Screens/Added_Off.png"));
    QFile::remove(dir.filePath("Screens/image7_off.png"));
    EXPECT_FALSE(AssetResolver::resolve(dir.path(), "Screens\\IMAGE7_OFF.PNG").found());
    // A folder changed a moment ago is listed afresh for every name.
    QFile::rename(dir.filePath("Screens/image8_off.png"), dir.filePath("Screens/Renamed.png"));
    EXPECT_EQ(AssetResolver::find(dir.path(), "Screens\\RENAMED.PNG"), dir.filePath("Screens/Renamed.png"));
    EXPECT_FALSE(AssetResolver::resolve(dir.path(), "Screens\\IMAGE8_OFF.PNG").found());
}

// What stands at an image's name but is no regular file is said for what it
// is, in either letter case; it is not found.
TEST(AssetResolver, WhatIsNotAFileIsNamedNotFound)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Screens/folder_off.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("Screens/pipe_off.png")).constData(), 0600), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("Screens/UPPER_OFF.PNG")).constData(), 0600), 0);
    QFile::link(dir.filePath("Screens/loop_off.png"), dir.filePath("Screens/loop_off.png"));
    const struct
    {
        const char *requested;
        const char *onDisk;
        const char *notAFile;
    } cases[] = {
        {"Screens\\folder_off.png", "Screens/folder_off.png", "it is a folder, not a file"},
        {"Screens\\pipe_off.png", "Screens/pipe_off.png", "it is not a regular file but a pipe (FIFO)"},
        {"Screens\\upper_off.png", "Screens/UPPER_OFF.PNG", "it is not a regular file but a pipe (FIFO)"},
        {"Screens\\loop_off.png", "Screens/loop_off.png", "it is a symbolic link that leads round in a loop"},
    };
    for (const auto &c : cases) {
        const ResolvedAsset asset = AssetResolver::resolve(dir.path(), c.requested);
        EXPECT_FALSE(asset.found()) << c.requested;
        EXPECT_EQ(asset.notAFilePath, QDir(dir.path()).filePath(c.onDisk)) << c.requested;
        EXPECT_EQ(asset.notAFile, c.notAFile) << c.requested;
    }
}
