/*
 * Declares the screen options as shared constants and turns their parsed values into settings.
 * apply writes the clock and image set into a headless editor, chosenEntry looks an entry up in
 * that editor's catalogue, and filters fills a plain value. chosenImageSet stands apart from apply
 * so that a command with no editor can use it too. The functions that can refuse a value do so by
 * filling the error text, which callers must check through the return value.
 */
#include "screen_options.h"

#include "skintool/headless_editor.h"

#include <QCommandLineParser>
#include <QDateTime>

namespace ScreenOptions {

const QCommandLineOption screen(QStringLiteral("screen"),
                                QStringLiteral("The catalogue entry to show: Screen_0 to Screen_24, Dialog_0 to "
                                               "Dialog_22."),
                                QStringLiteral("KEY"));
const QCommandLineOption clock(QStringLiteral("clock"),
                               QStringLiteral("The local time the clock captions show, as YYYY-MM-DDTHH:MM "
                                              "(default: now)."),
                               QStringLiteral("TIME"));
const QCommandLineOption imageSet(QStringLiteral("set"),
                                  QStringLiteral("The image set: off (normal, the default) or down (pressed)."),
                                  QStringLiteral("SET"));
const QCommandLineOption menu(QStringLiteral("menu"),
                              QStringLiteral("Show the home screen's menu strip (the \"Menu\" filter checked)."));
const QCommandLineOption icons(QStringLiteral("icons"),
                               QStringLiteral("Show button icons and home-screen pictures (the \"Icons\" filter "
                                              "checked)."));

ObjectFilters filters(const QCommandLineParser &parser)
{
    ObjectFilters chosen;
    chosen.menu = parser.isSet(menu);
    chosen.icons = parser.isSet(icons);
    return chosen;
}

bool apply(const QCommandLineParser &parser, HeadlessEditor &editor, QString *error)
{
    // Without --clock the session keeps the clock it already has.
    if (parser.isSet(clock)) {
        const QString text = parser.value(clock);
        // The T is quoted so that it is matched as a literal letter. Text of the right shape that
        // names no real time, such as month 13, comes back invalid just like text of the wrong
        // shape.
        const QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd'T'HH:mm"));
        if (!time.isValid()) {
            *error = QStringLiteral("--clock '%1' is not a time of the form YYYY-MM-DDTHH:MM").arg(text);
            return false;
        }
        // The time is captured by value, because the session keeps the function after this call
        // has returned.
        editor.session().clock = [time] { return time; };
    }
    // Off is passed on when --set was not given. The clock has already been replaced when --set is
    // refused, so a false result can leave the editor partly changed.
    ImageSet set = ImageSet::Off;
    if (!chosenImageSet(parser, &set, error))
        return false;
    editor.catalogue().setImageSet(set);
    return true;
}

bool chosenImageSet(const QCommandLineParser &parser, ImageSet *set, QString *error)
{
    // Searches the names found on the command line instead of calling isSet, which warns about an
    // option the parser was never given. This lets apply serve commands that do not offer --set.
    if (!parser.optionNames().contains(imageSet.names().constFirst()))
        return true;
    const QString word = parser.value(imageSet);
    if (word != QLatin1String("off") && word != QLatin1String("down")) {
        *error = QStringLiteral("--set '%1' is neither off nor down").arg(word);
        return false;
    }
    *set = word == QLatin1String("down") ? ImageSet::Down : ImageSet::Off;
    return true;
}

const CatalogueEntry *chosenEntry(const QCommandLineParser &parser, HeadlessEditor &editor, QString *error)
{
    const QString key = parser.value(screen);
    const CatalogueEntry *entry = editor.catalogue().entry(key);
    // The upper bounds in the message come from the catalogue's sizes, less one because keys count
    // from 0: 25 screens give Screen_24.
    if (!entry)
        *error = QStringLiteral("--screen '%1' names no catalogue entry: use Screen_0 to Screen_%2 or Dialog_0 to "
                                "Dialog_%3")
                     .arg(key)
                     .arg(editor.catalogue().screens().size() - 1)
                     .arg(editor.catalogue().dialogs().size() - 1);
    return entry;
}

} // namespace ScreenOptions
