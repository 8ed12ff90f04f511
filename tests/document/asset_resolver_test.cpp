#include "document/asset_resolver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "qt_printers.h"

#include <gtest/gtest.h>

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
