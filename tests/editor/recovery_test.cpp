/*
 * Checks that unsaved work survives a killed editor and that nothing is left behind when it is no
 * longer needed. RecoveryStore is tested on a folder of its own, Autosave with two callbacks in
 * place of an editor, and TCodeForm with the default folder under XDG_DATA_HOME. A crash is
 * imitated by letting a RecoveryFile go out of scope without discard, and once produced for real
 * by killing a child process. Tests call waitForWrites before they look at the files, and run the
 * event loop where a timer or a signal is expected.
 */
#include "document/element_edits.h"
#include "document/element_path.h"
#include "document/skin_document.h"
#include "editor/autosave.h"
#include "editor/code_form.h"
#include "editor/edit_history.h"
#include "editor/recovery_dialog.h"
#include "editor/recovery_file.h"
#include "editor/recovery_store.h"
#include "file_size_limit.h"
#include "fixture_skin.h"
#include "objects/work_area.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {

// Empty for a missing file as well as for an empty one, so tests that need to tell them apart use
// QFile::exists.
QByteArray readFile(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The mask drops the file type and keeps the permission bits with set-id and sticky. A file that
// cannot be examined gives 0, which no test expects.
mode_t modeOf(const QString &file)
{
    struct stat info {};
    return stat(QFile::encodeName(file).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Sets a value the way an edit does and lets the history take it as a step.
void edit(TCodeForm &form, const QString &path, const QString &value)
{
    SetElementText(form.TempXML(), FindElement(form.TempXML(), path), value);
    form.history().closeStep();
}

} // namespace

class RecoveryStoreTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Initialised from dir, which therefore has to be declared first.
    RecoveryStore store{dir.filePath("recovery")};
};

TEST_F(RecoveryStoreTest, AnEntryIsOfferedOnlyOnceItsRunIsGone)
{
    // A byte order mark, CR LF and a tab: bytes that a trip through text mode or an XML writer
    // could alter.
    const QByteArray bytes = "\xEF\xBB\xBF<SKIN>\r\n\t<A>1</A>\r\n</SKIN>\r\n";
    QString id;
    {
        RecoveryFile file(store, "/skins/Day/skin.xml");
        ASSERT_TRUE(file.write(bytes));
        // Makes sure the write has ended, so that the error and the files looked at next are
        // final.
        file.waitForWrites();
        EXPECT_TRUE(file.lastError().isEmpty()) << file.lastError().toStdString();
        id = file.id();
        // The run that wrote it still holds its lock.
        EXPECT_TRUE(store.abandoned().isEmpty());
    }
    // The run ended without discarding its entry, as a killed one does.
    const QList<RecoveryEntry> left = store.abandoned();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].id, id);
    EXPECT_EQ(left[0].skinFile, "/skins/Day/skin.xml");
    EXPECT_TRUE(left[0].savedAt.isValid());
    EXPECT_EQ(store.workingCopy(left[0]), bytes);

    store.discard(id);
    EXPECT_TRUE(store.abandoned().isEmpty());
    // Discarding has to remove the lock and the note as well as the working copy.
    EXPECT_TRUE(QDir(store.folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(RecoveryStoreTest, DiscardingRemovesTheEntryOfALiveRunAndAHalfWrittenOneIsNotOffered)
{
    {
        RecoveryFile file(store, "/skins/Day/skin.xml");
        ASSERT_TRUE(file.write("<SKIN/>"));
        file.discard();
        EXPECT_TRUE(QDir(store.folder()).entryList(QDir::Files).isEmpty());
    }
    // A note whose working copy never made it to disk.
    QFile note(store.noteFile("lonely"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write(R"({"skin": "/skins/Day/skin.xml"})");
    note.close();
    EXPECT_TRUE(store.abandoned().isEmpty());
}

TEST_F(RecoveryStoreTest, AFolderThatCannotBeCreatedIsReportedOnceWithTheReason)
{
    // A plain file stands where a folder is needed, so creating file/recovery fails whatever
    // rights the user running the test has.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QByteArray bytes = "<SKIN/>";
    bool unsaved = true;
    // The first callback says whether there are unsaved edits, the second gives the bytes to keep.
    // Both read the locals by reference, so the changes made to them below are seen.
    Autosave autosave({[&] { return unsaved; }, [&] { return bytes; }}, RecoveryStore(dir.filePath("file/recovery")));
    QStringList failures;
    QObject::connect(&autosave, &Autosave::failed, [&](const QString &why) { failures << why; });
    autosave.setSkinFile("/skins/Day/skin.xml");
    // Every later edit tries again; none of them says it again.
    for (int edit = 0; edit < 3; ++edit) {
        // New content each time, so that every round has something to write.
        bytes = "<SKIN>" + QByteArray::number(edit) + "</SKIN>";
        autosave.documentChanged();
        autosave.flush();
        // Delivers a failure that may still be queued, before the messages are counted.
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(failures.size(), 1) << failures.join('\n');
    EXPECT_TRUE(failures[0].contains("the folder " + dir.filePath("file/recovery") + " cannot be created")) << failures[0];
    EXPECT_TRUE(autosave.isFailing());
}

// The recovery folder and every file in it are the user's alone, whatever
// the umask, and a folder an earlier version left open is closed.
TEST_F(RecoveryStoreTest, TheFolderAndItsFilesArePrivate)
{
    // With this umask new folders would be 0755 and new files 0644, so the 0700 and 0600 below can
    // only come from the store. The umask belongs to the whole process and is put back before the
    // checks.
    const mode_t saved = umask(022);
    QDir().mkpath(store.folder());
    // Sets the open mode explicitly, whatever mkpath made, so that closing an existing folder is
    // really put to the test.
    chmod(QFile::encodeName(store.folder()).constData(), 0755);
    RecoveryFile file(store, "/skins/Day/skin.xml");
    ASSERT_TRUE(file.write("<SKIN/>"));
    file.waitForWrites();
    umask(saved);
    EXPECT_TRUE(file.lastError().isEmpty()) << file.lastError();
    EXPECT_EQ(modeOf(store.folder()), 0700u);
    for (const QString &name : {store.workingCopyFile(file.id()), store.noteFile(file.id()), store.lockFile(file.id())})
        EXPECT_EQ(modeOf(name), 0600u) << name;

    // A folder made afresh, with the folders above it that were missing.
    const RecoveryStore fresh(dir.filePath("data/fennick/recovery"));
    RecoveryFile other(fresh, "/skins/Day/skin.xml");
    ASSERT_TRUE(other.write("<SKIN/>"));
    other.waitForWrites();
    EXPECT_EQ(modeOf(fresh.folder()), 0700u);
    EXPECT_EQ(modeOf(dir.filePath("data/fennick")), 0700u);
    EXPECT_EQ(modeOf(fresh.workingCopyFile(other.id())), 0600u);
}

// A write that fails (here a file-size limit, as on a full disk) is said
// once, with the system's reason, until one succeeds again; and the copy
// left from before is offered after a crash as older than the edits.
TEST_F(RecoveryStoreTest, AFailedWriteIsSaidOnceAndTheOlderCopyIsOfferedAsOlder)
{
    QByteArray bytes = "<SKIN>kept</SKIN>";
    bool unsaved = true;
    Autosave autosave({[&] { return unsaved; }, [&] { return bytes; }}, store);
    QStringList failures;
    QObject::connect(&autosave, &Autosave::failed, [&](const QString &why) { failures << why; });
    // The order matters: the change is announced, flush starts the write, waitForWrites sees it
    // finished, and the event loop then delivers the failure. It needs unsaved to be true, as
    // recoveryFile() is used without a check.
    const auto writeNow = [&] {
        autosave.documentChanged();
        autosave.flush();
        autosave.recoveryFile()->waitForWrites();
        QCoreApplication::processEvents();
    };
    autosave.setSkinFile("/skins/Day/skin.xml");
    writeNow();
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n');
    {
        // The first copy, "<SKIN>kept</SKIN>", has 17 bytes and would fit in 64; the ones written
        // under the limit have 1013 and do not. The limit ends with the block.
        const FileSizeLimit limit(64);
        for (int edit = 0; edit < 3; ++edit) {
            bytes = "<SKIN>" + QByteArray(1000, char('a' + edit)) + "</SKIN>";
            writeNow();
        }
    }
    ASSERT_EQ(failures.size(), 1) << failures.join('\n');
    EXPECT_TRUE(failures[0].startsWith("Unsaved work cannot be kept for recovery: Cannot write " + store.folder()))
        << failures[0];
    EXPECT_TRUE(failures[0].contains("File too large")) << failures[0];
    const QString id = autosave.recoveryFile()->id();
    // The failed writes have left the earlier copy whole, and the mark checked next records that
    // it is behind the edits.
    EXPECT_EQ(readFile(store.workingCopyFile(id)), "<SKIN>kept</SKIN>");
    EXPECT_TRUE(QFile::exists(store.outdatedMark(id)));

    // A write that succeeds clears it, and the next failure is said again.
    writeNow();
    EXPECT_FALSE(QFile::exists(store.outdatedMark(id)));
    EXPECT_FALSE(autosave.isFailing());
    {
        const FileSizeLimit limit(64);
        // Changes the content, so that there is something to write again after the success above.
        bytes += "<!-- more -->";
        writeNow();
    }
    // The success in between ended the first run of failures, so this one is reported as new.
    EXPECT_EQ(failures.size(), 2);
    autosave.discard();
    EXPECT_TRUE(QDir(store.folder()).entryList(QDir::Files).isEmpty());

    // A run that ends after a failed write, as a killed one does.
    {
        RecoveryFile file(store, "/skins/Night/skin.xml");
        ASSERT_TRUE(file.write("<SKIN>older</SKIN>"));
        file.waitForWrites();
        // Set only after the first copy is safely written, so that just the second write fails.
        const FileSizeLimit limit(64);
        ASSERT_TRUE(file.write("<SKIN>" + QByteArray(1000, 'n') + "</SKIN>"));
        file.waitForWrites();
        EXPECT_TRUE(file.lastError().contains("File too large")) << file.lastError();
    }
    const QList<RecoveryEntry> left = store.abandoned();
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].outdated);
    EXPECT_EQ(store.workingCopy(left[0]), "<SKIN>older</SKIN>");
    EXPECT_TRUE(RecoveryDialog::describe(left[0]).contains("older than the last edits")) << RecoveryDialog::describe(left[0]);
    RecoveryEntry current = left[0];
    // The same entry with only the flag changed, which shows that the wording depends on the flag
    // and not on the times.
    current.outdated = false;
    EXPECT_FALSE(RecoveryDialog::describe(current).contains("older")) << RecoveryDialog::describe(current);
    store.discard(left[0].id);
    EXPECT_TRUE(QDir(store.folder()).entryList(QDir::Files).isEmpty());
}

// The recovery folder's path holds no version: an editor of another version
// finds what this one left.
TEST(RecoveryFolder, IsTheSameForEveryVersion)
{
    // The name belongs to the whole process. It is put back before the comparisons, so that a
    // failing one cannot leave a wrong name to later tests.
    const QString ownName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Fennick V0.60");
    const QString older = RecoveryStore::defaultFolder();
    QString id;
    {
        RecoveryFile file(RecoveryStore(), "/skins/Day/skin.xml");
        ASSERT_TRUE(file.write("<SKIN/>"));
        file.waitForWrites();
        id = file.id();
    }
    QCoreApplication::setApplicationName("Fennick V0.70");
    const QString newer = RecoveryStore::defaultFolder();
    const QList<RecoveryEntry> left = RecoveryStore().abandoned();
    QCoreApplication::setApplicationName(ownName);
    EXPECT_EQ(older, newer);
    EXPECT_EQ(older, qEnvironmentVariable("XDG_DATA_HOME") + "/fennick/recovery");
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].id, id);
    // This is the default folder, which outlives the test; an entry left here would turn up in
    // other tests that expect no abandoned work.
    RecoveryStore().discard(id);
}

TEST_F(RecoveryStoreTest, TheDialogRestoresOrDiscardsTheSelectedEntry)
{
    QStringList ids;
    for (const char *skin : {"/skins/Day/skin.xml", "/skins/Night/skin.xml"}) {
        // There is no waitForWrites here: the two entries expected below depend on the write being
        // finished by the time file goes out of scope.
        RecoveryFile file(store, skin);
        ASSERT_TRUE(file.write("<SKIN/>"));
        ids << file.id();
    }
    ScriptedPrompts prompts;
    RecoveryDialog dialog(store, store.abandoned());
    EXPECT_EQ(dialog.windowTitle(), "Recover Unsaved Work");

    prompts.answers = {QMessageBox::No};
    // Refusing the question must leave both entries in place.
    dialog.discardSelected();
    EXPECT_EQ(store.abandoned().size(), 2);
    prompts.answers = {QMessageBox::Yes};
    dialog.discardSelected();
    ASSERT_EQ(store.abandoned().size(), 1);
    // The entry for Day was the selected one. With it gone, the restore below takes Night without
    // a new selection, so the dialog must move on to what remains.
    EXPECT_TRUE(prompts.questions.last().contains("/skins/Day/skin.xml")) << prompts.questions.last().toStdString();

    dialog.restoreSelected();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosen().skinFile, "/skins/Night/skin.xml");
    // Restoring is the caller's; the entry stays until the skin is open.
    EXPECT_EQ(store.abandoned().size(), 1);
}

// Puts an Autosave with a delay of 300 ms on the store of the base class. The callbacks capture
// this and read unsaved and bytes, which are declared ahead of autosave so that they exist before
// it and outlive it.
class AutosaveTest : public RecoveryStoreTest
{
protected:
    AutosaveTest() { autosave.setDelay(300); }

    QByteArray written() const
    {
        const RecoveryFile *file = autosave.recoveryFile();
        if (!file)
            return {};
        // waitForWrites is not const, hence the cast. Without the wait a copy still being written
        // could be taken for a missing one.
        const_cast<RecoveryFile *>(file)->waitForWrites();
        return readFile(store.workingCopyFile(file->id()));
    }

    bool unsaved = false;
    QByteArray bytes = "<SKIN>0</SKIN>";
    Autosave autosave{{[this] { return unsaved; }, [this] { return bytes; }}, store};
};

TEST_F(AutosaveTest, WritesWithinTheDelayOfTheFirstUnsavedEditAndLaterEditsDoNotPostponeIt)
{
    autosave.setSkinFile("/skins/Day/skin.xml");
    EXPECT_FALSE(autosave.isPending());
    unsaved = true;
    autosave.documentChanged();
    // Looked at right after the edit, well inside the 300 ms, so nothing may be there yet.
    EXPECT_TRUE(written().isEmpty());
    // Edits keep coming more often than the delay.
    QElapsedTimer clock;
    clock.start();
    // A countdown pushed back by every edit would never run out here.
    for (int i = 1; written().isEmpty() && clock.elapsed() < 5000; ++i) {
        bytes = "<SKIN>" + QByteArray::number(i) + "</SKIN>";
        autosave.documentChanged();
        // An edit every 50 ms is six times faster than the delay, so the loop ends early only if
        // the first edit's countdown is left alone.
        QTest::qWait(50);
    }
    EXPECT_FALSE(written().isEmpty());
}

TEST_F(AutosaveTest, FlushWritesAtOnceAndNothingUnsavedRemovesTheCopy)
{
    autosave.setSkinFile("/skins/Day/skin.xml");
    unsaved = true;
    bytes = "<SKIN>edited</SKIN>";
    autosave.documentChanged();
    autosave.flush();
    EXPECT_EQ(written(), "<SKIN>edited</SKIN>");
    EXPECT_FALSE(autosave.isPending());
    // The path is taken while there is surely a recovery file to ask for its id.
    const QString copy = store.workingCopyFile(autosave.recoveryFile()->id());

    // Undone back to the saved state.
    unsaved = false;
    autosave.documentChanged();
    // There is no wait before this check: the copy has to go within documentChanged itself.
    EXPECT_FALSE(QFile::exists(copy));
    // Longer than the delay of 300 ms, so a countdown still running would have written the copy
    // again by then.
    QTest::qWait(400);
    EXPECT_FALSE(QFile::exists(copy));

    unsaved = true;
    autosave.documentChanged();
    // Discards while a write is still pending, which must be given up too.
    autosave.discard();
    EXPECT_TRUE(QDir(store.folder()).entryList(QDir::Files).isEmpty());
}

// The form is left to each test, since some need it before anything is opened. The store is the
// default one, shared by the whole test run.
class EditorRecoveryTest : public ::testing::Test
{
protected:
    EditorRecoveryTest()
        : skin(HomeAndRadioSkin())
    {
        skin.addImage("Screens/main_off.png", {800, 480});
    }

    ScriptedPrompts prompts;
    FixtureSkin skin;
};

TEST_F(EditorRecoveryTest, EditsAreKeptUntilSavedAndASaveOrANormalCloseLeavesNothing)
{
    const RecoveryStore store;
    TCodeForm form;
    ASSERT_TRUE(form.openSkin(skin.skinFile()));
    form.autosave().setDelay(100);
    edit(form, "SCREENS_MAIN_BUTTONS_BUTTON2_X", "333");
    ASSERT_TRUE(form.hasUnsavedEdits());
    QElapsedTimer clock;
    clock.start();
    // The recovery file appears only once the autosave delay has run out, and qWait lets that
    // timer fire.
    while (!form.autosave().recoveryFile() && clock.elapsed() < 5000)
        QTest::qWait(20);
    ASSERT_NE(form.autosave().recoveryFile(), nullptr);
    RecoveryFile &file = *form.autosave().recoveryFile();
    file.waitForWrites();
    EXPECT_EQ(readFile(store.workingCopyFile(file.id())), form.TempXML().toBytes());
    EXPECT_TRUE(QFileInfo(store.workingCopyFile(file.id())).absolutePath().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    // Never beside the skin, never over it.
    EXPECT_EQ(QDir(skin.folder()).entryList(QDir::Files), QStringList{"skin.xml"});
    EXPECT_EQ(skin.skinText(), HomeAndRadioSkin());

    ASSERT_TRUE(form.Save1Click());
    EXPECT_FALSE(QFile::exists(store.workingCopyFile(file.id())));

    // 333 is what the save has just written, so a different value is needed to have unsaved edits
    // again.
    edit(form, "SCREENS_MAIN_BUTTONS_BUTTON2_X", "334");
    form.autosave().flush();
    const QString copy = store.workingCopyFile(form.autosave().recoveryFile()->id());
    form.autosave().recoveryFile()->waitForWrites();
    EXPECT_TRUE(QFile::exists(copy));
    // No to the question on closing means that the edits are dropped, so the window closes and
    // their copy goes with them.
    prompts.answers = {QMessageBox::No};
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(store.abandoned().isEmpty());
}

TEST_F(EditorRecoveryTest, RestoringShowsTheRecoveredCopyAsUnsavedAndLeavesTheFileAlone)
{
    const QByteArray original = skin.skinText();
    QByteArray recovered = original;
    // Matches BUTTON2 alone: MAINTITLE also has X 300, but with Y 20.
    recovered.replace("<X>300</X><Y>100</Y>", "<X>345</X><Y>100</Y>");
    TCodeForm form;
    ASSERT_TRUE(form.restoreWorkingCopy(skin.skinFile(), recovered)) << prompts.messages.join('\n').toStdString();
    EXPECT_EQ(form.TempXML().toBytes(), recovered);
    // The skin as it is on disk. OrgXML must match it while TempXML holds the recovered copy, and
    // that difference makes the window show as modified.
    SkinDocument onDisk;
    ASSERT_TRUE(onDisk.loadFromText(original, nullptr));
    EXPECT_TRUE(form.OrgXML().matches(onDisk));
    EXPECT_TRUE(form.isWindowModified());
    EXPECT_EQ(form.workArea()->findChild<QWidget *>("Button_2")->x(), 345);
    EXPECT_EQ(skin.skinText(), original);

    // The id "x" ties the entry to the file written below; no note or lock is needed for
    // describing the differences.
    const RecoveryEntry entry{"x", skin.skinFile(), QDateTime::currentDateTime()};
    QTemporaryDir dir;
    const RecoveryStore store(dir.path());
    QFile copy(store.workingCopyFile("x"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(recovered);
    copy.close();
    EXPECT_EQ(RecoveryDialog::describeDifferences(store, entry), "SCREENS_MAIN_BUTTONS_BUTTON2  X  300 -> 345");
}

TEST_F(EditorRecoveryTest, AWorkingCopyThatCannotBeReadIsReportedAndOpensNothing)
{
    TCodeForm form;
    // A is never closed, so the copy is not well-formed. The skin file itself is fine, yet it must
    // not be opened in place of the copy.
    EXPECT_FALSE(form.restoreWorkingCopy(skin.skinFile(), "<SKIN><A></SKIN>"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(skin.skinFile()));
    EXPECT_FALSE(form.session().skinOpen());
}

// Run as a child process by the test below: opens the skin, edits, lets the
// autosave write, tells the parent, and waits to be killed.
TEST(RecoveryAfterKill, ChildEditsAndWaits)
{
    // Set only by the parent test, so in an ordinary run this test skips itself.
    const QString skinFile = qEnvironmentVariable("FENNICK_RECOVERY_CHILD_SKIN");
    if (skinFile.isEmpty())
        GTEST_SKIP() << "run by RecoveryAfterKill.AKilledEditorsWorkIsOfferedAndRestoredExactly";
    // Has to come before the form is built, so that its recovery files go to the folder the parent
    // will look in.
    qputenv("XDG_DATA_HOME", qgetenv("FENNICK_RECOVERY_CHILD_DATA"));
    ScriptedPrompts prompts;
    TCodeForm form;
    ASSERT_TRUE(form.openSkin(skinFile));
    form.autosave().setDelay(50);
    edit(form, "SCREENS_MAIN_BUTTONS_BUTTON1_X", "123");
    edit(form, "SCREENS_MAIN_LABELS_MAINTITLE_NEWVALUE", "added");
    QElapsedTimer clock;
    clock.start();
    while (!form.autosave().recoveryFile() && clock.elapsed() < 5000)
        QTest::qWait(20);
    ASSERT_NE(form.autosave().recoveryFile(), nullptr);
    form.autosave().recoveryFile()->waitForWrites();
    // Written in full before the message is printed, so the parent can rely on it once it has seen
    // the message.
    QFile expected(qEnvironmentVariable("FENNICK_RECOVERY_CHILD_EXPECTED"));
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly));
    expected.write(form.TempXML().toBytes());
    expected.close();
    std::fputs("autosaved\n", stdout);
    // Standard output to a pipe is buffered, and a killed process never flushes it, so the parent
    // would wait in vain.
    std::fflush(stdout);
    // The parent kills the process during this wait; getting past it is a failure.
    QTest::qWait(60000);
    FAIL() << "was not killed";
}

TEST(RecoveryAfterKill, AKilledEditorsWorkIsOfferedAndRestoredExactly)
{
    // A skin written the way Windows tools write them.
    QByteArray windowsSkin = "\xEF\xBB\xBF" + HomeAndRadioSkin();
    // Each LF becomes CR LF and each pair of spaces a tab, so the comparisons below also cover
    // line ends and indentation.
    windowsSkin.replace("\n", "\r\n").replace("  ", "\t");
    FixtureSkin skin(windowsSkin);
    skin.addImage("Screens/main_off.png", {800, 480});
    QTemporaryDir data;
    const QString expectedFile = data.filePath("expected.xml");

    QProcess child;
    // Starts from this process's environment, as an environment given to QProcess replaces the
    // inherited one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FENNICK_RECOVERY_CHILD_SKIN", skin.skinFile());
    environment.insert("FENNICK_RECOVERY_CHILD_EXPECTED", expectedFile);
    environment.insert("FENNICK_RECOVERY_CHILD_DATA", data.filePath("data"));
    child.setProcessEnvironment(environment);
    // Runs this same test program again, limited to the one test that plays the editor.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=RecoveryAfterKill.ChildEditsAndWaits"});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    // The message can arrive in pieces and after other test output, so everything is collected.
    // The loop also ends when the child exits or stays silent for 20 seconds.
    while (!output.contains("autosaved") && child.waitForReadyRead(20000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("autosaved")) << output.constData() << child.readAllStandardError().constData();
    ::kill(pid_t(child.processId()), SIGKILL);
    // The child must really be gone before the store is asked, since a living run's entry is not
    // offered.
    ASSERT_TRUE(child.waitForFinished(10000));
    // Confirms that the signal ended it, so no destructor or normal close had a chance to tidy up.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    const QByteArray expected = readFile(expectedFile);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(skin.skinText(), windowsSkin);

    // A new editor, with the same data folder, starts.
    const QByteArray ownData = qgetenv("XDG_DATA_HOME");
    // The store takes its folder when it is built, so the variable is changed only around that
    // line. The form further down then uses the test run's own folder again.
    qputenv("XDG_DATA_HOME", data.filePath("data").toUtf8());
    const RecoveryStore store;
    qputenv("XDG_DATA_HOME", ownData);
    const QList<RecoveryEntry> left = store.abandoned();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].skinFile, QFileInfo(skin.skinFile()).absoluteFilePath());
    EXPECT_EQ(store.workingCopy(left[0]), expected);

    ScriptedPrompts prompts;
    TCodeForm form;
    ASSERT_TRUE(form.restoreWorkingCopy(left[0].skinFile, store.workingCopy(left[0])));
    EXPECT_EQ(form.TempXML().toBytes(), expected);
    EXPECT_TRUE(form.isWindowModified());
    // Restoring has not touched the skin file; only the save below brings the recovered bytes to
    // it.
    EXPECT_EQ(skin.skinText(), windowsSkin);
    ASSERT_TRUE(form.Save1Click());
    EXPECT_EQ(skin.skinText(), expected);
}
