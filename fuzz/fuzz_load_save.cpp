// Opening a skin and saving it without an edit gives back the file's bytes,
// whatever its encoding, line endings and layout; so does a copy of it.
#include "fuzz_support.h"

#include "document/skin_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    SkinDocument document;
    QString error;
    if (!document.loadFromText(bytes, &error))
        return 0;
    if (document.toBytes() != bytes)
        FuzzFailure("a save without an edit changed the bytes", document.toBytes());
    SkinDocument copy;
    copy.copyFrom(document);
    if (copy.toBytes() != bytes)
        FuzzFailure("a copy writes other bytes than the file", copy.toBytes());
    return 0;
}
