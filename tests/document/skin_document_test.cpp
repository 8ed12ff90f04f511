#include "document/element_edits.h"
#include "document/element_path.h"
#include "document/saved_skin.h"
#include "document/skin_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "qt_printers.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(SkinDocument, SavingWithoutEditsKeepsTheFileAsItWas)
{
    const QByteArray texts[] = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- made by hand -->\n<SKIN>\n  <SCREENS>\n"
        "    <MAIN>\n      <UNKNOWN kind=\"kept\">text</UNKNOWN>\n      <WIDTH>800</WIDTH>\n    </MAIN>\n"
        "  </SCREENS>\n</SKIN>\n",
        "<SKIN>\r\n\t<DIALOGS>\r\n\t\t<EXIT>\r\n\t\t\t<WIDTH>400</WIDTH>\r\n\t\t</EXIT>\r\n\t</DIALOGS>\r\n</SKIN>\r\n",
    };
    QTemporaryDir dir;
    for (const QByteArray &text : texts) {
        const QString path = dir.filePath("skin.xml");
        ASSERT_TRUE(writeAll(path, text));
        SkinDocument doc;
        QString error;
        ASSERT_TRUE(doc.load(path, &error)) << error.toStdString();
        ASSERT_TRUE(doc.save(path, &error)) << error.toStdString();
        EXPECT_EQ(readAll(path), text);
    }
}

TEST(SkinDocument, SampleSkinRoundTrip)
{
    const QString sample = QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample/skin.xml");
    if (!QFile::exists(sample))
        GTEST_SKIP() << "sample skin not generated";
    SkinDocument doc;
    QString error;
    ASSERT_TRUE(doc.load(sample, &error)) << error.toStdString();
    EXPECT_EQ(doc.toBytes(), readAll(sample));
}

TEST(SkinDocument, AFailedLoadNamesFileAndLineAndKeepsTheDocument)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.xml");
    ASSERT_TRUE(writeAll(path, "<SKIN>\n<SCREENS>\n<MAIN></MAN>\n</SCREENS></SKIN>"));
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText("<SKIN><A>1</A></SKIN>", nullptr));
    QString error;
    EXPECT_FALSE(doc.load(path, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains("line 3")) << error.toStdString();
    EXPECT_EQ(SerializedXml(doc.root()), "<SKIN><A>1</A></SKIN>");
}

TEST(SkinDocument, AFailedSaveLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("skin.xml");
    ASSERT_TRUE(writeAll(path, "<SKIN/>"));
    SkinDocument doc;
    ASSERT_TRUE(doc.loadFromText("<SKIN><A>1</A></SKIN>", nullptr));
    QString error;
    EXPECT_FALSE(doc.save(dir.filePath("missing-folder/skin.xml"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("<SKIN/>"));
}

TEST(SkinDocument, EmptinessAndCopies)
{
    SkinDocument a, b;
    EXPECT_TRUE(a.isEmpty());
    ASSERT_TRUE(a.loadFromText("<SKIN><A>1</A></SKIN>", nullptr));
    EXPECT_FALSE(a.isEmpty());
    b.copyFrom(a);
    WriteChildText(a, a.root(), "A", "2");
    EXPECT_EQ(SerializedXml(b.root()), "<SKIN><A>1</A></SKIN>");
    a.clear();
    EXPECT_TRUE(a.isEmpty());
}

// A load lists where each node stands on a thread of its own, and preparing
// the first save builds the table that finds them on another; whatever comes
// at once after them (an edit, a copy, another load, a load that fails) must
// find a complete list and table or none at all. The skin is large enough
// for both to be still under way.
TEST(SkinDocument, WhatFollowsALoadAtOnceWritesTheSameBytes)
{
    QByteArray text = "<?xml version=\"1.0\"?>\r\n<SKIN>\r\n\t<LIST>\r\n";
    constexpr int kItems = 40000;
    for (int i = 1; i <= kItems; ++i)
        text += "\t\t<I" + QByteArray::number(i) + "><X>" + QByteArray::number(i) + "</X></I" + QByteArray::number(i)
                + ">\r\n";
    text += "\t</LIST>\r\n</SKIN>\r\n";
    const QByteArray last = "<I" + QByteArray::number(kItems) + "><X>" + QByteArray::number(kItems) + "</X>";
    QByteArray edited = text;
    edited.replace(last, "<I" + QByteArray::number(kItems) + "><X>edited</X>");
    const auto editLast = [](SkinDocument &document) {
        WriteChildText(document, FindElement(document, "LIST_I" + QString::number(kItems)), "X", "edited");
    };

    const struct
    {
        const char *what;
        std::function<QByteArray(SkinDocument &)> after;
        QByteArray expected;
    } cases[] = {
        {"an edit", [&](SkinDocument &document) { editLast(document); return document.toBytes(); }, edited},
        {"a copy, then an edit of the copy",
         [&](SkinDocument &document) {
             SkinDocument copy;
             copy.copyFrom(document);
             editLast(copy);
             return copy.toBytes();
         },
         edited},
        {"another load",
         [&](SkinDocument &document) {
             EXPECT_TRUE(document.loadFromText(text, nullptr));
             editLast(document);
             return document.toBytes();
         },
         edited},
        {"a load that fails",
         [&](SkinDocument &document) {
             EXPECT_FALSE(document.loadFromText("<SKIN><LIST></SKIN>", nullptr));
             editLast(document);
             return document.toBytes();
         },
         edited},
        {"the first save prepared, then an edit",
         [&](SkinDocument &document) {
             document.prepareSaving();
             editLast(document);
             return document.toBytes();
         },
         edited},
        {"the first save prepared, then another load",
         [&](SkinDocument &document) {
             document.prepareSaving();
             EXPECT_TRUE(document.loadFromText(text, nullptr));
             editLast(document);
             return document.toBytes();
         },
         edited},
        {"an edit undone",
         [&](SkinDocument &document) {
             document.setRecording(true);
             editLast(document);
             document.takeStep()->undo();
             return document.toBytes();
         },
         text},
    };
    for (const auto &test : cases) {
        SkinDocument document;
        ASSERT_TRUE(document.loadFromText(text, nullptr));
        EXPECT_EQ(test.after(document), test.expected) << test.what;
    }
    // Nothing follows: the list and the table are dropped with the document.
    SkinDocument().loadFromText(text, nullptr);
    SkinDocument prepared;
    ASSERT_TRUE(prepared.loadFromText(text, nullptr));
    prepared.prepareSaving();
}

// The unsaved mark: whether the working copy still writes the file last
// loaded or saved, whatever its encoding.
TEST(SavedSkin, MatchesWhileTheWorkingCopyWritesTheSameFile)
{
    const QByteArray files[] = {
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<SKIN>\r\n\t<A>caf\xe9</A>\r\n\t<B>1</B>\r\n</SKIN>\r\n",
        "\xef\xbb\xbf<SKIN>\n  <A>caf\xc3\xa9</A>\n  <B>1</B>\n</SKIN>\n",
    };
    // B's value in turn, and whether the file then still matches: a value
    // of the same length, a longer one, a shorter one, typed back (not
    // undone). First against the file as loaded, which the working copy
    // shares; then as saved with B at 2, which it does not.
    const struct
    {
        const char *b;
        bool matches;
    } afterLoad[] = {{"2", false}, {"12", false}, {"", false}, {"1", true}},
      afterSave[] = {{"2", true}, {"1", false}, {"22", false}, {"", false}, {"2", true}};
    for (const QByteArray &file : files) {
        SkinDocument working;
        ASSERT_TRUE(working.loadFromText(file, nullptr));
        SavedSkin saved;
        saved.remember(working);
        EXPECT_TRUE(saved.matches(working)) << file.constData();
        for (const auto &step : afterLoad) {
            WriteChildText(working, working.root(), "B", step.b);
            EXPECT_EQ(saved.matches(working), step.matches) << file.constData() << " B=" << step.b;
        }
        WriteChildText(working, working.root(), "B", "2");
        saved.remember(working);
        for (const auto &step : afterSave) {
            WriteChildText(working, working.root(), "B", step.b);
            EXPECT_EQ(saved.matches(working), step.matches) << file.constData() << " saved, B=" << step.b;
        }
        AppendElement(working, working.root(), "C");
        EXPECT_FALSE(saved.matches(working)) << file.constData();
    }

    // The same text without its byte order mark is another file.
    SkinDocument withMark;
    SkinDocument withoutMark;
    ASSERT_TRUE(withMark.loadFromText(files[1], nullptr));
    ASSERT_TRUE(withoutMark.loadFromText(files[1].mid(3), nullptr));
    SavedSkin saved;
    saved.remember(withMark);
    EXPECT_FALSE(saved.matches(withoutMark));
}
