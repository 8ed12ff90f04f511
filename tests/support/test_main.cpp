#include "support/decoded_image.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

// One main for every test binary: widgets need an application object, and
// tests run without a display.
int main(int argc, char **argv)
{
    ReadPicturesAtTheirPixelSize();
    // A desktop of a common size, on which every fixture's screen fits at
    // 100 % (the offscreen platform's own is 800 x 600).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FENNICK_TEST_DATA_DIR "/offscreen_screens.json");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder; an existing shared one only warns.
        const QByteArray runtime = "/tmp/fennick-tests-" + QByteArray::number(getuid());
        mkdir(runtime.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // No test reads or writes the user's real configuration (recent skins,
    // window layout) nor the data folder where unsaved work is kept for
    // recovery; tests that look at settings point them elsewhere again. Both
    // go with the run, so that runs leave nothing behind.
    const QTemporaryDir config(QDir::tempPath() + QStringLiteral("/fennick-tests-config-XXXXXX"));
    const QTemporaryDir data(QDir::tempPath() + QStringLiteral("/fennick-tests-data-XXXXXX"));
    if (!config.isValid() || !data.isValid()) {
        std::fprintf(stderr, "cannot make the tests' settings folders in %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
