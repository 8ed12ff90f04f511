/*
 * Runs the `screens` command in-process on temporary skins and checks its text table, its JSON
 * lines and its refusals. The first two tests damage their own copy of the skin before running the
 * tool, so one listing shows how sound, missing and unreadable images are reported side by side.
 * Text rows are looked up by key through LineOf, while JSON rows are taken by position and so
 * depend on the catalogue order.
 */
#include "skin_fixture.h"

#include "qt_printers.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The line of `key` in a text listing, split at its tabs.
QStringList LineOf(const QString &listing, const QString &key)
{
    // The tab added to the key makes the match exact: "Screen_1" does not pick up the row of
    // "Screen_19".
    for (const QString &line : listing.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char('\t')))
            return line.split(QLatin1Char('\t'));
    // An unknown key gives an empty list, so a comparison fails with a readable difference instead
    // of reading past the end.
    return {};
}

} // namespace

TEST(Screens, ListsEveryEntryWithItsSectionImageAndSize)
{
    SkinFixture skin;
    // A skin made on Windows spells its files as it likes.
    QDir folder(skin.folder());
    // The row for Screen_8 expects the spelling found on disk, "Screens/Radio_Off.PNG", not the
    // catalogue's own.
    ASSERT_TRUE(folder.rename("Screens/radio_off.png", "Screens/Radio_Off.PNG"));
    ASSERT_TRUE(QFile::remove(skin.folder() + "Screens/phone_off.png"));
    QFile broken(skin.folder() + "Dialogs/exit_off.png");
    // The file stays in place but no longer decodes, which must read as "unreadable" in the size
    // column, unlike the deleted phone image, which reads "missing".
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    // A skin.xml without the sections of the external applications.
    QString xml = QString::fromUtf8(skin.fileBytes());
    // Without the option "." stops at a line break, and an element spread over several lines would
    // survive.
    xml.remove(QRegularExpression("<EXTERNALAPPS>.*</EXTERNALAPPS>", QRegularExpression::DotMatchesEverythingOption));
    QFile file(skin.skinFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml.toUtf8());
    // Closing flushes the buffered text. The tool reads the same file while `file` is still in
    // scope, so it would otherwise see an incomplete skin.xml.
    file.close();

    const ToolRun run = RunTool({"screens", skin.folder()});
    EXPECT_EQ(run.code, 0) << run.err;
    // Missing images and sections are findings of the listing, not errors: the exit code is 0 and
    // standard error stays empty.
    EXPECT_TRUE(run.err.isEmpty()) << run.err;
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // One header, 25 screens and 23 dialogs make 49 lines, so index 25 holds the last screen and
    // index 26 the first dialog.
    ASSERT_EQ(lines.size(), 1 + 25 + 23);
    EXPECT_EQ(lines.first(), "key\tname\tsection\timage\tsize\tsection_exists");
    EXPECT_TRUE(lines.at(25).startsWith("Screen_24\t"));
    EXPECT_TRUE(lines.at(26).startsWith("Dialog_0\t"));

    const struct
    {
        const char *key;
        QStringList line;
    } rows[] = {
        {"Screen_0", {"Screen_0", "Main Screen", "SCREENS_MAIN", "Screens/main_off.png", "80x48", "yes"}},
        {"Screen_8", {"Screen_8", "Radio", "SCREENS_RADIO", "Screens/Radio_Off.PNG", "80x48", "yes"}},
        {"Screen_19", {"Screen_19", "Phone", "SCREENS_PHONE", "Screens/phone_off.png", "missing", "yes"}},
        {"Screen_23", {"Screen_23", "External Apps - Half", "EXTERNALAPPS", "Screens/external_off.png", "80x48", "no"}},
        {"Dialog_4", {"Dialog_4", "Exit Dialog", "DIALOGS_EXIT", "Dialogs/exit_off.png", "unreadable", "yes"}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(LineOf(run.out, row.key), row.line) << row.key;
}

TEST(Screens, JsonAndThePressedSet)
{
    SkinFixture skin;
    ASSERT_TRUE(QFile::remove(skin.folder() + "Screens/mixer_main.png"));
    const ToolRun run = RunTool({"screens", skin.skinFile(), "--format", "json"});
    EXPECT_EQ(run.code, 0) << run.err;
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // JSON output has no header line, so 25 + 23 entries give 48 lines and index 0 is already
    // Screen_0.
    ASSERT_EQ(lines.size(), 48);
    const QJsonObject home = QJsonDocument::fromJson(lines.at(0).toUtf8()).object();
    EXPECT_EQ(home, (QJsonObject{{"key", "Screen_0"},
                                 {"name", "Main Screen"},
                                 {"section", "SCREENS_MAIN"},
                                 {"image", "Screens/main_off.png"},
                                 {"image_found", true},
                                 {"width", 80},
                                 {"height", 48},
                                 {"section_exists", true}}));
    const QJsonObject mixer = QJsonDocument::fromJson(lines.at(5).toUtf8()).object();
    EXPECT_EQ(mixer.value("image_found"), false);
    // isNull() is false for an absent key, so the keys must be there with an explicit null.
    EXPECT_TRUE(mixer.value("width").isNull());
    EXPECT_TRUE(mixer.value("height").isNull());

    const ToolRun down = RunTool({"screens", skin.folder(), "--set", "down"});
    // Column 3 is the image. value() returns an empty string when the row was not found, where
    // at() would assert.
    EXPECT_EQ(LineOf(down.out, "Screen_0").value(3), "Screens/main_down.png");
}

TEST(Screens, MistakesAndUnreadableSkinsExitWithTwo)
{
    SkinFixture skin;
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"screens", skin.folder(), "--format", "xml"}, "fennick-skin screens: --format 'xml' is neither text nor json"},
        {{"screens", skin.folder(), "--set", "up"}, "--set 'up' is neither off nor down"},
        {{"screens", skin.folder() + "nowhere"}, "nowhere: no such file or folder"},
    };
    for (const auto &c : cases) {
        const ToolRun run = RunTool(c.arguments);
        // A refused run returns 2 and prints nothing on standard output, so a script reading the
        // listing never gets half of one.
        EXPECT_EQ(run.code, 2) << c.arguments.join(' ');
        EXPECT_TRUE(run.err.contains(c.message)) << run.err;
        EXPECT_TRUE(run.out.isEmpty()) << run.out;
    }
}
