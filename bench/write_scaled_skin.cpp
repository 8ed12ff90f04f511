// Writes a scaled copy of the sample skin into a folder, for timing and
// profiling the programs on it from outside:
//   write_scaled_skin FOLDER MULTIPLIER [WIDTHxHEIGHT]

#include "support/scaled_skin.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char **argv)
{
    // The sample's pictures are drawn with fonts; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool numeric = arguments.size() >= 3;
    ScaledSkinOptions options;
    if (numeric)
        options.multiplier = arguments[2].toInt(&numeric);
    if (numeric && arguments.size() == 4) {
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(arguments[3]);
        numeric = size.hasMatch();
        options.backgroundSize = QSize(size.captured(1).toInt(), size.captured(2).toInt());
    }
    if (!numeric || arguments.size() > 4 || options.multiplier < 1) {
        std::fprintf(stderr, "usage: write_scaled_skin FOLDER MULTIPLIER [WIDTHxHEIGHT]\n");
        return 2;
    }
    QString error;
    if (!WriteScaledSkin(arguments[1], options, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
