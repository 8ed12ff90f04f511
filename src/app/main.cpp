#include "app/fennick_windows.h"
#include "editor/code_form.h"

#include <QApplication>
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

} // namespace

int main(int argc, char **argv)
{
#ifdef Q_OS_LINUX
    if (!displayAvailable()) {
        std::fprintf(stderr, "fennick: no display found (DISPLAY and WAYLAND_DISPLAY are unset). "
                             "Run it on a desktop, or under xvfb-run.\n");
        return 2;
    }
#endif
    QApplication app(argc, argv);

    FennickWindows windows;
    // A skin named on the command line opens as if chosen in File > Open > Skin.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        windows.CodeForm().openSkin(arguments.at(1));
    return app.exec();
}
