#include "app/fennick_windows.h"
#include "app/window_layout_memory.h"
#include "document/skin_location.h"
#include "editor/code_form.h"
#include "editor/editor_state.h"
#include "editor/recovery_dialog.h"
#include "editor/recovery_store.h"
#include "fennick_version.h"
#include "support/decoded_image.h"
#include "support/freed_memory.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

namespace {

// Without a windowing system Qt would abort with a cryptic message; say plainly
// what is missing instead.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

struct CommandLine
{
    int exitCode = -1; // set when the program should stop at once
    QString skinFile;
};

// Reads the arguments before any window system is touched, so --help and
// --version work without a display.
CommandLine parseCommandLine(int argc, char **argv)
{
    QCoreApplication parsing(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fennick"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kFennickVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fennick, the skin editor for Torvane: shows every screen of a "
                                                    "skin at its real size and edits it."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("skin"),
                                 QStringLiteral("A skin.xml, or the folder that holds it, to open at start."),
                                 QStringLiteral("[skin]"));
    CommandLine result;
    QString why;
    if (!parser.parse(QCoreApplication::arguments()) || parser.positionalArguments().size() > 1) {
        why = parser.errorText().isEmpty() ? QStringLiteral("give at most one skin") : parser.errorText();
    } else if (parser.isSet(help)) {
        // The usage line names the program as the user calls it, not by the
        // path it was started from.
        QString text = parser.helpText();
        const QString started = QDir::toNativeSeparators(QCoreApplication::arguments().constFirst());
        if (const qsizetype at = text.indexOf(started); at >= 0)
            text.replace(at, started.size(), QStringLiteral("fennick"));
        std::fputs(qPrintable(text), stdout);
        result.exitCode = 0;
    } else if (parser.isSet(version)) {
        std::printf("fennick %s\n", kFennickVersion);
        result.exitCode = 0;
    } else if (!parser.positionalArguments().isEmpty()) {
        // A path that names no skin is a mistake on the command line, said
        // before any window opens.
        result.skinFile = LocateSkinFile(parser.positionalArguments().constFirst(), &why);
    }
    if (!why.isEmpty()) {
        std::fprintf(stderr, "fennick: %s\nTry 'fennick --help' for more information.\n", qPrintable(why));
        result.exitCode = 2;
    }
    return result;
}

// Offers the unsaved work that runs which did not end normally left behind;
// true when a skin was restored with it.
bool offerRecovery(TCodeForm &codeForm)
{
    const RecoveryStore store;
    const QList<RecoveryEntry> left = store.abandoned();
    if (left.isEmpty())
        return false;
    RecoveryDialog dialog(store, left, &codeForm);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const RecoveryEntry entry = dialog.chosen();
    if (!codeForm.restoreWorkingCopy(entry.skinFile, store.workingCopy(entry)))
        return false;
    store.discard(entry.id);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse();
    ReadPicturesAtTheirPixelSize();
    const CommandLine commandLine = parseCommandLine(argc, argv);
    if (commandLine.exitCode >= 0)
        return commandLine.exitCode;
#ifdef Q_OS_LINUX
    if (!displayAvailable()) {
        std::fprintf(stderr, "fennick: no display found (DISPLAY and WAYLAND_DISPLAY are unset). "
                             "Run it on a desktop, or under xvfb-run.\n");
        return 2;
    }
#endif
    QApplication app(argc, argv);

    FennickWindows windows;
    QObject::connect(&windows.CodeForm(), &TCodeForm::closing, [&windows] { WindowLayoutMemory::save(windows); });
    // A skin named on the command line opens as if chosen in File > Open >
    // Skin, unless recovered work was restored in its place.
    if (!offerRecovery(windows.CodeForm()) && !commandLine.skinFile.isEmpty())
        windows.CodeForm().openSkin(commandLine.skinFile);
    // After the open, which lays the windows out for the skin's first screen.
    WindowLayoutMemory::restore(windows);
    return app.exec();
}
