#pragma once

#include <QByteArray>
#include <QString>

// A file as a git revision of the repository that holds it has it, read
// through the git program ("git show REV:./NAME" in the file's folder).
class GitRevision
{
public:
    // True when `folder` lies in a git work tree and git can be run.
    static bool holds(const QString &folder);

    // The bytes of `file` at `revision`. On failure `error` names the file
    // and the revision and gives git's reason: git missing, a folder outside
    // any repository, a revision that does not exist, a file the revision
    // does not have.
    static bool read(const QString &file, const QString &revision, QByteArray *bytes, QString *error);

    // How messages and documents name the file at the revision: "REV:FILE".
    static QString sourceName(const QString &file, const QString &revision);
};
