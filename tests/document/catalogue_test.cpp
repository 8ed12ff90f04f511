/*
 * Checks a ScreenCatalogue against fixed facts: how many entries it has, which name, path and
 * image file belong to a key, how image sets change the file names, and where stepping from a key
 * leads. Keys count from 0, so inserting an entry shifts keys that these tests spell out.
 */
#include "document/screen_catalogue.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

TEST(ScreenCatalogue, HoldsTwentyFiveScreensAndTwentyThreeDialogs)
{
    const ScreenCatalogue catalogue;
    ASSERT_EQ(catalogue.screens().size(), 25);
    ASSERT_EQ(catalogue.dialogs().size(), 23);
    EXPECT_EQ(catalogue.screens()[0].key, "Screen_0");
    EXPECT_EQ(catalogue.screens()[11].name, "GPS - MainScreen Destination Status ");
    EXPECT_EQ(catalogue.screens()[18].path, "SCREENS_GPS_MAINGPS_SECONDARY");
    EXPECT_EQ(catalogue.entry("Dialog_22")->imageFile, "yesno_off.png");
    // Screens end at Screen_24, so this key is one past the last and must give null, not a
    // neighbouring entry.
    EXPECT_EQ(catalogue.entry("Screen_25"), nullptr);
}

TEST(ScreenCatalogue, EachDialogCaptionNamesItsOwnDialog)
{
    const ScreenCatalogue catalogue;
    const struct
    {
        const char *key;
        const char *name;
        const char *path;
    } cases[] = {
        {"Dialog_7", "GPS Favorites", "SCREENS_GPS_ADDFAVORITE"},
        {"Dialog_8", "GPS Address", "SCREENS_GPS_ADDRESS"},
        {"Dialog_12", "Number Pad", "DIALOGS_NUMBERPAD"},
        {"Dialog_15", "OSK (Keyboard)", "DIALOGS_OSK"},
        {"Dialog_19", "Setup Dialog", "DIALOGS_SETUPSECTION"},
        {"Dialog_22", "Yes\\No Dialog", "DIALOGS_YESNO"},
    };
    for (const auto &c : cases) {
        const CatalogueEntry *entry = catalogue.entry(c.key);
        ASSERT_NE(entry, nullptr) << c.key;
        EXPECT_EQ(entry->name, c.name);
        EXPECT_EQ(entry->path, c.path);
    }
}

TEST(ScreenCatalogue, SwitchesImageSetsBackAndForth)
{
    ScreenCatalogue catalogue;
    // Left untouched as the reference: the loops below require that switching to Off after Down
    // gives the file names a new catalogue starts with.
    const ScreenCatalogue original;
    catalogue.setImageSet(ImageSet::Down);
    EXPECT_EQ(catalogue.screens()[0].imageFile, "main_down.png");
    EXPECT_EQ(catalogue.screens()[5].imageFile, "mixer_main.png");
    EXPECT_EQ(catalogue.menuImageFiles().first(), "menu_down.png");
    catalogue.setImageSet(ImageSet::Off);
    for (int i = 0; i < original.screens().size(); ++i)
        EXPECT_EQ(catalogue.screens()[i].imageFile, original.screens()[i].imageFile);
    for (int i = 0; i < original.dialogs().size(); ++i)
        EXPECT_EQ(catalogue.dialogs()[i].imageFile, original.dialogs()[i].imageFile);
}

TEST(ScreenCatalogue, StepsThroughScreensThenDialogsAndGoesRound)
{
    const ScreenCatalogue catalogue;
    // Screens and dialogs form one ring of 25 + 23 = 48 keys, so 48 steps from Screen_3 end on
    // Screen_3. A key outside the catalogue, or an empty one, comes back unchanged.
    const struct
    {
        const char *from;
        int steps;
        const char *to;
    } cases[] = {
        {"Screen_0", 1, "Screen_1"},   {"Screen_24", 1, "Dialog_0"}, {"Dialog_0", -1, "Screen_24"},
        {"Dialog_22", 1, "Screen_0"},  {"Screen_0", -1, "Dialog_22"}, {"Screen_3", 48, "Screen_3"},
        {"Screen_99", 1, "Screen_99"}, {"", -1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(catalogue.keyAfter(c.from, c.steps), c.to) << c.from << " " << c.steps;
}
