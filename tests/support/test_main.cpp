#include <QApplication>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// One main for every test binary: widgets need an application object, and
// tests run without a display.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder; an existing shared one only warns.
        const QByteArray runtime = "/tmp/fennick-tests-" + QByteArray::number(getuid());
        mkdir(runtime.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // No test reads or writes the user's real configuration (recent skins,
    // window layout); tests that look at settings point them elsewhere again.
    qputenv("XDG_CONFIG_HOME", "/tmp/fennick-tests-config-" + QByteArray::number(getpid()));
    // Nor the user's data folder, where unsaved work is kept for recovery.
    qputenv("XDG_DATA_HOME", "/tmp/fennick-tests-data-" + QByteArray::number(getpid()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
