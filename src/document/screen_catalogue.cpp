/*
 * Holds the fixed tables of screens and dialogs and turns them into entries that are looked up by
 * key. A key is a prefix and the row's position in its table, so the order of the rows is part of
 * the data. The constructor fills the lists with the "off" image names, and setImageSet() later
 * rewrites those names in place. Lookup and stepping treat the screens and the dialogs as one
 * sequence, screens first, while the static helpers judge a key by its text alone.
 */
#include "screen_catalogue.h"

namespace {

// Plain character pointers keep the tables constant data; entriesFrom() makes the strings when a
// catalogue is built.
struct Row
{
    const char *name;
    const char *image;
    const char *path;
};

// A row's position, counted from 0, becomes its key: "Mixer EQ" is "Screen_6". Inserting or
// reordering rows therefore renames every later key, including those listed in sizeCheckedOn().
// Sections may repeat: rows 10 to 17 all show SCREENS_GPS_MAINGPS, each with its own image.
const Row kScreens[] = {
    {"Main Screen", "main_off.png", "SCREENS_MAIN"},
    {"Main Media Screen", "mediaart_off.png", "SCREENS_MEDIA"},
    {"Media Manager - ListView", "mediamanager_off.png", "SCREENS_MEDIAMANAGER"},
    {"Media Manager - Album Art", "mediamanagerart_off.png", "SCREENS_MEDIAMANAGER"},
    {"Mixer", "mixer_off.png", "SCREENS_MIXER"},
    {"Mixer", "mixer_main.png", "SCREENS_MIXERMAIN"},
    {"Mixer EQ", "mixer_eq.png", "SCREENS_MIXEREQ"},
    {"Mixer Levels", "mixer_levels.png", "SCREENS_MIXERLEVELS"},
    {"Radio", "radio_off.png", "SCREENS_RADIO"},
    {"Sat Radio", "satradio_off.png", "SCREENS_SATRADIO"},
    {"GPS - MainScreen", "gps2_off.png", "SCREENS_GPS_MAINGPS"},
    {"GPS - MainScreen Destination Status ", "gps_off.png", "SCREENS_GPS_MAINGPS"},
    {"GPS - MainScreen Show Turns", "gps_off_turn.png", "SCREENS_GPS_MAINGPS"},
    {"GPS - MainScreen Full", "fullgps2_off.png", "SCREENS_GPS_MAINGPS"},
    {"GPS - MainScreen Full Destination Status", "fullgps_off.png", "SCREENS_GPS_MAINGPS"},
    {"GPS - MainScreen Show Turns", "fullgps_off_turn.png", "SCREENS_GPS_MAINGPS"},
    {"GPS - MainScreen Secondary", "fullgps2_off_secondary.png", "SCREENS_GPS_MAINGPS"},
    {"GPS - MainScreen Secondary Destination Status", "fullgps_off_secondary.png", "SCREENS_GPS_MAINGPS"},
    {"GPS - MainScreen Secondary Show Turns", "fullgps_off_secondary_turn.png", "SCREENS_GPS_MAINGPS_SECONDARY"},
    {"Phone", "phone_off.png", "SCREENS_PHONE"},
    {"DVD Player", "dvd_off.png", "SCREENS_DVD"},
    {"Video Player", "video_off.png", "SCREENS_VIDEO"},
    {"Utilities", "utilities_off.png", "SCREENS_UTILITIES"},
    {"External Apps - Half", "external_off.png", "EXTERNALAPPS"},
    {"External Apps - Full", "fullexternal_off.png", "EXTERNALAPPS"},
};

// Each caption names its own dialog: the second file-browser entry (the one
// that shows the LOAD button) gets a name of its own, so every later name
// lines up with its image and section.
const Row kDialogs[] = {
    {"CDDB", "cddbquery_off.png", "DIALOGS_CDDBQUERY"},
    {"CD Ripper", "cdripper_off.png", "DIALOGS_CDRIPPER"},
    {"DateTime Dialog", "datetime_off.png", "DIALOGS_DATETIME"},
    {"Dialer", "dialer_off.png", "DIALOGS_DIALER"},
    {"Exit Dialog", "exit_off.png", "DIALOGS_EXIT"},
    {"FileBrowser Dialog", "filebrowser2_off.png", "DIALOGS_FILEBROWSER"},
    {"FileBrowser Dialog - Load Button", "filebrowser_off.png", "DIALOGS_FILEBROWSER"},
    {"GPS Favorites", "gpsaddfavorite_off.png", "SCREENS_GPS_ADDFAVORITE"},
    {"GPS Address", "gpsaddress1_off.png", "SCREENS_GPS_ADDRESS"},
    {"GPS Menu", "gpsmenudialog2_off.png", "SCREENS_GPS_MENUDIALOG"},
    {"GPS View Dialog", "gpsviewdialog_off.png", "SCREENS_GPS_VIEWDIALOG"},
    {"Import Dialog", "import3button_off.png", "DIALOGS_IMPORT"},
    {"Number Pad", "numberpad_off.png", "DIALOGS_NUMBERPAD"},
    {"Number Pad - Password Button", "numberpad_password_off.png", "DIALOGS_NUMBERPAD"},
    {"OK Dialog", "okbox_off.png", "DIALOGS_OKBOX"},
    {"OSK (Keyboard)", "osk_off.png", "DIALOGS_OSK"},
    {"Presets Dialog", "presets_off.png", "DIALOGS_PRESETS"},
    {"Search Dialog", "search_off.png", "DIALOGS_SEARCH"},
    {"Shortcut Dialog", "setshortcut_off.png", "DIALOGS_SETSHORTCUT"},
    {"Setup Dialog", "setupsection_off.png", "DIALOGS_SETUPSECTION"},
    {"System Info Dialog", "sysinfo_off.png", "DIALOGS_SYSINFO"},
    {"Time Dialog", "time_off.png", "DIALOGS_TIME"},
    {"Yes\\No Dialog", "yesno_off.png", "DIALOGS_YESNO"},
};

// The array is taken by reference so that N is deduced from the table; a row added there needs no
// count changed here.
template <std::size_t N>
QVector<CatalogueEntry> entriesFrom(const Row (&rows)[N], const QString &prefix)
{
    QVector<CatalogueEntry> entries;
    entries.reserve(int(N));
    for (std::size_t i = 0; i < N; ++i)
        entries.append({prefix + QString::number(i), QString::fromUtf8(rows[i].name),
                        QString::fromUtf8(rows[i].image), QString::fromUtf8(rows[i].path)});
    return entries;
}

// Works on its own copy of the name. "main_off.png" becomes "main_down.png" and back, while a name
// with neither word, such as "mixer_eq.png", stays the same in both sets.
QString switchImageSet(QString file, ImageSet set)
{
    return set == ImageSet::Down ? file.replace(QLatin1String("off"), QLatin1String("down"))
                                 : file.replace(QLatin1String("down"), QLatin1String("off"));
}

} // namespace

// The tables and the menu image are written with "off" names, which must agree with the initial
// value of m_imageSet.
ScreenCatalogue::ScreenCatalogue()
    : m_screens(entriesFrom(kScreens, QStringLiteral("Screen_")))
    , m_dialogs(entriesFrom(kDialogs, QStringLiteral("Dialog_")))
    , m_logoPaths{QStringLiteral("SCREENS_MAIN_LOGO")}
    , m_logoImageFiles{QStringLiteral("Logo___.png"), QStringLiteral("Logo.Png")}
    , m_phoneIconFiles{QStringLiteral("phoneicons\\headset.png"), QStringLiteral("phoneicons\\signal5.png"),
                       QStringLiteral("phoneicons\\battery4.png")}
    , m_buttonIconFiles{QStringLiteral("icons\\media.png"), QStringLiteral("icons\\music.png"),
                        QStringLiteral("icons\\videos.png"), QStringLiteral("icons\\gps.png"),
                        QStringLiteral("icons\\radio.png"), QStringLiteral("icons\\phone.png")}
    , m_menuImageFiles{QStringLiteral("menu_off.png")}
{
}

const CatalogueEntry *ScreenCatalogue::entry(const QString &key) const
{
    // Pointers to the lists are used so that the loop does not copy them. The entry returned
    // belongs to the catalogue and must not outlive it.
    for (const auto *list : {&m_screens, &m_dialogs})
        for (const CatalogueEntry &e : *list)
            if (e.key == key)
                return &e;
    return nullptr;
}

QString ScreenCatalogue::keyAfter(const QString &key, int steps) const
{
    const qsizetype count = m_screens.size() + m_dialogs.size();
    // Presents both lists as one: with 25 screens, index 24 is "Screen_24" and index 25 is
    // "Dialog_0".
    const auto keyAt = [this](qsizetype index) {
        return index < m_screens.size() ? m_screens.at(index).key : m_dialogs.at(index - m_screens.size()).key;
    };
    // The remainder is taken twice because C++ gives a negative one for a negative number. With 48
    // entries, one step back from "Screen_0" gives -1, then 47, which is "Dialog_22"; one step on
    // from there gives 48, then 0.
    for (qsizetype index = 0; index < count; ++index)
        if (keyAt(index) == key)
            return keyAt(((index + steps) % count + count) % count);
    return key;
}

// Only the prefix is looked at: any key that does not begin with "Dialog_", even one that names no
// entry, gets the screen folder.
QString ScreenCatalogue::imageFolderOf(const QString &key)
{
    return key.startsWith(QLatin1String("Dialog_")) ? dialogFolder() : screenFolder();
}

bool ScreenCatalogue::sizeCheckedOn(const QString &key)
{
    // These are positions in kScreens, from "GPS - MainScreen Full" to "GPS - MainScreen Secondary
    // Show Turns", and must follow any change in the order of that table.
    static const QStringList skipped{QStringLiteral("Screen_13"), QStringLiteral("Screen_14"),
                                     QStringLiteral("Screen_15"), QStringLiteral("Screen_16"),
                                     QStringLiteral("Screen_17"), QStringLiteral("Screen_18")};
    return !skipped.contains(key);
}

void ScreenCatalogue::setImageSet(ImageSet set)
{
    m_imageSet = set;
    // Every name is rewritten in place, so keys and positions stay valid. Choosing the current set
    // again changes nothing, as the word to replace no longer occurs.
    for (auto *list : {&m_screens, &m_dialogs})
        for (CatalogueEntry &e : *list)
            e.imageFile = switchImageSet(e.imageFile, set);
    // Of the separate file lists only the menu images follow the set; the logo and icon lists stay
    // as built.
    for (QString &file : m_menuImageFiles)
        file = switchImageSet(file, set);
}
