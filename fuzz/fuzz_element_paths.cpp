// Element paths against a small skin: each input line is one operation, a
// digit naming it followed by its tab-separated arguments. Lookups may refuse
// a path, but never crash, never create an element twice, and never leave a
// document that does not open again.
#include "fuzz_support.h"

#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/skin_error.h"

namespace {

// BUTTON1 occurs both under MAIN's own BUTTONS and under its MENU, so a path has to tell the two
// apart. TEXT is empty and LABEL1 ends in a comment node, so edits also meet elements without text
// and children that are not elements.
const QByteArray kSkin =
    "<SKIN>\n"
    "  <SCREENS>\n"
    "    <MAIN>\n"
    "      <WIDTH>800</WIDTH>\n"
    "      <BUTTONS>\n"
    "        <BUTTON1><X>10</X><Y>20</Y><FONTCOLOR>#FF0000</FONTCOLOR><FONTSIZE>12</FONTSIZE></BUTTON1>\n"
    "        <BUTTON2><X>10</X><TEXT/><FONTNAME>Tahoma</FONTNAME></BUTTON2>\n"
    "      </BUTTONS>\n"
    "      <MENU><X>0</X><BUTTONS><BUTTON1><X>1</X></BUTTON1></BUTTONS></MENU>\n"
    "    </MAIN>\n"
    "    <MIXERMAIN><MIXERSPACE>40</MIXERSPACE><SLIDERS><SLIDER1><X>5</X></SLIDER1></SLIDERS></MIXERMAIN>\n"
    "  </SCREENS>\n"
    "  <DIALOGS><EXIT><LABELS><LABEL1><X>3</X><!-- note --></LABEL1></LABELS></EXIT></DIALOGS>\n"
    "</SKIN>\n";

// Missing fields read as empty strings, so a short line still runs its operation; an unknown digit
// does nothing.
void run(SkinDocument &document, const QStringList &fields)
{
    const QString op = fields.value(0);
    const QString path = fields.value(1);
    if (op == QLatin1String("0")) {
        const QStringList pieces = SplitPath(QLatin1Char('_'), path);
        // Empty pieces count too: "A__B" has two underscores and must give three pieces, and an
        // empty path must give one.
        if (pieces.size() != path.count(QLatin1Char('_')) + 1)
            FuzzFailure("SplitPath lost a piece", path.toUtf8());
    } else if (op == QLatin1String("1")) {
        // Nodes compare by identity, so an equal-looking element elsewhere in the tree still
        // counts as a different one.
        const pugi::xml_node found = FindElement(document, path);
        if (FindElement(document, path) != found)
            FuzzFailure("a second lookup of a path found another element", path.toUtf8());
    } else if (op == QLatin1String("2")) {
        ListScreenObjects(document, path, fields.mid(2));
    } else if (op == QLatin1String("3")) {
        ListSectionElements(document, path, fields.mid(2));
    } else if (op == QLatin1String("4")) {
        // An empty path starts at the root, which puts the whole document in reach of the edit.
        const pugi::xml_node start = path.isEmpty() ? document.root() : FindElement(document, path);
        SetAllElementsText(document, start, fields.value(2), fields.value(3));
    } else if (op == QLatin1String("5")) {
        WriteChildText(document, FindElement(document, path), fields.value(2), fields.value(3));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SkinDocument document;
    QString error;
    if (!document.loadFromText(kSkin, &error))
        FuzzFailure("the fixture does not load", error.toUtf8());
    // The lines share one document, so each operation works on what the earlier ones left.
    for (const QString &line : QString::fromUtf8(FuzzBytes(data, size)).split(QLatin1Char('\n'))) {
        // Caught per line: a refusal ends that operation alone, and the following lines still run.
        try {
            run(document, line.split(QLatin1Char('\t')));
        } catch (const SkinError &) {
        }
    }
    RequireReopens(document, "a document changed through paths does not reopen");
    return 0;
}
