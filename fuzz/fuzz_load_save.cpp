// Opening a skin and saving it without an edit gives back the file's bytes,
// whatever its encoding, line endings and layout; so does a copy of it. After
// edits, asking whether the working copy writes a given text (as the unsaved
// mark does) agrees with the text a save writes, what a save writes reads
// back as the document in memory, and undoing the edits gives the file's
// bytes again.
#include "fuzz_support.h"

#include <cstring>
#include <memory>

#include "document/element_edits.h"
#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/skin_error.h"

namespace {

bool sameTree(pugi::xml_node a, pugi::xml_node b)
{
    if (a.type() != b.type() || std::strcmp(a.name(), b.name()) != 0 || std::strcmp(a.value(), b.value()) != 0)
        return false;
    pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0)
            return false;
    if (x || y)
        return false;
    pugi::xml_node c = a.first_child(), d = b.first_child();
    for (; c && d; c = c.next_sibling(), d = d.next_sibling())
        if (!sameTree(c, d))
            return false;
    return !c && !d;
}

} // namespace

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
    document.setRecording(true);
    if (leaf) {
        try {
            SetElementText(document, leaf, ElementText(leaf));
        } catch (const SkinError &) {
        }
        agrees("after a text written back");
        SetElementText(document, leaf, QStringLiteral("fuzz <&> \u00E9\u20AC\U0001F600"));
        agrees("after a new text");
    }
    WriteChildText(document, document.root(), QStringLiteral("FUZZ"), QStringLiteral("1"));
    agrees("after an element added");

    SkinDocument reread;
    if (!reread.loadFromText(document.toBytes(), &error) || !sameTree(reread.root(), document.root()))
        FuzzFailure("what the edits wrote does not read back as the document in memory", document.toBytes());
    if (const std::unique_ptr<DocumentStep> step = document.takeStep()) {
        step->undo();
        if (document.toBytes() != bytes)
            FuzzFailure("undoing the edits did not give the file's bytes", document.toBytes());
    }
    return 0;
}
