#pragma once

#include "document/screen_catalogue.h"
#include "document/skin_document.h"

#include <QString>

// The skin a command works on, named on the command line by its skin.xml, by
// the folder that holds it, or by "-" for a skin.xml on standard input whose
// images lie in the current folder.
class SkinInput
{
public:
    SkinInput()
        : m_document(m_own)
    {
    }
    // Parses into `document`, which outlives this, rather than a document of
    // its own: a command that shows the skin reads it straight into the
    // editor's working copy, so a large skin is held once.
    explicit SkinInput(SkinDocument &document)
        : m_document(document)
    {
    }
    SkinInput(const SkinInput &) = delete;
    SkinInput &operator=(const SkinInput &) = delete;

    // The argument that names standard input, and the file name messages
    // give it.
    static QString standardInput() { return QStringLiteral("-"); }
    static QString standardInputName() { return QStringLiteral("<stdin>"); }
    // Everything on standard input; more than kMaxInputBytes is refused
    // without reading the rest, with `error` naming the limit.
    static bool readStandardInput(QByteArray *bytes, QString *error);

    // Finds and parses the skin. On failure `error` names the file and the
    // problem.
    bool open(const QString &argument, QString *error);
    // open() for a command that saves the skin, which refuses standard input.
    bool openForChange(const QString &argument, QString *error);

    QString file() const { return m_file; }
    // The skin's folder, ending in "/".
    QString folder() const { return m_folder; }
    SkinDocument &document() { return m_document; }
    const SkinDocument &document() const { return m_document; }

    // The element path of a section named by a catalogue key ("Screen_3") or
    // by its path ("SCREENS_MEDIA"). Sections the skin lacks are refused
    // rather than created, so a mistyped name never adds elements.
    bool sectionPath(const QString &argument, QString *path, QString *error) const;
    // True when every element of `path` exists; nothing is created.
    bool hasElement(const QString &path) const;

    // Writes the document back atomically.
    bool save(QString *error) const;

private:
    QString m_file;
    QString m_folder;
    SkinDocument m_own;
    SkinDocument &m_document;
    ScreenCatalogue m_catalogue;
};
