/*
 * Puts one font or colour value into the matching elements of a skin and saves the result. run
 * first passes the name and value through normalisedValue, then opens the skin, finds the starting
 * element and lets SetAllElementsText make the change. The order matters: a refused value or
 * section ends the command before the document is touched. Saving depends on whether the
 * document's bytes changed, not on the number of elements reported.
 */
#include "set_all_command.h"

#include "document/element_edits.h"
#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/value_format.h"
#include "skintool/skin_input.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {

const QCommandLineOption kSectionOption(QStringLiteral("section"),
                                        QStringLiteral("Change only this section: a catalogue key such as "
                                                       "Screen_3 or an element path such as SCREENS_MEDIA."),
                                        QStringLiteral("SECTION"));

// Compared with exact case, so "bold" is refused while "BOLD" is accepted.
const QStringList kStyleWords{QStringLiteral("BOLD"), QStringLiteral("ITALIC"), QStringLiteral("UNDERLINE"),
                              QStringLiteral("STRIKEOUT")};

} // namespace

QString SetAllCommand::summary() const
{
    return QStringLiteral("Set one font or colour property in every object of the skin or of a section.");
}

QString SetAllCommand::description() const
{
    return QStringLiteral(
        "NAME is FONTNAME, FONTSIZE, FONTSTYLE or FONTCOLOR. VALUE is a font name, a size in points,\n"
        "style words joined by \"|\" (BOLD, ITALIC, UNDERLINE, STRIKEOUT; empty for none) or a colour\n"
        "#RRGGBB. Every element of that name that holds a value is set; empty ones stay empty, so\n"
        "elements given an empty style are not reached by later changes.\n"
        "The value is checked before anything changes, and the skin is saved atomically: never\n"
        "written over in place, so a skin in a folder that takes no new files is not saved.");
}

QStringList SetAllCommand::arguments() const
{
    return {QStringLiteral("SKIN"), QStringLiteral("NAME"), QStringLiteral("VALUE")};
}

QList<QCommandLineOption> SetAllCommand::options() const
{
    return {kSectionOption};
}

// The parsers report bad text by throwing SkinError, which is caught here and turned into an error
// text that starts with the property name. Names are expected in upper case.
QString SetAllCommand::normalisedValue(const QString &name, const QString &value, QString *error)
{
    try {
        RequireXmlText(value);
        if (name == QLatin1String("FONTNAME")) {
            // The global change keeps only what follows a comma in a font name.
            if (value.trimmed().isEmpty() || value.contains(QLatin1Char(',')))
                throw SkinError(QStringLiteral("'%1' is not a font name").arg(value));
            // Returned as typed, including any outer spaces; the trimming above only serves to
            // refuse a blank name.
            return value;
        }
        if (name == QLatin1String("FONTSIZE")) {
            const int points = ParseInteger(value);
            if (points < 1)
                throw SkinError(QStringLiteral("'%1' is not a font size in points").arg(value));
            // Written from the parsed number, so the skin receives plain digits whatever form the
            // parser accepted.
            return QString::number(points);
        }
        if (name == QLatin1String("FONTSTYLE")) {
            // An empty style is a valid value and leaves error unset. This is why callers must
            // test error and not the returned text.
            if (value.isEmpty())
                return value;
            for (const QString &word : SplitPath(QLatin1Char('|'), value))
                if (!kStyleWords.contains(word))
                    throw SkinError(QStringLiteral("'%1' is not a style list: '%2' is none of %3")
                                        .arg(value, word, kStyleWords.join(QStringLiteral(", "))));
            // The words are parsed and written again, so the stored text has the one form
            // StyleToUpperText produces.
            return StyleToUpperText(StylesFromText(value));
        }
        if (name == QLatin1String("FONTCOLOR"))
            return FormatColorText(ParseColorText(value));
        *error = QStringLiteral("'%1' cannot be set: NAME must be FONTNAME, FONTSIZE, FONTSTYLE or FONTCOLOR")
                     .arg(name);
    } catch (const SkinError &failure) {
        *error = QStringLiteral("%1 value: %2").arg(name, failure.message());
    }
    // Reached for an unknown name and after a caught failure, both with error set.
    return {};
}

int SetAllCommand::run(const QCommandLineParser &parser, ToolOutput &io) const
{
    const QStringList args = parser.positionalArguments();
    // Upper-cased before the check, because normalisedValue compares exactly; "fontsize" on the
    // command line therefore works. The three positional arguments must be present, as they are
    // indexed directly.
    const QString name = args[1].toUpper();
    QString error;
    const QString value = normalisedValue(name, args[2], &error);
    if (!error.isEmpty()) {
        io.err << "fennick-skin set-all: " << error << '\n';
        return ExitUsage;
    }

    SkinInput skin;
    QString section;
    // The section can be looked up only once the skin is open, and the short circuit keeps that
    // order. Without --section the text stays empty, which below stands for the whole skin.
    if (!skin.openForChange(args[0], &error)
        || (parser.isSet(kSectionOption) && !skin.sectionPath(parser.value(kSectionOption), &section, &error))) {
        io.err << "fennick-skin set-all: " << error << '\n';
        return ExitUsage;
    }
    const pugi::xml_node start = section.isEmpty() ? skin.document().root() : FindElement(skin.document(), section);
    // Taken before the change so that the two serialised forms can be compared. When the skin
    // already holds the value throughout, the bytes agree and the file is not written.
    const QByteArray before = skin.document().toBytes();
    const int changed = SetAllElementsText(skin.document(), start, value, name);
    if (skin.document().toBytes() != before && !skin.save(&error)) {
        io.err << "fennick-skin set-all: " << error << '\n';
        // A failed save has its own exit code, so a script can tell it from a refused argument or
        // a skin that did not open.
        return ExitFailed;
    }
    io.out << changed << ' ' << name << (changed == 1 ? " element" : " elements") << " set to \"" << value
           << "\" in " << (section.isEmpty() ? QStringLiteral("the whole skin") : section) << " of "
           << skin.file() << '\n';
    return ExitOk;
}
