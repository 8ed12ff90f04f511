#pragma once

#include <QSize>
#include <QString>

// Larger skins for the benchmarks, made from our own sample at run time so
// that nothing big is ever committed.
struct ScaledSkinOptions
{
    // Every screen's and dialog's buttons and labels appear this many times.
    int multiplier = 1;
    // Empty: the sample's own backgrounds; otherwise every background is
    // redrawn at this size and the sections' stored sizes follow it.
    QSize backgroundSize;
};

// Writes the sample skin into `folder`, scaled as asked. Copies of an object
// are named after it with "X" and their number (BUTTON1X2, BUTTON1X3, ...)
// and placed a pixel further right and down or not moved, so every copy is an object of
// its own that a path reaches. Returns false with `error` set on failure.
bool WriteScaledSkin(const QString &folder, const ScaledSkinOptions &options, QString *error);

// The path of skin.xml of a scaled skin written once per process into a
// temporary folder that lives until the process ends. Aborts the process
// with a message when the skin cannot be written: a benchmark without its
// input measures nothing.
QString ScaledSkinPath(const ScaledSkinOptions &options);
