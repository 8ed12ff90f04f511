/*
 * Checks for one folder argument, writes the skin there, and returns 0, 1 when writing fails or 2
 * for wrong usage.
 */
#include "sample_skin_writer.h"

#include <QGuiApplication>
#include <QTextStream>

// fennick-skingen FOLDER: writes the bundled sample skin into FOLDER.
int main(int argc, char **argv)
{
    // Must run before QGuiApplication is created, which picks the platform. Offscreen needs no
    // display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        err << "Usage: fennick-skingen FOLDER\n"
               "Writes the sample skin (skin.xml and its images) into FOLDER.\n";
        return 2;
    }
    QString error;
    if (!SampleSkinWriter::write(arguments.at(1), &error)) {
        err << error << '\n';
        return 1;
    }
    QTextStream(stdout) << "Wrote the sample skin to " << arguments.at(1) << '\n';
    return 0;
}
