/*
 * Compares two versions of a skin and reports value changes, image changes and, on request,
 * screens that render differently. run loads both sides into Version objects, which hide whether
 * the document came from SkinInput or from git, and gathers a list of changes and a list of screen
 * keys. Pictures are staged and committed before anything goes to standard output, so a run that
 * fails on them prints no report. Both lists then feed toJson or the text lines, and both decide
 * the exit status.
 */
#include "diff_command.h"

#include "document/git_revision.h"
#include "document/skin_difference.h"
#include "skintool/screen_comparison.h"
#include "skintool/skin_input.h"
#include "skintool/staged_images.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QCommandLineOption kAgainstOption(QStringLiteral("against"),
                                        QStringLiteral("Compare SKIN with its content at this git revision of "
                                                       "the repository that holds it."),
                                        QStringLiteral("REV"));
const QCommandLineOption kFormatOption(QStringLiteral("format"),
                                       QStringLiteral("text (one line per difference, the default) or json."),
                                       QStringLiteral("FORMAT"));
const QCommandLineOption kImagesOption(QStringLiteral("images"),
                                       QStringLiteral("Write KEY.png into DIR for every screen and dialog that "
                                                      "looks different: the old render, the new one and their "
                                                      "difference (black where they agree), side by side."),
                                       QStringLiteral("DIR"));

// One version of the skin: a file or folder (through SkinInput), or the
// skin's content at a git revision.
struct Version
{
    SkinInput input;
    SkinDocument atRevision;
    // Doubles as the switch between the two sources: when it is empty, document() and name()
    // answer from input, otherwise from atRevision and this name.
    QString revisionName;

    const SkinDocument &document() const { return revisionName.isEmpty() ? input.document() : atRevision; }
    QString name() const { return revisionName.isEmpty() ? input.file() : revisionName; }
};

// Fills version with the skin that current names, as it was at revision. current must already be
// open, since its file() tells git which content to fetch; after a false result version may be
// half filled and must not be used.
bool openAtRevision(const SkinInput &current, const QString &revision, Version *version, QString *error)
{
    if (current.file() == SkinInput::standardInputName()) {
        *error = QStringLiteral("--against needs the skin's file or folder, not standard input");
        return false;
    }
    QByteArray bytes;
    // Set before the read because loadFromText takes the name too; it also switches version over
    // to atRevision.
    version->revisionName = GitRevision::sourceName(current.file(), revision);
    if (!GitRevision::read(current.file(), revision, &bytes, error)
        || !version->atRevision.loadFromText(bytes, error, version->revisionName))
        return false;
    // A text can load and still have no root element; that is refused here instead of being passed
    // on to the comparison.
    if (!version->atRevision.root()) {
        *error = QStringLiteral("%1: the document has no root element").arg(version->revisionName);
        return false;
    }
    return true;
}

// Keeps a missing value apart from an empty one: no text gives null, an empty text gives "".
QJsonValue jsonText(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QString kindName(SkinChange::Kind kind)
{
    switch (kind) {
    case SkinChange::Kind::Changed:
        return QStringLiteral("changed");
    case SkinChange::Kind::Added:
        return QStringLiteral("added");
    case SkinChange::Kind::Removed:
        return QStringLiteral("removed");
    case SkinChange::Kind::Moved:
        return QStringLiteral("moved");
    case SkinChange::Kind::Image:
        return QStringLiteral("image");
    }
    // Reached only by a kind without a case above; a new kind needs one, or its JSON name is
    // empty.
    return {};
}

// changes and screens are independent: with no changed value but Screen_3 looking different, equal
// is false, differences is an empty array and screens holds one key.
QByteArray toJson(const Version &older, const Version &newer, const QList<SkinChange> &changes,
                  const QStringList &screens)
{
    QJsonArray rows;
    for (const SkinChange &change : changes)
        rows.append(QJsonObject{{QStringLiteral("kind"), kindName(change.kind)},
                                {QStringLiteral("path"), change.path},
                                {QStringLiteral("property"), change.property},
                                {QStringLiteral("old"), jsonText(change.oldText)},
                                {QStringLiteral("new"), jsonText(change.newText)}});
    QJsonObject top{{QStringLiteral("old"), older.name()},
                    {QStringLiteral("new"), newer.name()},
                    {QStringLiteral("equal"), changes.isEmpty() && screens.isEmpty()},
                    {QStringLiteral("differences"), rows}};
    // The member is left out when empty, so its absence means either that no pictures were asked
    // for or that none differed.
    if (!screens.isEmpty())
        top.insert(QStringLiteral("screens"), QJsonArray::fromStringList(screens));
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

} // namespace

QString DiffCommand::summary() const
{
    return QStringLiteral("List what differs between two versions of a skin.");
}

QString DiffCommand::usage() const
{
    return QStringLiteral("(OLD NEW | --against REV SKIN) [--format text|json] [--images DIR]");
}

QString DiffCommand::description() const
{
    return QStringLiteral(
        "Compares values, not text: layout, line endings, comments and the file's encoding make no\n"
        "difference. Prints one line per difference, grouped by object: the element path, the\n"
        "property and the old and new value, or an element added, removed or moved whole, or a\n"
        "background image whose content differs (when both versions are folders on disk).\n"
        "OLD and NEW are skin files or folders, or - for standard input. With --against, the\n"
        "old version is SKIN as the git revision REV has it; its images are read from SKIN's folder.\n"
        "Exit status: 0 when the versions are equal, 1 when they differ, 2 for a usage mistake or\n"
        "input that cannot be read.");
}

QStringList DiffCommand::argumentsFor(const QCommandLineParser &parser) const
{
    return parser.isSet(kAgainstOption) ? QStringList{QStringLiteral("SKIN")} : arguments();
}

QList<QCommandLineOption> DiffCommand::options() const
{
    return {kAgainstOption, kFormatOption, kImagesOption};
}

int DiffCommand::run(const QCommandLineParser &parser, ToolOutput &io) const
{
    const auto fail = [&](const QString &error) {
        io.err << "fennick-skin diff: " << error << '\n';
        return int(ExitUsage);
    };
    const QString format = parser.isSet(kFormatOption) ? parser.value(kFormatOption) : QStringLiteral("text");
    if (format != QLatin1String("text") && format != QLatin1String("json"))
        return fail(QStringLiteral("--format '%1' is neither text nor json").arg(format));
    const QStringList arguments = parser.positionalArguments();
    // Standard input can be read to its end once, so two dashes would leave the second side with
    // nothing.
    if (arguments.count(SkinInput::standardInput()) > 1)
        return fail(QStringLiteral("only one of OLD and NEW can be standard input"));

    Version older;
    Version newer;
    QString error;
    // The newer side is opened first here because openAtRevision takes the file from it; the older
    // side's input stays unopened. The indexes and first() count on the number of names that
    // argumentsFor gives.
    if (parser.isSet(kAgainstOption)) {
        if (!newer.input.open(arguments.first(), &error)
            || !openAtRevision(newer.input, parser.value(kAgainstOption), &older, &error))
            return fail(error);
    } else if (!older.input.open(arguments[0], &error) || !newer.input.open(arguments[1], &error)) {
        return fail(error);
    }

    QList<SkinChange> changes = CompareSkins(older.document(), newer.document());
    // Image files are compared only when each side has its own folder. With --against the two
    // sides would share one, and standard input brings none.
    const bool bothOnDisk = older.revisionName.isEmpty() && older.name() != SkinInput::standardInputName()
                            && newer.name() != SkinInput::standardInputName();
    if (bothOnDisk)
        changes += CompareSkinImages(older.input.folder(), newer.input.folder());

    QStringList screens;
    if (parser.isSet(kImagesOption)) {
        const QString folder = parser.value(kImagesOption);
        // Images of a version without a folder of its own are those of the other.
        const QString olderFolder = older.revisionName.isEmpty() ? older.input.folder() : newer.input.folder();
        const ScreenComparison comparison({older.document(), older.name(), olderFolder},
                                          {newer.document(), newer.name(), newer.input.folder()});
        // The walk goes on after a failed add, so that one run reports each picture that failed.
        // commit is called only when no add failed and at least one screen differs.
        StagedImages staged(folder);
        QStringList failures;
        comparison.forEachDifference([&](const QString &key, const QImage &picture) {
            screens.append(key);
            if (!staged.add(QDir(folder).filePath(key + QStringLiteral(".png")), picture, &error))
                failures.append(error);
        });
        if (failures.isEmpty() && staged.size() > 0 && !staged.commit(&error))
            failures.append(error);
        // Returning here holds the report back as well: changes already found are not printed.
        if (!failures.isEmpty()) {
            for (const QString &failure : failures)
                io.err << "fennick-skin diff: " << failure << '\n';
            io.err << "fennick-skin diff: no images written\n";
            return ExitUsage;
        }
    }

    // toJson yields UTF-8 bytes that end in a line break, so they are decoded for the text stream
    // and no newline is added.
    if (format == QLatin1String("json")) {
        io.out << QString::fromUtf8(toJson(older, newer, changes, screens));
    } else {
        for (const SkinChange &change : changes)
            io.out << DescribeChange(change) << '\n';
        // The path is built the same way as when staging: DIR out and key Screen_3 give
        // out/Screen_3.png. Without --images the list is empty and the option's value is not asked
        // for.
        for (const QString &key : screens)
            io.out << key << "  looks different: " << QDir(parser.value(kImagesOption)).filePath(key + ".png")
                   << '\n';
    }
    return changes.isEmpty() && screens.isEmpty() ? ExitOk : ExitFailed;
}
