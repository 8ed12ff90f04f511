#pragma once

#include <QCommandLineOption>
#include <QFileDevice>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

class QCommandLineParser;

// Where a command writes: its results to `out`, failures and progress to
// `err`.
struct ToolOutput
{
    QTextStream &out;
    QTextStream &err;
    // True when `err` is a terminal, where a person watches progress; logs
    // and pipes get none.
    bool errIsTerminal = false;

    // Writes bytes (an image, a template) where `out` writes, after the text
    // written so far. False when `out` has no device or the write fails;
    // `reason`, when given, then gets the system's word.
    bool writeOut(const QByteArray &bytes, QString *reason = nullptr)
    {
        out.flush();
        QIODevice *device = out.device();
        if (device && device->write(bytes) == bytes.size())
            return true;
        if (reason)
            *reason = device ? device->errorString() : QStringLiteral("there is no standard output");
        return false;
    }

    // Flushes everything written to `out` and tells whether all of it got
    // there, so that output lost on a full disk or a closed stream is a
    // failure and not a silent success; `reason` gets the system's word.
    bool finishOut(QString *reason)
    {
        out.flush();
        auto *file = qobject_cast<QFileDevice *>(out.device());
        const bool flushed = !file || file->flush();
        if (out.status() == QTextStream::Ok && flushed && (!file || file->error() == QFileDevice::NoError))
            return true;
        *reason = file && !file->errorString().isEmpty() ? file->errorString() : QStringLiteral("the write failed");
        return false;
    }
};

// Exit codes shared by every command: a failure of the same kind gives the
// same code whatever the command.
enum ExitCode {
    ExitOk = 0,
    ExitFailed = 1, // check found problems, or the command could not do its work
    ExitUsage = 2,  // a usage mistake, or input that cannot be read
};

// One command of fennick-skin ("check", "set-all", ...). A command names its
// positional arguments and options; the tool parses the command line, prints
// the help and checks the argument count before run() is called.
class SkinToolCommand
{
public:
    virtual ~SkinToolCommand() = default;

    virtual QString name() const = 0;
    // One line for the tool's command list.
    virtual QString summary() const = 0;
    // Usage after the command name, such as "SKIN NAME VALUE [--section PATH]".
    virtual QString usage() const = 0;
    // Further paragraphs of the command's --help.
    virtual QString description() const = 0;
    // The names of the positional arguments, in order; all are required.
    virtual QStringList arguments() const = 0;
    // The positional arguments expected with the options given, where an
    // option stands in for one of them; arguments() by default.
    virtual QStringList argumentsFor(const QCommandLineParser &) const { return arguments(); }
    virtual QList<QCommandLineOption> options() const { return {}; }

    // Runs with a parser that holds exactly argumentsFor().size() positional
    // arguments. Returns an ExitCode.
    virtual int run(const QCommandLineParser &parser, ToolOutput &io) const = 0;
};
