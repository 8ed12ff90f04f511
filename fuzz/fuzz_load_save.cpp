// Opening a skin and saving it without an edit gives back the file's bytes,
// whatever its encoding, line endings and layout; so does a copy of it. After
// edits, asking whether the working copy writes a given text (as the unsaved
// mark does) agrees with the text a save writes.
#include "fuzz_support.h"

#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/skin_error.h"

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

    const QByteArray loaded = document.toText();
    const auto agrees = [&](const char *after) {
        const QByteArray written = document.toText();
        for (const QByteArray &text : {loaded, written})
            if (document.writesText(text) != (written == text)) {
                const QByteArray what = QByteArray("the comparison with a text disagrees with the save ") + after;
                FuzzFailure(what.constData(), text);
            }
    };
    // An element's own text written back, which may or may not come out as
    // the file has it (a text no file may hold is refused); then an element
    // added.
    const pugi::xml_node leaf = document.root().find_node([](pugi::xml_node node) {
        return node.type() == pugi::node_element && !node.first_child().first_child();
    });
    if (leaf) {
        try {
            SetElementText(leaf, ElementText(leaf));
        } catch (const SkinError &) {
        }
        agrees("after a text written back");
    }
    WriteChildText(document.root(), QStringLiteral("FUZZ"), QStringLiteral("1"));
    agrees("after an element added");
    return 0;
}
