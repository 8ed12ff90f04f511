/*
 * Failed checks end in one function that aborts, so the code after a failed load can rely on a
 * loaded document.
 */
#include "fuzz_support.h"

#include "document/skin_document.h"

#include <cstdio>
#include <cstdlib>

void FuzzFailure(const char *what, const QByteArray &detail)
{
    // Printing stops at the first zero byte of the detail, or after 2000 bytes.
    std::fprintf(stderr, "fuzz property broken: %s\n%s\n", what, detail.left(2000).constData());
    std::abort();
}

void RequireReopens(const SkinDocument &document, const char *what)
{
    const QByteArray bytes = document.toBytes();
    SkinDocument reopened;
    QString error;
    if (!reopened.loadFromText(bytes, &error))
        FuzzFailure(what, error.toUtf8() + "\n" + bytes);
    if (reopened.toBytes() != bytes)
        FuzzFailure(what, "a reopened document writes other bytes\n" + bytes);
}

const SkinDocument &SampleSkin()
{
    // Loaded on the first call and not deleted, so the returned reference stays valid until the
    // process ends.
    static const SkinDocument *sample = [] {
        auto *document = new SkinDocument;
        QString error;
        if (!document->load(QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample/skin.xml"), &error))
            FuzzFailure("the sample skin does not load", error.toUtf8());
        return document;
    }();
    return *sample;
}
