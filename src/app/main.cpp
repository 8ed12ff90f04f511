#include "app/fennick_windows.h"
#include "app/window_layout_memory.h"
#include "document/decoded_image.h"
#include "document/freed_memory.h"
#include "editor/code_form.h"
#include "editor/editor_state.h"
#include "editor/recovery_dialog.h"
#include "editor/recovery_store.h"

#include <QApplication>
#include <QCommandLineParser>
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
    QCoreApplication::setApplicationVersion(EditorState::editorVersion());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fennick, the skin editor for Torvane: shows every screen of a "
                                                    "skin at its real size and edits it."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("skin"), QStringLiteral("A skin.xml to open at start."),
                                 QStringLiteral("[skin]"));
    CommandLine result;
    if (!parser.parse(QCoreApplication::arguments()) || parser.positionalArguments().size() > 1) {
        const QString why = parser.errorText().isEmpty() ? QStringLiteral("give at most one skin") : parser.errorText();
        std::fprintf(stderr, "fennick: %s\nTry 'fennick --help' for more information.\n", qPrintable(why));
        result.exitCode = 2;
    } else if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        result.exitCode = 0;
    } else if (parser.isSet(version)) {
        std::printf("fennick %s\n", qPrintable(EditorState::editorVersion()));
        result.exitCode = 0;
    } else if (!parser.positionalArguments().isEmpty())
        result.skinFile = parser.positionalArguments().constFirst();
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
