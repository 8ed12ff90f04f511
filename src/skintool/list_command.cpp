/*
 * Shows one catalogue entry in a headless editor and prints the objects that result as a
 * tab-separated table. run opens the skin, applies the options, resolves the key to an entry and
 * lets the editor show it; objects() is then read for the rows. The table starts only after show
 * has succeeded, so a failed run puts no rows on standard output.
 */
#include "list_command.h"

#include "document/skin_error.h"
#include "skintool/headless_editor.h"
#include "skintool/screen_options.h"

#include <QCommandLineParser>
#include <QTextStream>

QString ListCommand::summary() const
{
    return QStringLiteral("List the objects the editor shows for one screen or dialog.");
}

QString ListCommand::description() const
{
    return QStringLiteral(
        "Prints a header line, then one tab-separated line per object the editor creates when the\n"
        "entry is shown from its thumbnail with the default object filters: name, class, element\n"
        "path, x, y, width, height and the caption it shows. Mixer sliders follow their row and\n"
        "menu buttons their strip, placed inside it.");
}

QList<QCommandLineOption> ListCommand::options() const
{
    return {ScreenOptions::screen, ScreenOptions::clock};
}

// The eight names must stay in the order in which run writes its columns.
QString ListCommand::header()
{
    return QStringLiteral("name\tclass\tpath\tx\ty\twidth\theight\ttext");
}

int ListCommand::run(const QCommandLineParser &parser, ToolOutput &io) const
{
    if (!parser.isSet(ScreenOptions::screen)) {
        io.err << "fennick-skin list: the entry to list is missing: give --screen KEY\n";
        return ExitUsage;
    }
    HeadlessEditor editor;
    QString error;
    if (!editor.open(parser.positionalArguments().first(), &error)) {
        io.err << "fennick-skin list: " << error << '\n';
        return ExitUsage;
    }
    const CatalogueEntry *entry = nullptr;
    // apply comes before the entry is chosen, and the assignment inside the condition lets both
    // failures share one message; past this point entry is not null.
    if (!ScreenOptions::apply(parser, editor, &error)
        || !(entry = ScreenOptions::chosenEntry(parser, editor, &error))) {
        io.err << "fennick-skin list: " << error << '\n';
        return ExitUsage;
    }
    try {
        editor.show(*entry);
    } catch (const SkinError &failure) {
        // The key was valid but the entry could not be shown, so this is a failure and not a usage
        // mistake.
        io.err << "fennick-skin list: " << editor.skin().file() << ": " << entry->key << " stops loading: "
               << failure.message() << '\n';
        return ExitFailed;
    }
    io.out << header() << '\n';
    for (const ScreenObject &object : editor.objects())
        io.out << object.name << '\t' << object.className << '\t' << object.path << '\t' << object.geometry.x()
               << '\t' << object.geometry.y() << '\t' << object.geometry.width() << '\t'
               << object.geometry.height() << '\t' << object.text << '\n';
    return ExitOk;
}
