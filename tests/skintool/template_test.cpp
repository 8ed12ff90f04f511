/*
 * Checks that sections travel between skins through template files: export must match the text
 * SkinTemplate produces, and import must put the section into the target's skin.xml. A template
 * names its element path on the first line and carries the XML after it. The last test feeds in
 * broken templates and bad destinations and checks that neither the skin nor the template changes.
 */
#include "skin_fixture.h"

#include "document/element_path.h"
#include "document/skin_template.h"

#include "qt_printers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

void WriteFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // A failed ASSERT leaves only this helper, and the calling test carries on. The file is
    // flushed and closed when `file` goes out of scope.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(Templates, ExportWritesTheEditorsTemplateOfTheSectionNamedByKeyOrPath)
{
    SkinFixture skin;
    // A value the fixture does not set by itself, so the export has to come from this skin's saved
    // content.
    skin.set("SCREENS_MEDIAMANAGER_BUTTONS_BUTTON1_X", "7");
    skin.write();
    const QByteArray expected = SkinTemplate::exportText(skin.document(), "SCREENS_MEDIAMANAGER");
    // Screen_2 and Screen_3 share one section, so both keys must export the same bytes as the path
    // itself.
    for (const QString &section : QStringList{"Screen_2", "Screen_3", "SCREENS_MEDIAMANAGER"}) {
        const QString output = skin.folder() + section + ".xlt";
        const ToolRun run = RunTool({"export-template", skin.folder(), section, "-o", output});
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, "Exported SCREENS_MEDIAMANAGER of " + skin.skinFile() + " to " + output + "\n");
        EXPECT_EQ(FileBytes(output), expected);
    }
}

TEST(Templates, ImportReplacesOrAddsTheSectionAndSaves)
{
    SkinFixture source, target;
    source.set("SCREENS_RADIO_BUTTONS_BUTTON1_X", "12");
    source.write();
    const QString file = source.folder() + "radio.xlt";
    // ASSERT, because the import below has nothing to read if this export fails.
    ASSERT_EQ(RunTool({"export-template", source.skinFile(), "SCREENS_RADIO", "-o", file}).code, 0);

    ToolRun run = RunTool({"import-template", target.skinFile(), file});
    EXPECT_EQ(run.code, 0) << run.err;
    // The fixture gives each catalogue section a size, so SCREENS_RADIO already exists in the
    // target and is replaced. DIALOGS_EXTRA further down does not exist and is added.
    EXPECT_EQ(run.out, "Replaced SCREENS_RADIO in " + target.skinFile() + " from " + file + "\n");
    // Loaded from disk, as target.document() knows nothing of what the tool saved.
    SkinDocument written;
    ASSERT_TRUE(written.load(target.skinFile(), nullptr));
    EXPECT_EQ(SerializedXml(FindElement(written, "SCREENS_RADIO")),
              SerializedXml(FindElement(source.document(), "SCREENS_RADIO")));

    WriteFile(file, "DIALOGS_EXTRA\r\n<EXTRA><WIDTH>5</WIDTH></EXTRA>\r\n");
    run = RunTool({"import-template", target.skinFile(), file});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(run.out.startsWith("Added DIALOGS_EXTRA")) << run.out;
}

TEST(Templates, FailuresLeaveEveryFileAsItWas)
{
    SkinFixture skin;
    const QByteArray before = skin.fileBytes();
    const QString bad = skin.folder() + "bad.xlt";
    // Bad input gives code 2, be it a malformed or absent template or an unknown section. Code 1
    // is for a valid request whose output cannot be written.
    const struct
    {
        QByteArray templateText; // empty: no template file at all
        QStringList arguments;
        int code;
        const char *message;
    } cases[] = {
        {"SCREENS_MAIN\r\n<MAIN><X>1</MAIN>\r\n", {"import-template", skin.skinFile(), bad}, 2, "bad.xlt is not a template: line 2"},
        {"\r\n<MAIN/>\r\n", {"import-template", skin.skinFile(), bad}, 2, "line 1 is empty"},
        {"SCREENS_MAIN\r\n", {"import-template", skin.skinFile(), bad}, 2, "needs an element path"},
        {{}, {"import-template", skin.skinFile(), skin.folder() + "none.xlt"}, 2, "Cannot open"},
        {{}, {"export-template", skin.skinFile(), "SCREENS_NOPE", "-o", bad}, 2, "no section \"SCREENS_NOPE\""},
        {{}, {"export-template", skin.skinFile(), "Screen_0", "-o", skin.folder() + "no/such/dir/x.xlt"}, 1, "Cannot write"},
    };
    for (const auto &c : cases) {
        // Removes the template of the previous row, so a row without one starts with no bad.xlt.
        QFile::remove(bad);
        if (!c.templateText.isEmpty())
            WriteFile(bad, c.templateText);
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err;
        EXPECT_EQ(skin.fileBytes(), before);
        // For a refused import this shows the template untouched. For the refused export to
        // bad.xlt the expected text is empty, so no partial template may be left there.
        EXPECT_EQ(FileBytes(bad), c.templateText);
    }
}
