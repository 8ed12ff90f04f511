/*
 * Checks that two skins compare to a list of changes, and that such a list can be put back. XML
 * held in memory is parsed into documents, compared with the older one first, and described as
 * lines of text; images are compared between two temporary folders. The reverting test goes full
 * circle: it compares a working copy with the saved skin, reverts the row found, compares again
 * and undoes the revert. Recording is switched on before the revert so that it can be taken as one
 * step.
 */
#include "document/change_reverter.h"
#include "document/skin_difference.h"
#include "document/skin_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE cannot stand in a function that returns a value, hence EXPECT_TRUE. Text that fails
// to parse marks the test as failed but still yields a document, so callers may dereference the
// result without a check.
std::unique_ptr<SkinDocument> parsed(const QByteArray &xml)
{
    auto document = std::make_unique<SkinDocument>();
    QString error;
    EXPECT_TRUE(document->loadFromText(xml, &error)) << error.toStdString();
    return document;
}

// The order of the arguments decides the direction: swapped, an added property would read as
// removed. The parsed documents are temporaries that may be gone before the loop body runs, so a
// row has to stand without them.
QStringList rowsOf(const QByteArray &older, const QByteArray &newer)
{
    QStringList lines;
    for (const SkinChange &change : CompareSkins(*parsed(older), *parsed(newer)))
        lines.append(DescribeChange(change));
    return lines;
}

} // namespace

TEST(SkinDifference, ListsWhatDiffersByObject)
{
    const struct
    {
        const char *name;
        QByteArray older;
        QByteArray newer;
        // Matched in order as well as in wording: where a case has both, the added row comes
        // before the removed one. Moving B1 behind B2 and B3 gives one row, 1 -> 3, although its
        // siblings shift as well.
        QStringList expected;
    } cases[] = {
        {"same values, other layout and line endings", "<SKIN><A><X>1</X></A></SKIN>",
         "<SKIN>\r\n\t<A>\r\n\t\t<X>1</X>\r\n\t</A>\r\n</SKIN>\r\n", {}},
        {"windows-1252 CR LF against its UTF-8 LF copy",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<SKIN>\r\n\t<A>\r\n\t\t<T>caf\xe9\r\nbar</T>\r\n\t</A>\r\n</SKIN>\r\n",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SKIN>\n  <A>\n    <T>caf\xc3\xa9\nbar</T>\n  </A>\n</SKIN>\n", {}},
        {"a character reference, a comment and an empty spelling are no values",
         "<SKIN><A><T>caf&#233;</T><E/><!-- old --></A></SKIN>", "<SKIN><A><T>caf\xc3\xa9</T><E>\r\n</E></A></SKIN>", {}},
        {"changed values", "<SKIN><S><B><X>100</X><Y>2</Y></B></S></SKIN>",
         "<SKIN><S><B><X>110</X><Y>2 </Y></B></S></SKIN>", {"S_B  X  100 -> 110", "S_B  Y  2 -> 2 "}},
        {"a property added and one removed", "<SKIN><S><B><X>1</X><OLD>o</OLD></B></S></SKIN>",
         "<SKIN><S><B><X>1</X><NEW>n</NEW></B></S></SKIN>", {"S_B  NEW  added: n", "S_B  OLD  removed: o"}},
        {"an object added and one removed, whole, without the file's layout",
         "<SKIN><S><B1><X>1</X></B1>\r\n\t<B2>\r\n\t\t<X>2</X>\r\n\t</B2></S></SKIN>",
         "<SKIN><S><B1><X>1</X></B1><B3><X>3</X></B3></S></SKIN>",
         {"S_B3  added: <B3><X>3</X></B3>", "S_B2  removed: <B2><X>2</X></B2>"}},
        {"an object moved among its siblings", "<SKIN><S><B1><X>1</X></B1><B2/><B3/></S></SKIN>",
         "<SKIN><S><B2/><B3/><B1><X>1</X></B1></S></SKIN>", {"S_B1  moved: position 1 -> 3"}},
        {"repeated names are told apart", "<SKIN><A><B>1</B><B>2</B></A></SKIN>",
         "<SKIN><A><B>1</B><B>3</B></A></SKIN>", {"A  B[2]  2 -> 3"}},
        {"a value that became elements", "<SKIN><A><B>1</B></A></SKIN>", "<SKIN><A><B><C>1</C></B></A></SKIN>",
         {"A_B  1 -> <B><C>1</C></B>"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rowsOf(c.older, c.newer), c.expected) << c.name;
}

TEST(SkinDifference, ImagesDifferByContentNotByDate)
{
    QTemporaryDir older;
    QTemporaryDir newer;
    // Opening a file for writing does not create its folder, so the first part of the path,
    // "Screens" of "Screens/main_off.png", is made first. ASSERT_TRUE returns from the lambda
    // alone, not from the test.
    const auto write = [](const QTemporaryDir &dir, const QString &relative, const QByteArray &bytes) {
        QDir(dir.path()).mkpath(relative.section('/', 0, 0));
        QFile file(dir.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Folder and file names differ in case between the two sides and must still pair up. With
    // equal bytes main_off gives no row, mediaart_off differs in content, and radio_off has no
    // older text and so counts as new.
    write(older, "Screens/main_off.png", "one");
    write(newer, "SCREENS/Main_Off.png", "one");
    write(older, "Screens/mediaart_off.png", "two");
    write(newer, "SCREENS/mediaart_off.png", "three");
    write(newer, "SCREENS/radio_off.png", "new");
    QStringList paths;
    for (const SkinChange &change : CompareSkinImages(older.path(), newer.path())) {
        EXPECT_EQ(change.kind, SkinChange::Kind::Image);
        paths.append(change.path + ' ' + change.property + (change.oldText ? "" : " (new)"));
    }
    EXPECT_EQ(paths, QStringList({"SCREENS_MEDIA Screens/mediaart_off.png", "SCREENS_RADIO Screens/radio_off.png (new)"}));
}

TEST(ChangeReverter, EachRowGoesBackAsOneStepWithTheSavedBytes)
{
    const QByteArray saved = "<SKIN>\r\n\t<S>\r\n\t\t<B1><X>1</X><Y>2</Y></B1>\r\n\t\t<B2>\r\n\t\t\t<X>5</X>\r\n"
                             "\t\t</B2>\r\n\t</S>\r\n</SKIN>\r\n";
    const struct
    {
        const char *name;
        QByteArray working;
    } cases[] = {
        {"a value", "<SKIN>\r\n\t<S>\r\n\t\t<B1><X>9</X><Y>2</Y></B1>\r\n\t\t<B2>\r\n\t\t\t<X>5</X>\r\n\t\t</B2>\r\n\t</S>\r\n</SKIN>\r\n"},
        {"a property removed last", "<SKIN>\r\n\t<S>\r\n\t\t<B1><X>1</X><Y>2</Y></B1>\r\n\t\t<B2>\r\n\t\t</B2>\r\n\t</S>\r\n</SKIN>\r\n"},
        {"an object added", "<SKIN>\r\n\t<S>\r\n\t\t<B1><X>1</X><Y>2</Y></B1>\r\n\t\t<B2>\r\n\t\t\t<X>5</X>\r\n"
                            "\t\t</B2>\r\n\t\t<B3>\r\n\t\t\t<X>7</X>\r\n\t\t</B3>\r\n\t</S>\r\n</SKIN>\r\n"},
    };
    const auto other = parsed(saved);
    for (const auto &c : cases) {
        SkinDocument working;
        ASSERT_TRUE(working.loadFromText(c.working, nullptr)) << c.name;
        working.setRecording(true);
        // The saved skin takes the older side, so a row's old value is the one to go back to: X
        // reads 1 -> 9 in the first case, and reverting writes 1.
        const QList<SkinChange> rows = CompareSkins(*other, working);
        ASSERT_EQ(rows.size(), 1) << c.name;
        ChangeReverter(working, *other).revert(rows);
        std::unique_ptr<DocumentStep> step = working.takeStep();
        ASSERT_TRUE(step) << c.name;
        EXPECT_TRUE(CompareSkins(*other, working).isEmpty()) << c.name;
        if (QByteArray(c.name) != "an object added") { // the parent is put back whole, laid out afresh
            EXPECT_EQ(working.toBytes(), saved) << c.name;
        }
        // Undoing must bring back the working text byte for byte, line breaks and tabs included,
        // even where the revert laid the parent out afresh.
        step->undo();
        EXPECT_EQ(working.toBytes(), c.working) << c.name;
    }
}
