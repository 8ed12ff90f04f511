/*
 * Runs the git program to test for a work tree and to fetch a file's bytes at a revision. Each run
 * is a fresh process that the caller waits for, and no result is kept between calls. The read
 * checks in turn that git starts, that the folder is in a work tree and that the revision is
 * usable, so each failure gets its own message.
 */
#include "git_revision.h"

#include <QFileInfo>
#include <QProcess>

namespace {

// The exit code stays -1 when git did not start or did not exit normally. While `started` is
// false, `err` holds Qt's reason instead of git's error output.
struct GitRun
{
    bool started = false;
    int exitCode = -1;
    QByteArray out;
    QString err;
};

GitRun runGit(const QString &folder, const QStringList &arguments)
{
    QProcess git;
    git.setProgram(QStringLiteral("git"));
    git.setArguments(QStringList{QStringLiteral("-C"), folder} + arguments);
    git.start(QIODevice::ReadOnly);
    GitRun run;
    if (!git.waitForStarted()) {
        run.err = git.errorString();
        return run;
    }
    run.started = true;
    git.closeWriteChannel();
    // No time limit: the calling thread blocks until git ends.
    git.waitForFinished(-1);
    run.out = git.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(git.readAllStandardError()).trimmed();
    run.exitCode = git.exitStatus() == QProcess::NormalExit ? git.exitCode() : -1;
    return run;
}

// git's own reason, without its "fatal: " and on one line.
QString reasonOf(const GitRun &run)
{
    // Only the first line is kept: "fatal: bad revision" followed by hints becomes "bad revision".
    QString reason = run.err.section(QLatin1Char('\n'), 0, 0);
    if (reason.startsWith(QLatin1String("fatal: ")))
        reason = reason.mid(7);
    return reason.isEmpty() ? QStringLiteral("git failed with exit code %1").arg(run.exitCode) : reason;
}

} // namespace

bool GitRevision::holds(const QString &folder)
{
    const GitRun run = runGit(folder, {QStringLiteral("rev-parse"), QStringLiteral("--is-inside-work-tree")});
    // The output counts as well as the exit code, because inside the .git folder git prints
    // "false" and still exits with 0.
    return run.started && run.exitCode == 0 && run.out.trimmed() == "true";
}

QString GitRevision::sourceName(const QString &file, const QString &revision)
{
    return revision + QLatin1Char(':') + file;
}

bool GitRevision::read(const QString &file, const QString &revision, QByteArray *bytes, QString *error)
{
    const QFileInfo info(file);
    const QString folder = info.absolutePath();
    const QString name = sourceName(file, revision);
    const GitRun inside = runGit(folder, {QStringLiteral("rev-parse"), QStringLiteral("--is-inside-work-tree")});
    if (!inside.started) {
        *error = QStringLiteral("%1: git cannot be run: %2").arg(name, inside.err);
        return false;
    }
    if (inside.exitCode != 0 || inside.out.trimmed() != "true") {
        *error = QStringLiteral("%1: %2 is not in a git repository").arg(name, folder);
        return false;
    }
    // A revision that starts with "-" would be taken for an option.
    if (revision.isEmpty() || revision.startsWith(QLatin1Char('-'))) {
        *error = QStringLiteral("%1: \"%2\" is not a revision").arg(name, revision);
        return false;
    }
    // The "./" makes git look the name up from `folder`; without it the name would be taken from
    // the top of the repository.
    const GitRun show = runGit(folder, {QStringLiteral("show"), revision + QStringLiteral(":./") + info.fileName()});
    if (show.exitCode != 0) {
        *error = QStringLiteral("%1: %2").arg(name, reasonOf(show));
        return false;
    }
    *bytes = show.out;
    return true;
}
