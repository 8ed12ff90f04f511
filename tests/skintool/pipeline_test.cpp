/*
 * Runs the skin tool's commands end to end and compares exit status, messages and written bytes
 * with what is expected. Command lines with a dash for standard input or output go through
 * RunProgram, which takes input bytes and a current folder; the others go through RunTool.
 * SkinFixture supplies the skin: a test changes it with set(), then calls write() so that the
 * command finds the change in the file.
 */
#include "skin_fixture.h"

#include "fennick_version.h"
#include "qt_printers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The fixture's skin.xml as a Windows tool writes it: a byte order mark,
// CR LF line ends and tabs.
QByteArray WindowsStyle(const QByteArray &xml)
{
    QByteArray text = xml;
    // Existing CR LF pairs are folded to LF first, since otherwise "a\r\nb" would become
    // "a\r\r\nb". Each two spaces become one tab, so an indent of four spaces turns into two tabs.
    text.replace("\r\n", "\n").replace("\n", "\r\n").replace("  ", "\t");
    return "\xEF\xBB\xBF" + text;
}

} // namespace

TEST(SkinTool, VersionNamesTheProgramAndTheProjectVersion)
{
    const ToolRun run = RunTool({"--version"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, QStringLiteral("fennick-skin %1\n").arg(kFennickVersion));
}

// One failure of each kind gives the same exit status in every command:
// 0 success, 1 problems found or the command could not do its work, 2 a
// usage mistake or input that cannot be read.
TEST(SkinTool, ExitStatusIsTheSameForTheSameFailureInEveryCommand)
{
    SkinFixture skin;
    const QString broken = skin.folder() + "broken/skin.xml";
    QDir().mkpath(skin.folder() + "broken");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<SKIN><SCREENS></SKIN>");
    file.close();
    const QString missing = skin.folder() + "nowhere";
    const QString xlt = skin.folder() + "main.xlt";
    // The template has to exist before the loop, because import-template reads it; the
    // export-template row later writes the same path again.
    ASSERT_EQ(RunTool({"export-template", skin.skinFile(), "Screen_0", "-o", xlt}).code, 0);
    const QString unwritable = skin.folder() + "no/such/folder/out";

    // Each command's arguments after SKIN: one run that works, and one
    // usage mistake.
    const struct
    {
        const char *command;
        QStringList works;
        QStringList mistake;
    } commands[] = {
        {"list", {"--screen", "Dialog_4"}, {"--screen", "Dialog_99"}},
        {"render", {"--screen", "Dialog_4", "-o", skin.folder() + "x.png"}, {"--screen", "Dialog_4"}},
        {"check", {}, {"--format", "xml"}},
        {"set-all", {"FONTSIZE", "9"}, {"FONTSIZE", "huge"}},
        {"export-template", {"Screen_0", "-o", xlt}, {"Screen_0"}},
        {"import-template", {xlt}, {xlt, "--bogus"}},
    };
    for (const auto &c : commands) {
        // A missing or malformed skin is paired with the arguments that work, so that the skin is
        // the one thing wrong. For the same reason the mistaken arguments are paired with the good
        // skin.
        const struct
        {
            const char *what;
            QString skinArgument;
            QStringList arguments;
            int code;
        } runs[] = {
            {"works", skin.skinFile(), c.works, 0},
            {"usage mistake", skin.skinFile(), c.mistake, 2},
            {"missing skin", missing, c.works, 2},
            {"malformed skin", broken, c.works, 2},
        };
        for (const auto &r : runs) {
            const ToolRun run = RunTool(QStringList{c.command, r.skinArgument} + r.arguments);
            EXPECT_EQ(run.code, r.code) << c.command << ": " << r.what << ": " << run.err;
            if (r.code != 0) {
                EXPECT_TRUE(run.err.startsWith(QStringLiteral("fennick-skin %1: ").arg(c.command))) << run.err;
            }
        }
    }

    // What makes each command fail at its work.
    QFile::remove(skin.folder() + "Dialogs/yesno_off.png");
    // The image goes missing only after the loop above, where check has to find no problem to exit
    // with 0.
    const struct
    {
        QStringList arguments;
        const char *message;
    } failures[] = {
        {{"check", skin.skinFile()}, "Dialogs\\yesno_off.png: missing"},
        {{"render", skin.skinFile(), "--screen", "Dialog_22", "-o", skin.folder() + "x.png"}, "no background image"},
        {{"render", skin.skinFile(), "--screen", "Dialog_4", "-o", unwritable + ".png"}, "Cannot write"},
        {{"export-template", skin.skinFile(), "Screen_0", "-o", unwritable + ".xlt"}, "Cannot write"},
    };
    for (const auto &f : failures) {
        const ToolRun run = RunTool(f.arguments);
        EXPECT_EQ(run.code, 1) << f.arguments.join(' ');
        EXPECT_TRUE((run.out + run.err).contains(f.message)) << run.out << run.err;
    }
}

TEST(Pipelines, ADashReadsTheSkinFromStandardInputWithImagesFromTheCurrentFolder)
{
    SkinFixture skin;
    QFile::remove(skin.folder() + "Screens/radio_off.png");
    for (const char *side : {"X", "Y", "WIDTH", "HEIGHT"})
        skin.set(QStringLiteral("DIALOGS_EXIT_BUTTONS_YES_") + side, "10");
    skin.write();
    const QByteArray xml = skin.fileBytes();
    const QStringList list{"list", "-", "--screen", "Dialog_4", "--clock", "2024-03-07T09:05"};
    // mid(2) drops "list" and "-", so the same options run with the file in place of the dash:
    // list, the file, --screen, Dialog_4 and the clock.
    const QByteArray listed = RunTool(QStringList{list[0], skin.skinFile()} + list.mid(2)).outBytes;
    // Without this, two listings that both lack the button would still compare equal below.
    ASSERT_TRUE(listed.contains("DIALOGS_EXIT_BUTTONS_YES"));

    for (const QByteArray &input : {xml, WindowsStyle(xml)}) {
        // The third argument makes the skin's folder the current one. A single missing image in
        // the report means that the other images were looked up there and found.
        const ProgramRun check = RunProgram({"check", "-"}, input, skin.folder());
        EXPECT_EQ(check.code, 1) << check.err;
        EXPECT_EQ(check.out, "Screens\\radio_off.png: missing (normal image of Screen_8 \"Radio\")\n"
                             "<stdin>: 1 problem\n");
        const ProgramRun listing = RunProgram(list, input, skin.folder());
        EXPECT_EQ(listing.code, 0) << listing.err;
        EXPECT_EQ(listing.out, listed);
    }

    const ProgramRun malformed = RunProgram({"check", "-"}, "<SKIN><SCREENS></SKIN>", skin.folder());
    EXPECT_EQ(malformed.code, 2);
    EXPECT_TRUE(malformed.err.startsWith("fennick-skin check: <stdin>, line 1:")) << malformed.err;

    // A skin read from standard input has no file to be saved to.
    for (const QStringList &arguments : {QStringList{"set-all", "-", "FONTSIZE", "9"},
                                         QStringList{"import-template", "-", skin.folder() + "x.xlt"}}) {
        // x.xlt is not created here, so import-template has to refuse the skin argument instead of
        // complaining about the template.
        const ProgramRun run = RunProgram(arguments, xml, skin.folder());
        EXPECT_EQ(run.code, 2) << arguments.join(' ');
        EXPECT_TRUE(run.err.contains("cannot be saved: name its file or folder")) << run.err;
    }
    // The commands ran in the folder that holds skin.xml, so equal bytes show that none of them
    // fell back to writing that file.
    EXPECT_EQ(skin.fileBytes(), xml);
}

TEST(Pipelines, ADashOutputWritesTheImageOrTemplateToStandardOutput)
{
    SkinFixture skin;
    const QString file = skin.folder() + "exit.png";
    ASSERT_EQ(RunTool({"render", skin.skinFile(), "--screen", "Dialog_4", "-o", file}).code, 0);
    const ProgramRun image = RunProgram({"render", skin.skinFile(), "--screen", "Dialog_4", "-o", "-"});
    EXPECT_EQ(image.code, 0) << image.err;
    // Equality to the last byte also means that no message may be mixed into the image on standard
    // output.
    EXPECT_EQ(image.out, FileBytes(file));
    EXPECT_EQ(QImage::fromData(image.out, "PNG").size(), SkinFixture::kImageSize);

    // export-template -o - | import-template OTHER -
    SkinFixture source;
    // The value 12 marks the source skin, so that finding it in the other skin at the end shows
    // the section came across in the template.
    source.set("SCREENS_RADIO_BUTTONS_BUTTON1_X", "12");
    source.write();
    const ProgramRun exported = RunProgram({"export-template", source.skinFile(), "Screen_8", "-o", "-"});
    EXPECT_EQ(exported.code, 0) << exported.err;
    EXPECT_TRUE(exported.out.startsWith("SCREENS_RADIO\r\n<RADIO>")) << exported.out.toStdString();
    const ProgramRun imported = RunProgram({"import-template", skin.skinFile(), "-"}, exported.out);
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(QString::fromUtf8(imported.out), "Replaced SCREENS_RADIO in " + skin.skinFile() + " from <stdin>\n");
    EXPECT_TRUE(skin.fileBytes().contains("<X>12</X>"));
}
