#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

class SkinDocument;

// A template carries one section of a skin to another: line 1 is the
// section's element path, the following lines the section's XML. Lines end
// in CR LF; files with plain LF endings read the same.
class SkinTemplate
{
public:
    // The file text for the section at `path` of `document`.
    static QByteArray exportText(const SkinDocument &document, const QString &path);
    // Writes the export as WriteOutputFile does: a file atomically, a pipe
    // or a device by writing into it.
    static bool exportToFile(const SkinDocument &document, const QString &path, const QString &fileName,
                             QString *error);

    // Parses a template without touching any skin. On failure `error` names
    // the file and what is wrong with it.
    bool parse(const QByteArray &text, const QString &fileName, QString *error);
    bool load(const QString &fileName, QString *error);

    QString path() const { return m_path; }
    // Puts the parsed section in place of the element at path() (created
    // when the skin lacks it).
    void applyTo(SkinDocument &document) const;

private:
    QString m_path;
    pugi::xml_document m_section;
};
