// Parses a template and applies it to the sample skin. A template that parses
// must apply without crashing, and the skin it makes must open again.
#include "fuzz_support.h"

#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/skin_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SkinTemplate section;
    QString error;
    if (!section.parse(FuzzBytes(data, size), QStringLiteral("fuzz.xlt"), &error)) {
        if (error.isEmpty())
            FuzzFailure("a template was refused without a message");
        return 0;
    }
    SkinDocument skin;
    skin.copyFrom(SampleSkin());
    try {
        section.applyTo(skin);
    } catch (const SkinError &) {
        return 0;
    }
    RequireReopens(skin, "a skin with an imported template does not reopen");
    return 0;
}
