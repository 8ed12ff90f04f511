/*
 * Feeds the tool skins, templates and images that are nested too deep, hold extreme values, are
 * cut short or are not regular files, and checks that it ends with the expected exit code and
 * message. Each row of the main table prepares a new fixture, then its command line is filled in
 * from that fixture and run. The skin's bytes are read after the preparation and before the
 * command, because many preparations rewrite the skin themselves. Two smaller tests cover a write
 * that stops halfway and image library messages on standard error.
 */
#include "skin_fixture.h"

#include "file_size_limit.h"
#include "qt_printers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A skin fixture and the names a command is given for it: "{skin}" and
// "{xlt}" in a case's arguments stand for these.
struct HostileInput
{
    // Declared first because the two names below are built from it, and members are initialised in
    // the order of their declaration.
    SkinFixture skin;
    // A case may point this at a pipe, a device or a folder; the check for unchanged bytes still
    // reads the fixture's own skin file.
    QString skinArgument = skin.skinFile();
    // Each case that passes "{xlt}" either writes this file first or points the name elsewhere.
    QString templateFile = skin.folder() + QStringLiteral("section.xlt");

    // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper, so
    // the case's command still runs after it.
    void writeFile(const QString &fileName, const QByteArray &bytes) const
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString fifo(const QString &name) const
    {
        const QString path = skin.folder() + name;
        // mkfifo fails when the name exists, so a case that puts a pipe in place of an image
        // removes the image first. The owner may read and write the pipe, so a refusal comes from
        // its type and not from its permissions.
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
};

QByteArray Nested(int levels)
{
    // SKIN itself counts as a level: Nested(2) is three elements deep. The text has no line break,
    // so an error in it is reported for the line it starts on.
    return "<SKIN>" + QByteArray("<A>").repeated(levels) + QByteArray("</A>").repeated(levels) + "</SKIN>";
}

// Each value fits in an int, but a sum such as X + WIDTH does not. The table expects the button's
// position and size to be brought into -100000 to 100000, so 2147483647 is listed as 100000.
void SetOverflowingValues(SkinFixture &skin)
{
    const QString button = QStringLiteral("DIALOGS_EXIT_BUTTONS_YES_");
    skin.set(button + "X", "2147483647");
    skin.set(button + "Y", "-2147483648");
    skin.set(button + "WIDTH", "2147483647");
    skin.set(button + "HEIGHT", "-2147483648");
    // An int has no positive counterpart of -2147483648, so even changing the sign would overflow.
    skin.set(button + "ICONX", "-2147483648");
    skin.set(button + "ICONWIDTH", "2147483647");
    skin.set(button + "XOFFSET", "2147483647");
    skin.set("SCREENS_MIXERMAIN_MIXERSPACE", "2147483647");
    // 2147483000 + 900 is 2147483900, 253 past the largest int, so the right edge overflows
    // although the width is an ordinary one.
    skin.set("SCREENS_MIXERMAIN_SLIDERS_SLIDER1_X", "2147483000");
    skin.set("SCREENS_MIXERMAIN_SLIDERS_SLIDER1_WIDTH", "900");
    skin.write();
}

} // namespace

TEST(HostileInput, EveryCommandRefusesOrSurvivesWithAClearMessageAndKeepsTheSkin)
{
    const QString nested = QStringLiteral("line 1: elements are nested more than 256 levels deep");
    // Opening a pipe for reading normally waits for a writer, and these pipes have none. The tool
    // has to look at the file's type first, or the test would hang.
    const QString notAFile = QStringLiteral("it is not a regular file but a pipe (FIFO), so it is not read");
    const QString notAFileDevice = QStringLiteral("it is not a regular file but a character device, so it is not read");
    // The message prints a question mark where the control character stood. The same text serves
    // for a character reference and for the raw byte.
    const QString controlCharacter = QStringLiteral("'8?0' holds a control character (code 1), which a skin file cannot hold");
    const struct
    {
        const char *what;
        // Gets the whole HostileInput, so it can change the files on disk and also the names that
        // the arguments will receive.
        std::function<void(HostileInput &)> prepare;
        QStringList arguments;
        // 0 when the command does its work, 1 when readable input leads to a finding or a failure,
        // 2 when an input or an argument is refused outright.
        int code;
        QString message; // in what the command printed, on either stream
    } cases[] = {
        {"100,000 levels of nesting", [](HostileInput &in) { in.writeFile(in.skin.skinFile(), Nested(100000)); },
         {"check", "{skin}"}, 2, nested},
        {"100,000 levels, list", [](HostileInput &in) { in.writeFile(in.skin.skinFile(), Nested(100000)); },
         {"list", "{skin}", "--screen", "Screen_0"}, 2, nested},
        {"100,000 levels, render", [](HostileInput &in) { in.writeFile(in.skin.skinFile(), Nested(100000)); },
         {"render", "{skin}", "--screen", "Screen_0", "-o", "/dev/null"}, 2, nested},
        {"100,000 levels, set-all", [](HostileInput &in) { in.writeFile(in.skin.skinFile(), Nested(100000)); },
         {"set-all", "{skin}", "FONTSIZE", "12"}, 2, nested},
        {"a template nested 100,000 levels",
         [](HostileInput &in) { in.writeFile(in.templateFile, "SCREENS_MAIN\n" + Nested(100000)); },
         {"import-template", "{skin}", "{xlt}"}, 2, "line 2: elements are nested more than 256 levels deep"},
        {"a template that nests the skin too deep when placed",
         [](HostileInput &in) {
             // The template alone is 201 levels deep and passes the limit of 256. Its section name
             // adds 102 more steps (SCREENS, a hundred A and MAIN), so only placing it in the skin
             // goes too deep.
             in.writeFile(in.templateFile, "SCREENS_" + QByteArray("A_").repeated(100) + "MAIN\n" + Nested(200));
         },
         {"import-template", "{skin}", "{xlt}"}, 1, "would nest the skin more than 256 levels deep"},
        {"values at the ends of int", [](HostileInput &in) { SetOverflowingValues(in.skin); }, {"check", "{skin}"}, 1,
         "DIALOGS_EXIT_BUTTONS_YES_X: '2147483647' is outside the range -100000 to 100000 that any screen can use; "
         "it is shown as 100000"},
        {"values at the ends of int, list", [](HostileInput &in) { SetOverflowingValues(in.skin); },
         {"list", "{skin}", "--screen", "Dialog_4"}, 0,
         "Button_1\tTCSButton\tDIALOGS_EXIT_BUTTONS_YES\t100000\t-100000\t100000\t-100000\tYES\n"},
        {"values at the ends of int, mixer", [](HostileInput &in) { SetOverflowingValues(in.skin); },
         {"render", "{skin}", "--screen", "Screen_5", "-o", "{folder}mixer.png"}, 0, "Rendered 1 image"},
        {"values at the ends of int, set-all", [](HostileInput &in) { SetOverflowingValues(in.skin); },
         {"set-all", "{skin}", "FONTSIZE", "2147483647"}, 0, "FONTSIZE elements set"},
        {"a negative size", [](HostileInput &in) {
             in.skin.set("DIALOGS_EXIT_BUTTONS_YES_X", "2");
             // -5 lies inside the range -100000 to 100000, so the range check lets it through and
             // the sign needs a check of its own.
             in.skin.set("DIALOGS_EXIT_BUTTONS_YES_WIDTH", "-5");
             in.skin.write();
         },
         {"check", "{skin}"}, 1, "DIALOGS_EXIT_BUTTONS_YES_WIDTH: '-5' is a negative size"},
        {"a truncated background", [](HostileInput &in) {
             QFile image(in.skin.folder() + "Screens/radio_off.png");
             // QFile::resize works by name on a file that is not open. The first half keeps the
             // PNG signature, so the file is still recognised as an image and fails only while it
             // is decoded.
             image.resize(image.size() / 2);
         },
         {"check", "{skin}"}, 1, "Screens\\radio_off.png: cannot be decoded: "},
        {"a truncated background, render", [](HostileInput &in) {
             QFile image(in.skin.folder() + "Screens/radio_off.png");
             image.resize(image.size() / 2);
         },
         {"render", "{skin}", "--screen", "Screen_8", "-o", "{folder}radio.png"}, 1,
         "Screen_8 has no background image: Screens\\radio_off.png cannot be decoded: "},
        {"a FIFO as the skin", [](HostileInput &in) { in.skinArgument = in.fifo("pipe.xml"); },
         {"check", "{skin}"}, 2, notAFile},
        {"a FIFO as the skin, list", [](HostileInput &in) { in.skinArgument = in.fifo("pipe.xml"); },
         {"list", "{skin}", "--screen", "Screen_0"}, 2, notAFile},
        {"a FIFO as skin.xml of a folder", [](HostileInput &in) {
             // The folder is passed as the skin, so the tool has to find skin.xml in it and
             // examine that file's type too.
             QDir(in.skin.folder()).mkdir("inner");
             in.fifo("inner/skin.xml");
             in.skinArgument = in.skin.folder() + "inner";
         },
         {"set-all", "{skin}", "FONTSIZE", "12"}, 2, notAFile},
        {"a device as the skin", [](HostileInput &in) { in.skinArgument = "/dev/zero"; },
         {"render", "{skin}", "--all", "{folder}all"}, 2, notAFileDevice},
        {"a symbolic link in a loop as the skin",
         [](HostileInput &in) {
             // The second argument is the link's name: a.xml points to b.xml, which does not exist
             // yet, and the next line closes the loop.
             QFile::link(in.skin.folder() + "b.xml", in.skin.folder() + "a.xml");
             QFile::link(in.skin.folder() + "a.xml", in.skin.folder() + "b.xml");
             in.skinArgument = in.skin.folder() + "a.xml";
         },
         {"check", "{skin}"}, 2, "a.xml: it is a symbolic link that leads round in a loop, so it is not read"},
        {"a symbolic link in a loop as skin.xml of a folder",
         [](HostileInput &in) {
             QDir(in.skin.folder()).mkdir("inner");
             // A link that points to itself is the shortest loop.
             QFile::link(in.skin.folder() + "inner/skin.xml", in.skin.folder() + "inner/skin.xml");
             in.skinArgument = in.skin.folder() + "inner";
         },
         {"list", "{skin}", "--screen", "Screen_0"}, 2,
         "inner/skin.xml: it is a symbolic link that leads round in a loop, so it is not read"},
        {"a FIFO in place of a background", [](HostileInput &in) {
             QFile::remove(in.skin.folder() + "Screens/main_off.png");
             in.fifo("Screens/main_off.png");
         },
         {"check", "{skin}"}, 1,
         "Screens\\main_off.png: it is not a regular file but a pipe (FIFO) (normal image of Screen_0"},
        {"a FIFO in place of a background, render", [](HostileInput &in) {
             QFile::remove(in.skin.folder() + "Screens/main_off.png");
             in.fifo("Screens/main_off.png");
         },
         {"render", "{skin}", "--screen", "Screen_0", "-o", "{folder}main.png"}, 1,
         "Screen_0 has no background image: Screens\\main_off.png: it is not a regular file but a pipe (FIFO)"},
        {"a folder in place of a background", [](HostileInput &in) {
             QFile::remove(in.skin.folder() + "Screens/radio_off.png");
             QDir(in.skin.folder()).mkdir("Screens/radio_off.png");
         },
         {"check", "{skin}"}, 1, "Screens\\radio_off.png: it is a folder, not a file (normal image of Screen_8"},
        {"a symbolic link in a loop in place of a background", [](HostileInput &in) {
             QFile::remove(in.skin.folder() + "Screens/radio_off.png");
             QFile::link(in.skin.folder() + "Screens/radio_off.png", in.skin.folder() + "Screens/radio_off.png");
         },
         {"check", "{skin}"}, 1,
         "Screens\\radio_off.png: it is a symbolic link that leads round in a loop (normal image of Screen_8"},
        {"a FIFO in another letter case in place of a background", [](HostileInput &in) {
             QFile::remove(in.skin.folder() + "Screens/radio_off.png");
             // Only the upper case name exists now. The file must be found without regard to
             // letter case, while the message keeps the spelling used in the skin.
             in.fifo("Screens/RADIO_OFF.png");
         },
         {"check", "{skin}"}, 1,
         "Screens\\radio_off.png: it is not a regular file but a pipe (FIFO) (normal image of Screen_8"},
        {"a JPEG named .png", [](HostileInput &in) {
             QImage image(SkinFixture::kImageSize, QImage::Format_RGB32);
             image.fill(Qt::darkGray);
             // The explicit format overrides the one QImage would take from the suffix, so name
             // and content disagree.
             image.save(in.skin.folder() + "Screens/radio_off.png", "JPEG");
         },
         {"check", "{skin}"}, 1,
         "Screens\\radio_off.png: holds a JPEG image, not PNG as its name says; the device may not read it "
         "(normal image of Screen_8"},
        {"a control character in a skin value", [](HostileInput &in) {
             // XML 1.0 forbids character 1 even as a reference. The value stands on the third
             // line, which the message must name.
             in.writeFile(in.skin.skinFile(), "<SKIN>\n<DIALOGS>\n<EXIT><WIDTH>8&#1;0</WIDTH></EXIT>\n</DIALOGS>\n</SKIN>\n");
         },
         {"check", "{skin}"}, 2, "skin.xml, line 3: " + controlCharacter},
        {"a control character in a skin value, export", [](HostileInput &in) {
             in.writeFile(in.skin.skinFile(), "<SKIN>\n<DIALOGS>\n<EXIT><WIDTH>8&#1;0</WIDTH></EXIT>\n</DIALOGS>\n</SKIN>\n");
         },
         {"export-template", "{skin}", "DIALOGS_EXIT", "-o", "{folder}exit.xlt"}, 2, "skin.xml, line 3: " + controlCharacter},
        {"a control character in an attribute, written in the file", [](HostileInput &in) {
             // The digit 0 is written as \x30 because a hexadecimal escape takes every hex digit
             // after it: \x010 would be the single character 16.
             in.writeFile(in.skin.skinFile(), "<SKIN>\n<DIALOGS a=\"8\x01\x30\">\n</DIALOGS>\n</SKIN>\n");
         },
         {"set-all", "{skin}", "FONTSIZE", "12"}, 2, "skin.xml, line 2: " + controlCharacter},
        {"a FIFO as the template", [](HostileInput &in) { in.templateFile = in.fifo("pipe.xlt"); },
         {"import-template", "{skin}", "{xlt}"}, 2, notAFile},
        {"a folder as the template", [](HostileInput &in) { in.templateFile = in.skin.folder() + "Screens"; },
         {"import-template", "{skin}", "{xlt}"}, 2, "it is a folder, not a file"},
        {"a control character in a value", [](HostileInput &) {}, {"set-all", "{skin}", "FONTNAME", "Ta\x01homa"}, 2,
         "'Ta?homa' holds a control character (code 1), which a skin file cannot hold"},
        {"a control character in a template",
         [](HostileInput &in) { in.writeFile(in.templateFile, "DIALOGS_EXIT\n<EXIT>\n<WIDTH>8&#1;0</WIDTH>\n</EXIT>\n"); },
         {"import-template", "{skin}", "{xlt}"}, 2, "line 3: " + controlCharacter},
    };
    for (const auto &c : cases) {
        // A new fixture for each case, so that damage done by one does not reach the next.
        HostileInput in;
        c.prepare(in);
        const QByteArray before = in.skin.fileBytes();
        QStringList arguments;
        // replace() changes the string in place, so it works on a copy. Arguments without a
        // placeholder pass through as they are.
        for (const QString &argument : c.arguments)
            arguments.append(QString(argument)
                                 .replace("{skin}", in.skinArgument)
                                 .replace("{xlt}", in.templateFile)
                                 .replace("{folder}", in.skin.folder()));
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.code, c.code) << c.what << "\n" << run.err << run.out.left(2000);
        EXPECT_TRUE((run.out + run.err).contains(c.message)) << c.what << "\n" << run.err << run.out.left(2000);
        // A command that succeeds may change the skin, as the set-all row with exit code 0 does,
        // so only failures are held to the old bytes.
        if (run.code != 0) {
            EXPECT_EQ(in.skin.fileBytes(), before) << c.what;
        }
    }
}

TEST(HostileInput, AFullDiskKeepsTheSystemsReasonAndTheSkin)
{
    HostileInput in;
    // Gives set-all an element to change; without one there might be nothing to write.
    in.skin.set("DIALOGS_EXIT_BUTTONS_YES_FONTSIZE", "10");
    in.skin.write();
    const QByteArray before = in.skin.fileBytes();
    ToolRun run;
    {
        // 10 becomes 12, so the new text is about as long as the old and cannot fit in half its
        // size. The block ends the limit's lifetime before the checks run.
        const FileSizeLimit limit(before.size() / 2);
        run = RunTool({"set-all", in.skin.skinFile(), "FONTSIZE", "12"});
    }
    EXPECT_EQ(run.code, 1);
    // A file size limit stands in for the full disk, so the system's reason is "File too large".
    // The comparison is exact: no other line may appear.
    EXPECT_EQ(run.err, "fennick-skin set-all: Cannot write " + in.skin.skinFile() + ": File too large\n");
    EXPECT_EQ(in.skin.fileBytes(), before);
}

TEST(HostileInput, ImageLibraryMessagesNeverReachStderrWithoutTheirFile)
{
    SkinFixture skin;
    const QString broken = skin.folder() + "Screens/main_off.png";
    QFile image(broken);
    image.resize(image.size() / 2);
    for (const QStringList &arguments : {QStringList{"check", skin.folder()},
                                         QStringList{"list", skin.folder(), "--screen", "Screen_0"},
                                         QStringList{"render", skin.folder(), "--all", skin.folder() + "all"}}) {
        // A process of its own, so that text a library writes straight to standard error is
        // captured as well.
        QProcess tool;
        tool.start(FENNICK_SKIN_EXECUTABLE, arguments);
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit) << arguments.first();
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        for (const QString &line : err.split('\n', Qt::SkipEmptyParts))
            if (line.contains("libpng", Qt::CaseInsensitive)) {
                // A libpng message may appear only in a line that also gives the image's full
                // path.
                EXPECT_TRUE(line.contains(broken)) << arguments.first() << ": " << line;
            }
        if (arguments.first() == "check") {
            const QString out = QString::fromUtf8(tool.readAllStandardOutput());
            // The backslash is doubled for the regular expression and matches one. The wording
            // after "libpng error:" is left open, since it belongs to the library.
            EXPECT_TRUE(out.contains(QRegularExpression(R"(Screens\\main_off.png: libpng error: .*\(normal image)")))
                << out;
            // check reports the broken image as a finding on standard output, so nothing may be
            // left on standard error.
            EXPECT_TRUE(err.isEmpty()) << err;
        }
    }
}
