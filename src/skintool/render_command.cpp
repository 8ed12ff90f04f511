/*
 * Renders one or all catalogue entries and delivers the images to a file, a folder or standard
 * output. run checks the option combination, opens the skin, builds the list of entries and then
 * shows and renders them one after another in the same editor. Images for files are collected in
 * StagedImages and committed after the loop, so a late failure can still stop them all from being
 * written. Failures are gathered as text and printed once the progress line is gone.
 */
#include "render_command.h"

#include "document/skin_error.h"
#include "skintool/headless_editor.h"
#include "skintool/screen_options.h"
#include "skintool/staged_images.h"
#include "support/asset_resolver.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace {

const QCommandLineOption kOutputOption({QStringLiteral("o"), QStringLiteral("output")},
                                       QStringLiteral("The image file to write for --screen (PNG unless its "
                                                      "suffix names another format); - writes a PNG to standard "
                                                      "output."),
                                       QStringLiteral("FILE"));
const QCommandLineOption kAllOption(QStringLiteral("all"),
                                    QStringLiteral("Render every screen and dialog into DIR, one Screen_n.png or "
                                                   "Dialog_n.png each."),
                                    QStringLiteral("DIR"));
const QCommandLineOption kPreviewOption(QStringLiteral("preview"),
                                        QStringLiteral("Draw the screen as the device shows it: no frames, so text "
                                                       "labels show their captions in their own colours."));
const QCommandLineOption kKeepGoingOption(QStringLiteral("keep-going"),
                                          QStringLiteral("With --all: write every image that could be made and "
                                                         "report the others (the exit status is still 1)."));

// One line on a terminal that counts the entries rendered so far; nothing
// anywhere else, so that logs and pipes get no control characters.
class RenderProgress
{
public:
    RenderProgress(QTextStream &err, bool shown, qsizetype total)
        : m_err(err)
        , m_shown(shown)
        , m_total(total)
    {
    }

    void step(qsizetype done, const QString &key)
    {
        // The carriage return goes back to the start of the line and the escape sequence clears
        // what a longer earlier key left behind. No newline is sent, hence the flush. If the third
        // of 12 entries is Screen_2, the line reads "Rendering 3/12: Screen_2".
        if (m_shown)
            m_err << "\rRendering " << done << '/' << m_total << ": " << key << "\x1b[K" << Qt::flush;
    }

    // Clears the counter so that the messages after it start on an empty line; called once, after
    // the last step.
    void finish()
    {
        if (m_shown)
            m_err << "\r\x1b[K" << Qt::flush;
    }

private:
    // Held by reference: the stream must outlive the progress object.
    QTextStream &m_err;
    bool m_shown;
    qsizetype m_total;
};

} // namespace

QString RenderCommand::summary() const
{
    return QStringLiteral("Render what the editor shows for a screen or dialog, or for all of them.");
}

QString RenderCommand::usage() const
{
    return QStringLiteral("SKIN (--screen KEY -o FILE.png | --all DIR [--keep-going]) [--set off|down] "
                          "[--clock YYYY-MM-DDTHH:MM] [--menu] [--icons] [--preview]");
}

QString RenderCommand::description() const
{
    return QStringLiteral(
        "Draws the background, frames, captions, icons and menu strip as the editor's work area does,\n"
        "with the default object filters unless --menu or --icons are given, at the size of the\n"
        "background image; with --preview as the device shows the screen, without frames. Nothing\n"
        "is written unless every image could be made, or with --keep-going, every image that could\n"
        "be made. --all shows its progress on a terminal.");
}

QList<QCommandLineOption> RenderCommand::options() const
{
    return {ScreenOptions::screen, kOutputOption,        kAllOption,          kKeepGoingOption,
            ScreenOptions::imageSet, ScreenOptions::clock, ScreenOptions::menu, ScreenOptions::icons,
            kPreviewOption};
}

int RenderCommand::run(const QCommandLineParser &parser, ToolOutput &io) const
{
    const bool all = parser.isSet(kAllOption);
    // all must differ from both other options. With --all alone both tests are true == false and
    // the command goes on; --screen without -o makes the second test false == false, and --all
    // with -o makes it true == true, so both are refused.
    if (all == parser.isSet(ScreenOptions::screen) || all == parser.isSet(kOutputOption)) {
        io.err << "fennick-skin render: give either --screen KEY -o FILE.png or --all DIR\n";
        return ExitUsage;
    }
    const bool keepGoing = parser.isSet(kKeepGoingOption);
    if (keepGoing && !all) {
        io.err << "fennick-skin render: --keep-going goes with --all\n";
        return ExitUsage;
    }
    // The object filters go in at construction, before the skin is opened; ScreenOptions::apply
    // follows once it is open.
    HeadlessEditor editor(ScreenOptions::filters(parser));
    QString error;
    if (!editor.open(parser.positionalArguments().first(), &error)) {
        io.err << "fennick-skin render: " << error << '\n';
        return ExitUsage;
    }
    QVector<CatalogueEntry> entries;
    if (!ScreenOptions::apply(parser, editor, &error)) {
        io.err << "fennick-skin render: " << error << '\n';
        return ExitUsage;
    }
    if (all) {
        // Screens come before dialogs, which also sets the order of the progress count and the
        // failure messages.
        entries = editor.catalogue().screens() + editor.catalogue().dialogs();
    } else if (const CatalogueEntry *entry = ScreenOptions::chosenEntry(parser, editor, &error)) {
        entries.append(*entry);
    } else {
        io.err << "fennick-skin render: " << error << '\n';
        return ExitUsage;
    }

    const QString folder = parser.value(kAllOption);
    const QString output = parser.value(kOutputOption);
    const bool toStandardOutput = !all && output == QLatin1String("-");
    StagedImages staged(all ? folder : QString());
    QStringList failures;
    const OffscreenEditor::Look look = parser.isSet(kPreviewOption) ? OffscreenEditor::Look::Device
                                                                      : OffscreenEditor::Look::Editor;
    // The total is taken here, so entries must be filled before this line.
    RenderProgress progress(io.err, all && io.errIsTerminal, entries.size());
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const CatalogueEntry &entry = entries[index];
        progress.step(index + 1, entry.key);
        try {
            editor.show(entry);
        } catch (const SkinError &failure) {
            failures.append(
                QStringLiteral("%1: %2 stops loading: %3").arg(editor.skin().file(), entry.key, failure.message()));
            // The loop goes on even without --keep-going, so that one run reports each entry that
            // fails.
            continue;
        }
        const QImage image = editor.render(look);
        if (image.isNull()) {
            // Picks the most specific reason: the editor's own background failure, then what
            // AssetResolver says about a path that is not a file, and otherwise that nothing was
            // found.
            const QString relative = ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile;
            const QString notAFile = AssetResolver::resolve(editor.skin().folder(), relative).notAFile;
            const QString why = !editor.backgroundFailure().isEmpty() ? editor.backgroundFailure()
                                : notAFile.isEmpty()                  ? relative + QStringLiteral(" not found")
                                                                      : relative + QStringLiteral(": ") + notAFile;
            failures.append(QStringLiteral("%1: %2 has no background image: %3").arg(editor.skin().file(), entry.key, why));
            continue;
        }
        // There is exactly one entry in this case. Its bytes go out directly, so staged stays
        // empty and the commit after the loop is skipped.
        if (toStandardOutput) {
            QByteArray bytes;
            if (!EncodeImage(image, QStringLiteral("standard output"), &bytes, &error))
                failures.append(error);
            else if (!io.writeOut(bytes, &error))
                failures.append(QStringLiteral("Cannot write to standard output: %1").arg(error));
            continue;
        }
        const QString target = all ? QDir(folder).filePath(entry.key + QStringLiteral(".png")) : output;
        if (!staged.add(target, image, &error))
            failures.append(error);
    }
    progress.finish();

    bool written = false;
    // If 2 of 12 entries fail and the other 10 are staged, those 10 are committed with
    // --keep-going and left uncommitted without it. The size test skips an empty commit, and
    // written turns true only when commit succeeds; a failed commit adds its error to the list.
    if ((failures.isEmpty() || keepGoing) && staged.size() > 0 && !(written = staged.commit(&error)))
        failures.append(error);
    for (const QString &failure : failures)
        io.err << "fennick-skin render: " << failure << '\n';
    if (failures.isEmpty()) {
        // The success line would mix with the image data on standard output.
        if (!toStandardOutput)
            io.out << "Rendered " << entries.size() << (entries.size() == 1 ? " image" : " images") << " of "
                   << editor.skin().file() << " to " << (all ? folder : output) << '\n';
        return ExitOk;
    }
    // Reached only with failures; --keep-going may have written images, yet the exit status below
    // stays a failure.
    if (written)
        io.err << "fennick-skin render: " << staged.size() << " of " << entries.size() << " images written to "
               << folder << '\n';
    else
        io.err << "fennick-skin render: nothing written\n";
    return ExitFailed;
}
