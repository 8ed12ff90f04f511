/*
 * Checks that saving a skin changes no bytes but those an edit calls for. A small skin is
 * generated from a FileStyle, which says how the file is written, and Placeholders, which hold the
 * parts an edit may alter; the expected file comes from the same generator with one placeholder
 * changed, so a stray difference elsewhere fails the comparison. Further tests cover new elements,
 * templates, copies, undo, refused input and a save into a folder that takes no new files.
 */
#include "document/element_edits.h"
#include "document/element_path.h"
#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/skin_template.h"
#include "document/value_format.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>
#include "qt_printers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How a file is written: what a save must keep.
struct FileStyle
{
    const char *encoding;
    // Put in front of the encoded text as raw bytes, because the encoder is created without the
    // flag that makes it write one.
    QByteArray bom;
    QString lineEnd;
    QString indent;
    QString emptyElement; // how the empty TEXT element is spelled
};

// The parts of the skin an edit may change, as raw markup: an ampersand in a value has to be
// spelled here as its entity. The defaults describe the file before the edit.
struct Placeholders
{
    // Stands right behind the TEXT element, ahead of its line end, so a value has to begin with a
    // line end and indentation of its own.
    QString newProperty; // what the edit adds to BUTTON1, if anything
    QString x = QStringLiteral("&#53;"); // 5, spelled as a character reference
    QString fontName = QStringLiteral("Café");
    QString text;        // what the empty TEXT element comes to hold
    // Named and numeric references that a parse and rewrite could spell differently; they show
    // whether the source text itself was kept.
    QString unknown = QStringLiteral("a &amp; b &#x20AC; &apos;q&apos;");
};

// Builds the skin as text, before encoding. It plants things a rewrite tends to lose: comments,
// processing instructions, mixed quote styles, blanks before a closing bracket and such a bracket
// inside an attribute value.
QString skinText(const FileStyle &style, const Placeholders &p = {})
{
    const auto line = [&](int depth, const QString &text) { return QString(style.indent).repeated(depth) + text + style.lineEnd; };
    return line(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(style.encoding))
           + line(0, "<!-- made by hand, kept by every save -->")
           + line(0, "<SKIN>")
           + line(1, "<?editor keep this?>")
           + line(1, "<SCREENS>")
           + line(2, "<MAIN>")
           + line(3, "<UNKNOWN kind='kept' other=\"x>y\"  >" + p.unknown + "</UNKNOWN>")
           + line(3, "<BUTTONS>")
           + line(4, "<BUTTON1>")
           + line(5, "<!-- a comment -->")
           + line(5, "<X>" + p.x + "</X>")
           + line(5, "<?pi of the button?>")
           + line(5, "<FONTNAME>" + p.fontName + "</FONTNAME>")
           + QString(style.indent).repeated(5) + (p.text.isEmpty() ? style.emptyElement : "<TEXT>" + p.text + "</TEXT>")
           + p.newProperty + style.lineEnd
           + line(4, "</BUTTON1>")
           + line(3, "</BUTTONS>")
           + line(2, "</MAIN>")
           + line(1, "</SCREENS>")
           + line(0, "</SKIN>");
}

// The text must fit the encoding: é exists in each one used here, but Ω is lacking in the two
// single-byte ones, so expected texts spell it there as a reference.
QByteArray encoded(const FileStyle &style, const QString &text)
{
    QStringEncoder encoder(style.encoding);
    return style.bom + QByteArray(encoder.encode(text));
}

// Combines 6 encodings, 4 layouts and 3 spellings of an empty element into 72 styles.
QList<FileStyle> allStyles()
{
    const struct
    {
        const char *name;
        QByteArray bom;
    } encodings[] = {{"UTF-8", {}},
                     {"UTF-8", "\xEF\xBB\xBF"},
                     {"UTF-16LE", "\xFF\xFE"},
                     {"UTF-16BE", "\xFE\xFF"},
                     {"windows-1252", {}},
                     {"ISO-8859-1", {}}};
    const struct
    {
        QString lineEnd;
        QString indent;
    } layouts[] = {{"\n", "  "}, {"\r\n", "\t"}, {"\r\n", "    "}, {"", ""}};
    QList<FileStyle> styles;
    for (const auto &encoding : encodings)
        for (const auto &layout : layouts)
            for (const QString empty : {"<TEXT/>", "<TEXT></TEXT>", "<TEXT />"})
                styles.append({encoding.name, encoding.bom, layout.lineEnd, layout.indent, empty});
    return styles;
}

std::string describe(const FileStyle &style)
{
    return QStringLiteral("%1 bom=%2 eol=%3 indent=[%4] %5")
        .arg(style.encoding)
        .arg(style.bom.size())
        .arg(style.lineEnd == "\r\n" ? "CRLF" : style.lineEnd.isEmpty() ? "none" : "LF", style.indent,
             style.emptyElement)
        .toStdString();
}

pugi::xml_node button(SkinDocument &doc)
{
    return FindElement(doc, "SCREENS_MAIN_BUTTONS_BUTTON1");
}

} // namespace

TEST(ByteFidelity, EditsChangeOnlyTheEditedElementsInEveryFileStyle)
{
    const struct
    {
        const char *edit;
        std::function<void(SkinDocument &)> apply;
        std::function<Placeholders(const FileStyle &)> expected;
    } edits[] = {
        {"no edit", [](SkinDocument &) {}, [](const FileStyle &) { return Placeholders(); }},
        {"write back the values it holds",
         [](SkinDocument &doc) {
             // The file spells this 5 as a character reference. Writing an equal value must count
             // as no change, or the save would replace the reference by a plain digit.
             WriteChildText(doc, button(doc), "X", "5");
             WriteChildText(doc, button(doc), "FONTNAME", ReadText("FONTNAME", button(doc), {}));
         },
         [](const FileStyle &) { return Placeholders(); }},
        {"change a value", [](SkinDocument &doc) { WriteChildText(doc, button(doc), "X", "-42"); },
         [](const FileStyle &) {
             Placeholders p;
             p.x = "-42";
             return p;
         }},
        {"a character the encoding lacks",
         [](SkinDocument &doc) { WriteChildText(doc, button(doc), "FONTNAME", QStringLiteral("Ω & <b>")); },
         [](const FileStyle &style) {
             Placeholders p;
             // The encodings whose names begin with UTF can hold Ω itself; for windows-1252 and
             // ISO-8859-1 the save falls back to its decimal reference, U+03A9 being 937. The
             // ampersand and angle brackets are escaped in either case.
             const bool unicode = QByteArray(style.encoding).startsWith("UTF");
             p.fontName = (unicode ? QStringLiteral("Ω") : QStringLiteral("&#937;")) + " &amp; &lt;b&gt;";
             return p;
         }},
        {"a character outside the basic multilingual plane",
         [](SkinDocument &doc) { WriteChildText(doc, button(doc), "FONTNAME", QStringLiteral("A\U0001F600")); },
         [](const FileStyle &style) {
             Placeholders p;
             // In UTF-16 this character is a pair of surrogates, yet it must become one reference
             // to the whole code point, 0x1F600 = 128512, not two to the halves.
             const bool unicode = QByteArray(style.encoding).startsWith("UTF");
             p.fontName = unicode ? QStringLiteral("A\U0001F600") : QStringLiteral("A&#128512;");
             return p;
         }},
        {"give an empty element its text", [](SkinDocument &doc) { WriteChildText(doc, button(doc), "TEXT", "x"); },
         [](const FileStyle &) {
             Placeholders p;
             p.text = "x";
             return p;
         }},
        {"change the text of an element whose attribute holds '>'",
         [](SkinDocument &doc) { WriteChildText(doc, FindElement(doc, "SCREENS_MAIN"), "UNKNOWN", "b"); },
         [](const FileStyle &) {
             Placeholders p;
             // Only the content changes. The start tag has to survive with its quotes, its blanks
             // and the bracket inside the attribute, which a search for the first closing bracket
             // would mistake for the end of the tag.
             p.unknown = "b";
             return p;
         }},
        {"append a property",
         [](SkinDocument &doc) { WriteChildText(doc, button(doc), "FONTCOLOR", "#FF0000"); },
         [](const FileStyle &style) {
             Placeholders p;
             // A new child goes on a line of its own at the depth of its siblings; in the style
             // without line ends and indentation it follows TEXT directly.
             p.newProperty = style.lineEnd + QString(style.indent).repeated(5) + "<FONTCOLOR>#FF0000</FONTCOLOR>";
             return p;
         }},
    };
    for (const FileStyle &style : allStyles()) {
        const QByteArray original = encoded(style, skinText(style));
        for (const auto &edit : edits) {
            SkinDocument doc;
            QString error;
            ASSERT_TRUE(doc.loadFromText(original, &error)) << describe(style) << ": " << error.toStdString();
            edit.apply(doc);
            const QByteArray expected = encoded(style, skinText(style, edit.expected(style)));
            EXPECT_EQ(doc.toBytes(), expected) << edit.edit << " in " << describe(style);
            // What was written reads back as the document held it.
            SkinDocument reread;
            ASSERT_TRUE(reread.loadFromText(doc.toBytes(), &error)) << edit.edit << " in " << describe(style);
            EXPECT_EQ(reread.toText(), doc.toText()) << edit.edit << " in " << describe(style);
        }
    }
}

TEST(ByteFidelity, ElementsCreatedOnTheWayAreLaidOutLikeTheirSiblings)
{
    const FileStyle style{"UTF-8", {}, "\r\n", "\t", "<TEXT/>"};
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText(encoded(style, skinText(style)), nullptr));
    // MAIN is the sole screen, so finding this path has to create RADIO, BUTTONS and BUTTON1 on
    // the way. RADIO lands at two tabs and X at five, matching the depths in MAIN.
    WriteChildText(doc, FindElement(doc, "SCREENS_RADIO_BUTTONS_BUTTON1"), "X", "7");
    QString expected = skinText(style);
    expected.replace("\t\t</MAIN>\r\n", "\t\t</MAIN>\r\n\t\t<RADIO>\r\n\t\t\t<BUTTONS>\r\n\t\t\t\t<BUTTON1>\r\n"
                                        "\t\t\t\t\t<X>7</X>\r\n\t\t\t\t</BUTTON1>\r\n\t\t\t</BUTTONS>\r\n\t\t</RADIO>\r\n");
    EXPECT_EQ(QString::fromUtf8(doc.toBytes()), expected);
}

TEST(ByteFidelity, AnImportedTemplateTakesTheIndentationOfTheSkin)
{
    const FileStyle style{"UTF-8", {}, "\r\n", "\t", "<TEXT/>"};
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText(encoded(style, skinText(style)), nullptr));
    SkinTemplate main;
    // The first line of a template is the path it applies to, the rest its element. This one uses
    // two blanks, LF and a nested B on a single line, and none of that layout may show up in the
    // result.
    ASSERT_TRUE(main.parse("SCREENS_MAIN\n<MAIN>\n  <WIDTH>800</WIDTH>\n  <BUTTONS><B><X>1</X></B></BUTTONS>\n</MAIN>\n",
                           "main.xlt", nullptr));
    main.applyTo(doc);
    const QString text = QString::fromUtf8(doc.toBytes());
    const QString section = "\t\t<MAIN>\r\n\t\t\t<WIDTH>800</WIDTH>\r\n\t\t\t<BUTTONS>\r\n\t\t\t\t<B>\r\n"
                            "\t\t\t\t\t<X>1</X>\r\n\t\t\t\t</B>\r\n\t\t\t</BUTTONS>\r\n\t\t</MAIN>\r\n";
    const QString before = skinText(style);
    EXPECT_EQ(text, before.left(before.indexOf("\t\t<MAIN>")) + section + before.mid(before.indexOf("\t</SCREENS>")));
}

TEST(ByteFidelity, ACopyAndTheSampleSkinSaveTheSameBytes)
{
    QFile sample(QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample/skin.xml"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray bytes = sample.readAll();
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText(bytes, nullptr));
    const QStringList objects = ListScreenObjects(doc, "SCREENS_MAIN");
    // For one line to differ, the object must already have an X holding some other value; a
    // missing X would be appended and could add a line.
    WriteChildText(doc, FindElement(doc, objects.first()), "X", "1234");
    SkinDocument copy;
    copy.copyFrom(doc);
    EXPECT_EQ(copy.toBytes(), doc.toBytes());
    // One line of the file changed, and nothing else.
    const QList<QByteArray> before = bytes.split('\n');
    const QList<QByteArray> after = doc.toBytes().split('\n');
    ASSERT_EQ(before.size(), after.size());
    int changed = 0;
    for (qsizetype i = 0; i < before.size(); ++i)
        changed += before[i] != after[i];
    EXPECT_EQ(changed, 1);
}

// A copy takes the other's tree, spans and changed elements as they are:
// it must write the same bytes, leave out nodes held for the other's undo,
// start with no steps of its own and go its own way after.
TEST(ByteFidelity, ACopyWritesTheSameBytesAndUndoesItsOwnEdits)
{
    const QByteArray original = "<?xml version=\"1.0\"?>\r\n<!-- kept -->\r\n<SKIN>\r\n\t<A>\r\n\t\t<X>1</X>\r\n"
                                "\t\t<Y>2</Y>\r\n\t\t<E/>\r\n\t</A>\r\n\t<B>\r\n\t\t<C>3</C>\r\n\t</B>\r\n</SKIN>\r\n";
    QByteArray edited = original;
    edited.replace("<X>1</X>", "<X>7</X>")
        .replace("<B>\r\n\t\t<C>3</C>\r\n\t</B>", "<B>gone</B>")
        .replace("<E/>\r\n", "<E/>\r\n\t\t<Z>9</Z>\r\n");
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText(original, nullptr));
    doc.setRecording(true);
    WriteChildText(doc, FindElement(doc, "A"), "X", "7");
    SetElementText(doc, FindElement(doc, "B"), "gone"); // C waits in a holder for the undo
    WriteChildText(doc, FindElement(doc, "A"), "Z", "9");
    const std::unique_ptr<DocumentStep> step = doc.takeStep();

    // Copied before the other's own save looked a span up, and after.
    SkinDocument copy;
    // Recording is turned on before copying, so the null step below shows that the copying itself
    // is not recorded as an edit.
    copy.setRecording(true);
    copy.copyFrom(doc);
    EXPECT_EQ(copy.takeStep(), nullptr);
    ASSERT_EQ(doc.toBytes(), edited);
    EXPECT_EQ(copy.toBytes(), edited);
    SkinDocument later;
    later.copyFrom(doc);
    EXPECT_EQ(later.toBytes(), edited);
    step->undo();
    EXPECT_EQ(doc.toBytes(), original);
    EXPECT_EQ(copy.toBytes(), edited);

    // An element the other had changed, one it had not, and "<E/>" gaining text.
    WriteChildText(copy, FindElement(copy, "A"), "X", "8");
    WriteChildText(copy, FindElement(copy, "A"), "Y", "5");
    SetElementText(copy, FindElement(copy, "A_E"), "e");
    QByteArray editedAgain = edited;
    editedAgain.replace("<X>7</X>", "<X>8</X>").replace("<Y>2</Y>", "<Y>5</Y>").replace("<E/>", "<E>e</E>");
    EXPECT_EQ(copy.toBytes(), editedAgain);
    const std::unique_ptr<DocumentStep> copyStep = copy.takeStep();
    ASSERT_NE(copyStep, nullptr);
    // Takes back the copy's own three edits alone: X returns to 7, the value it was copied with,
    // not to 1.
    copyStep->undo();
    EXPECT_EQ(copy.toBytes(), edited);
    copyStep->redo();
    EXPECT_EQ(copy.toBytes(), editedAgain);
    EXPECT_EQ(doc.toBytes(), original);
}

// A save writes the changed parts where the file has them and copies the
// rest, however the changes lie: apart, one inside another that changed its
// children, or inside a part taken out and held for undo.
TEST(ByteFidelity, ChangesAreWrittenWhereverTheyLie)
{
    const QByteArray original = "<SKIN>\n <A>\n  <X>1</X>\n  <Y>2</Y>\n </A>\n <B>\n  <C>3</C>\n </B>\n"
                                " <D><E>4</E></D>\n</SKIN>\n";
    const struct
    {
        const char *edits;
        std::function<void(SkinDocument &)> apply;
        // Pairs of old and new text, applied in turn to the original to get the expected file. The
        // old text has to occur there once, since replace changes every occurrence.
        QList<std::pair<QByteArray, QByteArray>> replaced;
    } cases[] = {
        {"values apart",
         [](SkinDocument &doc) {
             // Written in the order D, A, B, though the file has them as A, B, D; the save must
             // place changes by position, not by time.
             WriteChildText(doc, FindElement(doc, "D"), "E", "40");
             WriteChildText(doc, FindElement(doc, "A"), "X", "10");
             WriteChildText(doc, FindElement(doc, "B"), "C", "30");
         },
         {{"<X>1</X>", "<X>10</X>"}, {"<C>3</C>", "<C>30</C>"}, {"<E>4</E>", "<E>40</E>"}}},
        {"values inside an element that gained a child",
         [](SkinDocument &doc) {
             WriteChildText(doc, FindElement(doc, "A"), "X", "10");
             AppendElement(doc, FindElement(doc, "A"), "Z");
             WriteChildText(doc, FindElement(doc, "A"), "Y", "20");
         },
         {{"<X>1</X>", "<X>10</X>"}, {"<Y>2</Y>\n", "<Y>20</Y>\n  <Z/>\n"}}},
        {"a value inside a part taken out",
         [](SkinDocument &doc) {
             WriteChildText(doc, FindElement(doc, "B"), "C", "30");
             // C was changed first and is then taken out with the old content, so its 30 must not
             // appear in the file.
             SetElementText(doc, FindElement(doc, "B"), "gone");
         },
         {{"<B>\n  <C>3</C>\n </B>", "<B>gone</B>"}}},
        {"a value, then the whole root replaced",
         [](SkinDocument &doc) {
             WriteChildText(doc, FindElement(doc, "A"), "X", "10");
             // Lives until the end of this lambda, before the save, so ReplaceElement has to copy
             // the element. The newline after the old root is outside it and stays.
             pugi::xml_document other;
             other.load_string("<NEW><X>1</X></NEW>");
             ReplaceElement(doc, doc.root(), other.document_element());
         },
         {{original.left(original.lastIndexOf('>') + 1), "<NEW><X>1</X></NEW>"}}},
    };
    for (const auto &edits : cases) {
        SkinDocument doc;
        ASSERT_TRUE(doc.loadFromText(original, nullptr));
        doc.setRecording(true);
        edits.apply(doc);
        QByteArray expected = original;
        for (const auto &[before, after] : edits.replaced)
            expected.replace(before, after);
        EXPECT_EQ(doc.toBytes(), expected) << edits.edits;
    }
}

TEST(ByteFidelity, MalformedOrUnreadableFilesAreRefusedWithTheLineAndTheReason)
{
    const QByteArray deep = QByteArray("<SKIN>") + QByteArray("<A>").repeated(300) + QByteArray("</A>").repeated(300)
                            + "</SKIN>";
    const struct
    {
        // The UTF-16 case passes its length, 18, because its bytes include zeros, and the first of
        // them would otherwise end the array.
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {"<SKIN/>\n<SKIN/>", "line 2: a second element beside the root element"},
        {"<SKIN></SKIN>\n\ntext", "line 3: text after the root element"},
        {"words\n<SKIN/>", "line 1: text before the root element"},
        {deep, "line 1: elements are nested more than 256 levels deep"},
        {"<?xml version=\"1.0\" encoding=\"x-made-up\"?><SKIN/>", "the encoding \"x-made-up\" is not supported"},
        {"<SKIN>\n<A>Caf\xE9</A></SKIN>", "line 2: the bytes are not valid UTF-8; declare the encoding the file is written in"},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><SKIN>Caf\xE9</SKIN>",
         "the text cannot be read as \"US-ASCII\" and written back unchanged"},
        // Found by fuzzing: a lone surrogate in UTF-16 came back from a save as other bytes.
        {QByteArray("\xFF\xFE<\0S\0>\0\x00\xD8<\0/\0S\0>\0", 18),
         "the text cannot be read as \"UTF-16LE\" and written back unchanged"},
    };
    for (const auto &c : cases) {
        SkinDocument doc;
        ASSERT_TRUE(doc.loadFromText("<KEPT/>", nullptr));
        QString error;
        EXPECT_FALSE(doc.loadFromText(c.bytes, &error, "skin.xml")) << c.message;
        EXPECT_EQ(error, QStringLiteral("skin.xml%1%2").arg(QString(c.message).startsWith("line") ? ", " : ": ", c.message));
        EXPECT_EQ(doc.toBytes(), "<KEPT/>");
    }
}

// A large skin's tree is checked in two halves at once; the first element
// nested too deep in the file is the one named, whichever half it is in, and
// exactly the deepest nesting allowed passes in either.
TEST(ByteFidelity, NestingTooDeepIsFoundInEitherHalfOfALargeSkin)
{
    // The levels count below the root: 256 nested A elements inside SKIN still load, 257 do not.
    const auto nested = [](int levels) { return QByteArray("<A>").repeated(levels) + QByteArray("</A>").repeated(levels); };
    // One quarter is 30000 lines of 9 bytes, 270000 bytes. Four make 1080000, past the 1 << 20 =
    // 1048576 asserted below, and the nests follow the first and the third quarter, so one lies in
    // each half.
    const QByteArray quarter = QByteArray("<F>x</F>\n").repeated(30000);
    const QString refused = QStringLiteral("skin.xml, line %1: elements are nested more than 256 levels deep");
    const struct
    {
        int early;
        int late;
        int refusedOnLine; // 0 when the skin loads
    } cases[] = {
        {256, 256, 0},
        {1, 257, 3 + 3 * 30000},
        {257, 257, 2 + 30000},
        {257, 1, 2 + 30000},
    };
    for (const auto &c : cases) {
        const QByteArray text = "<SKIN>\n" + quarter + nested(c.early) + "\n" + quarter + quarter + nested(c.late)
                                + "\n" + quarter + "</SKIN>";
        ASSERT_GT(text.size(), 1 << 20);
        SkinDocument doc;
        QString error;
        EXPECT_EQ(doc.loadFromText(text, &error, "skin.xml"), c.refusedOnLine == 0) << c.early << " " << c.late;
        EXPECT_EQ(error, c.refusedOnLine ? refused.arg(c.refusedOnLine) : QString()) << c.early << " " << c.late;
    }
}

TEST(ByteFidelity, ControlCharactersAreNeverWritten)
{
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText("<SKIN><A><X>1</X></A></SKIN>", nullptr));
    // XML 1.0 has no way to hold U+0001, not even as a reference, so the write throws. It has to
    // do so before touching the tree, as the unchanged bytes show.
    EXPECT_THROW(WriteChildText(doc, FindElement(doc, "A"), "X", QStringLiteral("1\x01")), SkinError);
    EXPECT_EQ(doc.toBytes(), "<SKIN><A><X>1</X></A></SKIN>");
}

namespace {

// Runs `save` as an unprivileged user when the tests run as root, who can
// write anywhere; returns whether it succeeded.
bool saveAsUser(const std::function<bool()> &save)
{
    if (geteuid() != 0)
        return save();
    // Dropping root cannot be undone, so it happens in a child process. What save changes in
    // memory is lost with the child; its exit status is the sole answer.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it. If
        // either call fails, save does not run and the child reports failure.
        const bool ok = setgid(65534) == 0 && setuid(65534) == 0 && save();
        // Leaves without running the exit handlers and buffer flushes inherited from the parent,
        // which would otherwise happen twice.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// A skin is never written over in place: that empties it first, and a full
// disk or a kill then leaves it cut short. A folder that takes no new files
// refuses the save, whether the file itself is writable or not, and the file
// keeps its bytes.
TEST(ByteFidelity, SavingIntoAFolderThatTakesNoNewFilesIsRefusedAndKeepsTheFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("skin");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/skin.xml";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("<SKIN><X>1</X></SKIN>") > 0);
    file.close();
    // QTemporaryDir makes its folder for the owner alone; the unprivileged user must be able to
    // pass through it to reach the skin.
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    chmod(QFile::encodeName(folder).constData(), 0555);

    SkinDocument doc;
    ASSERT_TRUE(doc.load(path, nullptr));
    WriteChildText(doc, doc.root(), "X", "2");
    const struct
    {
        mode_t fileMode;
        const char *because;
    } cases[] = {
        {0666, "Save As"},
        {0444, "the file itself is read-only"},
    };
    for (const auto &c : cases) {
        chmod(QFile::encodeName(path).constData(), c.fileMode);
        // The error is checked inside the lambda because the string may live in the child process,
        // out of the parent's reach.
        EXPECT_TRUE(saveAsUser([&] {
            QString error;
            return !doc.save(path, &error) && error.startsWith("Cannot write " + path + ": the folder " + folder)
                   && error.contains("takes no new files") && error.contains(c.because);
        })) << c.because;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "<SKIN><X>1</X></SKIN>") << c.because;
        file.close();
    }
    // Gives the write permission back so that the temporary folder can be cleared away.
    chmod(QFile::encodeName(folder).constData(), 0755);
}
