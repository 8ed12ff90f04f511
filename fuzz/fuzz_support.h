#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

class SkinDocument;

// Helpers shared by the fuzz targets.

inline QByteArray FuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Stops the run with the input that broke a property, so libFuzzer keeps it.
[[noreturn]] void FuzzFailure(const char *what, const QByteArray &detail = {});

// A document a save wrote must open again and write the same bytes: anything
// else would leave the user with a skin the editor cannot reopen.
void RequireReopens(const SkinDocument &document, const char *what);

// The sample skin shipped with the project, loaded once.
const SkinDocument &SampleSkin();
