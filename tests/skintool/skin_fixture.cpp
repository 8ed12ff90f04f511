/*
 * Gives the tests a way to run the tool and a skin to run it on. RunTool calls the tool's class
 * inside the test process and captures its streams in memory, while RunProgram starts the built
 * executable. SkinFixture builds its document in memory alongside real image files. Later changes
 * through set() reach the disk only with write().
 */
#include "skin_fixture.h"

#include "document/element_path.h"
#include "document/screen_catalogue.h"
#include "skintool/skin_tool.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTextStream>

ToolRun RunTool(const QStringList &arguments, bool errIsTerminal)
{
    ToolRun run;
    // The buffer writes straight into run.outBytes, so binary output is kept as it is and the text
    // form is derived from it afterwards.
    QBuffer outBuffer(&run.outBytes);
    outBuffer.open(QIODevice::WriteOnly);
    QTextStream out(&outBuffer);
    QTextStream err(&run.err);
    ToolOutput io{out, err, errIsTerminal};
    run.code = SkinTool().run(QStringList{SkinTool::programName()} + arguments, io);
    // The stream holds text back. Flushing has to come before outBytes is decoded, or the end of
    // the output is lost.
    out.flush();
    err.flush();
    run.out = QString::fromUtf8(run.outBytes);
    return run;
}

ProgramRun RunProgram(const QStringList &arguments, const QByteArray &input, const QString &workingFolder)
{
    QProcess tool;
    tool.setWorkingDirectory(workingFolder);
    tool.start(FENNICK_SKIN_EXECUTABLE, arguments);
    tool.write(input);
    // Ends standard input once the queued bytes are sent. A command reading to the end of its
    // input would otherwise wait until the timeout.
    tool.closeWriteChannel();
    ProgramRun run;
    // After a timeout or a crash the code stays -1, which tells such a run from a normal exit.
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.code = tool.exitCode();
    run.out = tool.readAllStandardOutput();
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

SkinFixture::SkinFixture()
{
    m_document.loadFromText("<SKIN/>", nullptr);
    ScreenCatalogue catalogue;
    for (ImageSet set : {ImageSet::Off, ImageSet::Down}) {
        // The set decides the file names of the entries, so it is chosen before they are asked
        // for.
        catalogue.setImageSet(set);
        for (const CatalogueEntry &entry : catalogue.screens() + catalogue.dialogs())
            writeImage(ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile);
        writeImage(ScreenCatalogue::screenFolder() + catalogue.menuImageFiles().first(), {60, 10});
    }
    for (const CatalogueEntry &entry : catalogue.screens() + catalogue.dialogs()) {
        set(entry.path + QStringLiteral("_WIDTH"), QString::number(kImageSize.width()));
        set(entry.path + QStringLiteral("_HEIGHT"), QString::number(kImageSize.height()));
    }
    write();
}

void SkinFixture::set(const QString &path, const QString &text)
{
    // The last underscore separates parent and child: "SCREENS_MAIN_BUTTONS_BUTTON1_X" sets X
    // below SCREENS_MAIN_BUTTONS_BUTTON1. A child name containing an underscore cannot be set this
    // way.
    const int last = path.lastIndexOf(QLatin1Char('_'));
    WriteChildText(m_document, FindElement(m_document, path.left(last)), path.mid(last + 1), text);
}

void SkinFixture::write()
{
    QString error;
    // Ends the whole test program, since results from a skin that was not saved would mean
    // nothing.
    if (!m_document.save(skinFile(), &error))
        qFatal("%s", qPrintable(error));
}

QByteArray SkinFixture::fileBytes() const
{
    return FileBytes(skinFile());
}

void SkinFixture::writeImage(const QString &relative, const QSize &size) const
{
    // Backslashes in a relative path become slashes, as they would be part of the file name on
    // Unix.
    const QString file = folder() + QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::darkGray);
    image.save(file);
}

