// A save that fails never damages skin.xml: under a folder that takes no new
// files, a full disk, a file-size limit or a kill at a random moment, the
// editor's save, set-all and import-template leave the file's old bytes or
// the new ones, never anything else, and say why they failed.
//
// Each fault is made for real, in a process of its own: a full disk is a
// small tmpfs in a mount namespace of its own (unshare), a folder that takes
// no new files is one the unprivileged user cannot write (setpriv when the
// tests run as root), a size limit is RLIMIT_FSIZE. Faults that need what
// this machine does not allow are skipped with the reason.

#include "skin_fixture.h"

#include "document/element_edits.h"
#include "document/element_path.h"
#include "document/skin_template.h"
#include "editor/code_form.h"
#include "editor/edit_history.h"
#include "qt_printers.h"
#include "scripted_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kEditedPath = QStringLiteral("SCREENS_MAIN_BUTTONS_BUTTON1_TEXT");
constexpr int kButtons = 1500;

// Values that make every operation's file larger than the old one by tens
// of kilobytes, so that a file written over in place could not be finished
// on a disk that was full before.
QString variantValue(int variant)
{
    return QString(60000, variant == 0 ? QLatin1Char('A') : QLatin1Char('B'));
}
QString variantFont(int variant)
{
    return variant == 0 ? QStringLiteral("A Font Name Long Enough To Grow The File") : QStringLiteral("B Font Name Long Enough To Grow The File");
}

enum class Operation { EditorSave, SetAll, ImportTemplate };

const char *nameOf(Operation operation)
{
    switch (operation) {
    case Operation::EditorSave:
        return "editor save";
    case Operation::SetAll:
        return "set-all";
    case Operation::ImportTemplate:
        return "import-template";
    }
    return "";
}

// The program and arguments that make the change numbered `variant` (0 or 1)
// to the skin in `folder`, whose templates lie beside it.
QStringList commandFor(Operation operation, const QString &folder, int variant, bool loop = false)
{
    switch (operation) {
    case Operation::EditorSave:
        return {QStringLiteral("env"), QStringLiteral("FENNICK_SAVE_CHILD_SKIN=%1skin.xml").arg(folder),
                QStringLiteral("FENNICK_SAVE_CHILD_VARIANT=%1").arg(variant),
                QStringLiteral("FENNICK_SAVE_CHILD_LOOP=%1").arg(loop ? 1 : 0), QCoreApplication::applicationFilePath(),
                QStringLiteral("--gtest_filter=SaveFaults.EditorChild")};
    case Operation::SetAll:
        return {FENNICK_SKIN_EXECUTABLE, QStringLiteral("set-all"), folder + QStringLiteral("skin.xml"),
                QStringLiteral("FONTNAME"), variantFont(variant)};
    case Operation::ImportTemplate:
        return {FENNICK_SKIN_EXECUTABLE, QStringLiteral("import-template"), folder + QStringLiteral("skin.xml"),
                folder + QStringLiteral("variant%1.xlt").arg(variant)};
    }
    return {};
}

QString shellQuoted(const QStringList &words)
{
    QStringList quoted;
    for (const QString &word : words)
        quoted.append(QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\''));
    return quoted.join(QLatin1Char(' '));
}

// A skin of some eighty kilobytes with its images and two templates beside it.
// Its many buttons are on a dialog, so that the editor, which shows the home
// screen, opens it quickly.
void writeSkin(const QString &folder)
{
    SkinFixture fixture;
    for (int i = 1; i <= kButtons; ++i)
        fixture.set(QStringLiteral("DIALOGS_EXIT_BUTTONS_BUTTON%1_FONTNAME").arg(i), QStringLiteral("Tahoma"));
    fixture.set(kEditedPath, QStringLiteral("OK"));
    fixture.write();
    QDirIterator files(fixture.folder(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = folder + QDir(fixture.folder()).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    for (int variant : {0, 1}) {
        SkinDocument section;
        section.loadFromText(fixture.fileBytes(), nullptr);
        SetAllElementsText(section, FindElement(section, QStringLiteral("DIALOGS_EXIT")), variantFont(variant),
                           "FONTNAME");
        QFile xlt(folder + QStringLiteral("variant%1.xlt").arg(variant));
        xlt.open(QIODevice::WriteOnly);
        xlt.write(SkinTemplate::exportText(section, QStringLiteral("DIALOGS_EXIT")));
    }
}

// Whether a process of the group still runs; one that has ended but is not
// yet reaped (where nothing reaps orphans, it stays so) runs no more.
bool groupIsRunning(pid_t group)
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        entry.toInt(&isPid);
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid pgrp ...": the name may hold spaces.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toInt() == group && fields[0] != "Z")
            return true;
    }
    return false;
}

bool isRoot()
{
    return geteuid() == 0;
}

// Runs `command` through `sh -c script` with the command's words as "$@".
struct Outcome
{
    int code = -1;
    QString out;
    QString err;
};
Outcome runScript(const QString &script, const QStringList &command, const QProcessEnvironment &environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(QStringLiteral("sh"), QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")} + command);
    Outcome outcome;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

// Whether a namespace with a tmpfs of its own can be made here, as the user
// the tests run as (`asRoot` false) or as the real root.
QString namespaceRefusal(bool asRoot)
{
    if (asRoot && !isRoot())
        return QStringLiteral("the tests do not run as root, which a full disk under an unwritable folder needs");
    const QString unshare = asRoot ? QStringLiteral("unshare -m") : QStringLiteral("unshare -Urm");
    QTemporaryDir dir;
    const Outcome probe =
        runScript(unshare + QStringLiteral(" sh -c 'mount -t tmpfs -o size=64k tmpfs \"$1\"' sh \"$1\""), {dir.path()});
    if (probe.code != 0)
        return QStringLiteral("\"%1\" with a tmpfs is not permitted here: %2").arg(unshare, probe.err.trimmed());
    return {};
}

// The user that cannot write a folder of mode 0555: the tests' own, or
// nobody when they run as root.
QString userRefusal()
{
    if (!isRoot())
        return {};
    if (runScript(QStringLiteral("setpriv --reuid=65534 --regid=65534 --clear-groups true"), {}).code != 0)
        return QStringLiteral("setpriv cannot switch to the unprivileged user 65534 here");
    return {};
}
const QString kAsUser = QStringLiteral("as_user() { if [ \"$(id -u)\" = 0 ]; then setpriv --reuid=65534 --regid=65534 "
                                       "--clear-groups \"$@\"; else \"$@\"; fi; }; ");

enum class Fault {
    FolderTakesNoNewFiles,
    FullDisk,
    FullDiskUnderAFolderThatTakesNoNewFiles,
    FileSizeLimit,
    Kill,
    KillUnderAFolderThatTakesNoNewFiles,
};

struct FaultCase
{
    Fault fault;
    const char *name;
    QString reason; // what the message of a refused save contains
};

const FaultCase kFaults[] = {
    {Fault::FolderTakesNoNewFiles, "FolderTakesNoNewFiles", "takes no new files"},
    {Fault::FullDisk, "FullDisk", "No space left on device"},
    {Fault::FullDiskUnderAFolderThatTakesNoNewFiles, "FullDiskUnderAFolderThatTakesNoNewFiles", "takes no new files"},
    {Fault::FileSizeLimit, "FileSizeLimit", "File too large"},
    {Fault::Kill, "Kill", {}},
    {Fault::KillUnderAFolderThatTakesNoNewFiles, "KillUnderAFolderThatTakesNoNewFiles", {}},
};

void PrintTo(const FaultCase &fault, std::ostream *os)
{
    *os << fault.name;
}

bool folderTakesNoNewFiles(Fault fault)
{
    return fault == Fault::FolderTakesNoNewFiles || fault == Fault::FullDiskUnderAFolderThatTakesNoNewFiles
           || fault == Fault::KillUnderAFolderThatTakesNoNewFiles;
}

class SaveFaults : public ::testing::TestWithParam<FaultCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
        m_source = m_dir.filePath(QStringLiteral("source")) + QLatin1Char('/');
        QDir().mkpath(m_source);
        writeSkin(m_source);
        m_original = FileBytes(m_source + QStringLiteral("skin.xml"));
        ASSERT_GT(m_original.size(), 60000);
    }

    // The bytes each operation writes when nothing goes wrong: what a save
    // may leave besides the old bytes.
    QList<QByteArray> newBytes(Operation operation)
    {
        QList<QByteArray> written;
        for (int variant : {0, 1}) {
            const QString folder = freshCopy(QStringLiteral("clean%1-%2").arg(int(operation)).arg(variant));
            const Outcome outcome = runScript(QStringLiteral("\"$@\""), commandFor(operation, folder, variant));
            EXPECT_EQ(outcome.code, 0) << nameOf(operation) << outcome.err;
            EXPECT_FALSE(outcome.out.contains("saved: no")) << nameOf(operation) << outcome.out;
            written.append(FileBytes(folder + QStringLiteral("skin.xml")));
            EXPECT_NE(written.last(), m_original) << nameOf(operation);
        }
        return written;
    }

    // A copy of the skin in a folder of its own that the unprivileged user
    // can reach; it takes no new files when `closed`.
    QString freshCopy(const QString &name, bool closed = false)
    {
        const QString folder = m_dir.filePath(name) + QLatin1Char('/');
        QDir().mkpath(folder);
        QDirIterator files(m_source, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = folder + QDir(m_source).relativeFilePath(file);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
            chmod(QFile::encodeName(target).constData(), 0666);
        }
        QDirIterator folders(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (folders.hasNext())
            chmod(QFile::encodeName(folders.next()).constData(), 0755);
        chmod(QFile::encodeName(folder).constData(), closed ? 0555 : 0777);
        return folder;
    }

    // Runs the operation once under a fault that makes it fail, and checks
    // that it said why and left the old bytes.
    void expectRefused(Operation operation, const FaultCase &fault)
    {
        const QString folder = freshCopy(QStringLiteral("run%1").arg(int(operation)), folderTakesNoNewFiles(fault.fault));
        const QString after = m_dir.filePath(QStringLiteral("after%1.xml").arg(int(operation)));
        QString script;
        switch (fault.fault) {
        case Fault::FolderTakesNoNewFiles:
            script = kAsUser + QStringLiteral("as_user \"$@\"; code=$?; cat \"$SKIN_FOLDER/skin.xml\" >\"$AFTER\"; exit $code");
            break;
        case Fault::FileSizeLimit:
            // Half the old file: the new one cannot be written whole.
            script = QStringLiteral("trap '' XFSZ; prlimit --fsize=%1 \"$@\"; code=$?; "
                                    "cat \"$SKIN_FOLDER/skin.xml\" >\"$AFTER\"; exit $code")
                         .arg(m_original.size() / 2);
            break;
        case Fault::FullDisk:
        case Fault::FullDiskUnderAFolderThatTakesNoNewFiles: {
            // The skin's folder becomes a tmpfs holding a copy of it, filled
            // to the last byte; what the save left is copied out before the
            // namespace goes.
            const bool closed = fault.fault == Fault::FullDiskUnderAFolderThatTakesNoNewFiles;
            script = QStringLiteral("%1 sh -c '%2"
                                    "mount -t tmpfs -o size=1m tmpfs \"$SKIN_FOLDER\" || exit 90; "
                                    "cp -R \"$SOURCE\"/. \"$SKIN_FOLDER\"/ || exit 91; chmod 0666 \"$SKIN_FOLDER/skin.xml\"; "
                                    "cat /dev/zero >\"$SKIN_FOLDER/.fill\" 2>/dev/null; "
                                    "%3 \"$@\"; code=$?; cat \"$SKIN_FOLDER/skin.xml\" >\"$AFTER\"; exit $code' sh \"$@\"")
                         .arg(closed ? QStringLiteral("unshare -m") : QStringLiteral("unshare -Urm"),
                              closed ? kAsUser : QString(),
                              closed ? QStringLiteral("chmod 0555 \"$SKIN_FOLDER\"; as_user") : QString());
            break;
        }
        case Fault::Kill:
        case Fault::KillUnderAFolderThatTakesNoNewFiles:
            FAIL() << "a kill is not a refusal";
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SKIN_FOLDER"), folder);
        environment.insert(QStringLiteral("SOURCE"), m_source);
        environment.insert(QStringLiteral("AFTER"), after);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        const Outcome outcome = runScript(script, commandFor(operation, folder, 0), environment);
        const QString said = outcome.out + outcome.err;
        const QString what = QStringLiteral("%1 under %2:\n%3").arg(nameOf(operation), fault.name, said.left(3000));
        EXPECT_LT(outcome.code, 90) << what;
        if (operation == Operation::EditorSave) {
            EXPECT_EQ(outcome.code, 0) << what;
            EXPECT_TRUE(said.contains("saved: no\n")) << what;
            // The editor keeps the work and says it is unsaved.
            EXPECT_TRUE(said.contains("unsaved mark: yes\n")) << what;
            EXPECT_TRUE(said.contains("working copy kept: yes\n")) << what;
        } else {
            EXPECT_EQ(outcome.code, 1) << what;
        }
        EXPECT_TRUE(said.contains(fault.reason)) << what;
        if (folderTakesNoNewFiles(fault.fault)) {
            EXPECT_TRUE(said.contains("Save As")) << what;
        }
        EXPECT_EQ(FileBytes(after), m_original) << what;
    }

    // Kills the operation, running over and over, at random moments, and
    // checks after each kill that the file holds the old or a new version.
    void expectWholeAfterKills(Operation operation, const FaultCase &fault, int kills)
    {
        const bool closed = fault.fault == Fault::KillUnderAFolderThatTakesNoNewFiles;
        QList<QByteArray> allowed = newBytes(operation);
        allowed.prepend(m_original);
        const QString folder = freshCopy(QStringLiteral("kill%1").arg(int(operation)), closed);
        const QString skinFile = folder + QStringLiteral("skin.xml");
        QString loop;
        if (operation == Operation::EditorSave)
            loop = QStringLiteral("exec ") + shellQuoted(commandFor(operation, folder, 0, true));
        else
            loop = QStringLiteral("while :; do %1; %2; done")
                       .arg(shellQuoted(commandFor(operation, folder, 0)), shellQuoted(commandFor(operation, folder, 1)));
        const QString script = kAsUser + (closed ? QStringLiteral("as_user sh -c \"$1\"") : QStringLiteral("sh -c \"$1\""));
        QRandomGenerator random(20240 + int(operation));
        for (int kill = 0; kill < kills; ++kill) {
            // Each run starts from the old file, so the versions it may
            // leave are the same every time.
            if (kill > 0) {
                chmod(QFile::encodeName(folder).constData(), 0777);
                QFile::remove(skinFile);
                QFile::copy(m_source + QStringLiteral("skin.xml"), skinFile);
                chmod(QFile::encodeName(skinFile).constData(), 0666);
                chmod(QFile::encodeName(folder).constData(), closed ? 0555 : 0777);
            }
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
            process.setProcessEnvironment(environment);
            // A group of its own, so that the kill reaches the save that
            // runs under the shell too.
            process.setChildProcessModifier([] { setsid(); });
            process.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), loop});
            ASSERT_TRUE(process.waitForStarted());
            const auto group = pid_t(process.processId());
            if (operation == Operation::EditorSave) {
                // The editor takes a while to start: kill it once it saves.
                QByteArray out;
                while (!out.contains("saving") && process.waitForReadyRead(20000))
                    out += process.readAllStandardOutput();
                ASSERT_TRUE(out.contains("saving")) << out.constData() << process.readAllStandardError().constData();
            }
            QThread::msleep(random.bounded(20, 300));
            ::kill(-group, SIGKILL);
            process.waitForFinished(10000);
            // The save under the shell may take a moment to be gone.
            QElapsedTimer clock;
            clock.start();
            while (groupIsRunning(group) && clock.elapsed() < 5000)
                QThread::msleep(5);
            const QByteArray bytes = FileBytes(skinFile);
            const qsizetype found = allowed.indexOf(bytes);
            EXPECT_GE(found, 0) << nameOf(operation) << " under " << fault.name << ", kill " << kill << ": "
                                << bytes.size() << " bytes, the old file has " << m_original.size();
            if (found < 0) {
                for (const QByteArray &version : allowed) {
                    qsizetype same = 0;
                    while (same < bytes.size() && same < version.size() && bytes[same] == version[same])
                        ++same;
                    ADD_FAILURE() << "the same as a " << version.size() << "-byte version up to byte " << same << ": "
                                  << bytes.mid(std::max<qsizetype>(0, same - 40), 120).toStdString() << "\nversus "
                                  << version.mid(std::max<qsizetype>(0, same - 40), 120).toStdString();
                }
                return;
            }
        }
    }

    // A runtime folder that the unprivileged user owns, as Qt wants.
    QString runtimeFolder()
    {
        const QString folder = m_dir.filePath(QStringLiteral("runtime"));
        if (QDir().mkpath(folder)) {
            chmod(QFile::encodeName(folder).constData(), 0700);
            if (isRoot() && chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0)
                chmod(QFile::encodeName(folder).constData(), 0777);
        }
        return folder;
    }

    QTemporaryDir m_dir;
    QString m_source;
    QByteArray m_original;
};

QString refusalOf(Fault fault)
{
    switch (fault) {
    case Fault::FolderTakesNoNewFiles:
    case Fault::KillUnderAFolderThatTakesNoNewFiles:
        return userRefusal();
    case Fault::FullDisk:
        return namespaceRefusal(false);
    case Fault::FullDiskUnderAFolderThatTakesNoNewFiles:
        return !namespaceRefusal(true).isEmpty() ? namespaceRefusal(true) : userRefusal();
    case Fault::FileSizeLimit:
        return runScript(QStringLiteral("prlimit --fsize=100000 true"), {}).code == 0
                   ? QString()
                   : QStringLiteral("prlimit cannot set a file-size limit here");
    case Fault::Kill:
        return {};
    }
    return {};
}

} // namespace

TEST_P(SaveFaults, TheFileKeepsItsOldOrNewBytesAndTheMessageSaysWhy)
{
    const FaultCase &fault = GetParam();
    if (const QString refusal = refusalOf(fault.fault); !refusal.isEmpty())
        GTEST_SKIP() << refusal.toStdString();
    for (Operation operation : {Operation::EditorSave, Operation::SetAll, Operation::ImportTemplate}) {
        if (fault.fault == Fault::Kill || fault.fault == Fault::KillUnderAFolderThatTakesNoNewFiles)
            expectWholeAfterKills(operation, fault, 4);
        else
            expectRefused(operation, fault);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// Run as a child process by the tests above: opens the skin in the editor,
// makes one edit and saves, then says what became of it; with
// FENNICK_SAVE_CHILD_LOOP=1 it edits and saves over and over until killed.
TEST(SaveFaults, EditorChild)
{
    const QString skinFile = qEnvironmentVariable("FENNICK_SAVE_CHILD_SKIN");
    if (skinFile.isEmpty())
        GTEST_SKIP() << "run by the SaveFaults tests";
    const bool loop = qEnvironmentVariableIntValue("FENNICK_SAVE_CHILD_LOOP") == 1;
    const int first = qEnvironmentVariableIntValue("FENNICK_SAVE_CHILD_VARIANT");
    ScriptedPrompts prompts;
    TCodeForm form;
    ASSERT_TRUE(form.openSkin(skinFile)) << prompts.messages.join('\n');
    for (int round = 0;; ++round) {
        const QString value = variantValue((first + round) % 2);
        SetElementText(form.TempXML(), FindElement(form.TempXML(), kEditedPath), value);
        form.history().closeStep();
        if (loop) {
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
            form.Save1Click();
            continue;
        }
        const bool saved = form.Save1Click();
        std::printf("saved: %s\nmessage: %s\nunsaved mark: %s\nworking copy kept: %s\n", saved ? "yes" : "no",
                    qPrintable(prompts.messages.join(' ')), form.isWindowModified() ? "yes" : "no",
                    ElementText(FindElement(form.TempXML(), kEditedPath)) == value ? "yes" : "no");
        std::fflush(stdout);
        return;
    }
}
