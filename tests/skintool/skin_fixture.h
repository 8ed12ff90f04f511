#pragma once

#include "document/skin_document.h"
#include "fixture_skin.h"
#include "qt_printers.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

// What one run of the tool printed and returned.
struct ToolRun
{
    int code = -1;
    QString out;
    QByteArray outBytes; // standard output as written, for images and templates
    QString err;
};

// Runs fennick-skin in-process with `arguments` after the program name;
// `errIsTerminal` makes it behave as if standard error were a terminal.
ToolRun RunTool(const QStringList &arguments, bool errIsTerminal = false);

// What one run of the real fennick-skin program printed and returned.
struct ProgramRun
{
    int code = -1;
    QByteArray out;
    QString err;
};

// Runs the fennick-skin program with `input` on its standard input, in
// `workingFolder` when one is given.
ProgramRun RunProgram(const QStringList &arguments, const QByteArray &input = {},
                      const QString &workingFolder = {});

// A small skin with nothing wrong in it, in a temporary folder: every
// catalogue image of both sets, each kImageSize, and every section of the
// catalogue stating that size. Tests add objects or break something, then
// write().
class SkinFixture
{
public:
    static constexpr QSize kImageSize{80, 48};

    SkinFixture();

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString skinFile() const { return folder() + QStringLiteral("skin.xml"); }
    SkinDocument &document() { return m_document; }
    // Sets the text of the element at `path`, creating it.
    void set(const QString &path, const QString &text);
    void write();
    QByteArray fileBytes() const;

    // Writes a PNG of `size` at a skin-relative path ("Screens/main_off.png").
    void writeImage(const QString &relative, const QSize &size = kImageSize) const;

private:
    QTemporaryDir m_dir;
    SkinDocument m_document;
};
