/*
 * Finds a skin's XML, parses it into the document and remembers where it came from. open() stores
 * the file and folder last, after a parse that yielded a root element, and save() writes to that
 * stored file, so a successful open has to come first. Section lookups walk the parsed tree
 * without adding to it.
 */
#include "skin_input.h"

#include "document/element_path.h"
#include "document/skin_location.h"
#include "support/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

bool SkinInput::readStandardInput(QByteArray *bytes, QString *error)
{
    QFile input;
    // A QFile opened on an existing FILE* does not close it when destroyed, so stdin stays open.
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read %1: %2").arg(standardInputName(), input.errorString());
        return false;
    }
    return ReadBounded(input, standardInputName(), bytes, error);
}

bool SkinInput::open(const QString &argument, QString *error)
{
    QString file;
    QString folder;
    if (argument == standardInput()) {
        file = standardInputName();
        folder = QDir::currentPath();
        QByteArray bytes;
        if (!readStandardInput(&bytes, error) || !m_document.loadFromText(bytes, error, file))
            return false;
    } else {
        file = LocateSkinFile(argument, error);
        if (file.isEmpty() || !m_document.load(file, error))
            return false;
        folder = QFileInfo(file).absolutePath();
    }
    if (!m_document.root()) {
        *error = QStringLiteral("%1: the document has no root element").arg(file);
        return false;
    }
    m_file = file;
    m_folder = folder + QLatin1Char('/');
    return true;
}

bool SkinInput::openForChange(const QString &argument, QString *error)
{
    // Refused before anything is read, because save() would write to m_file, which here holds only
    // the display name.
    if (argument == standardInput()) {
        *error = QStringLiteral("a skin read from standard input cannot be saved: name its file or folder");
        return false;
    }
    return open(argument, error);
}

bool SkinInput::hasElement(const QString &path) const
{
    pugi::xml_node node = m_document.root();
    for (const QString &piece : SplitPath(QLatin1Char('_'), path)) {
        // An empty piece counts as absent. "SCREENS_MEDIA" needs SCREENS under the root and MEDIA
        // under that.
        node = piece.isEmpty() ? pugi::xml_node() : node.child(piece.toUtf8().constData());
        if (!node)
            return false;
    }
    return true;
}

bool SkinInput::sectionPath(const QString &argument, QString *path, QString *error) const
{
    const CatalogueEntry *entry = m_catalogue.entry(argument);
    // A catalogue key wins over a path spelled the same way.
    const QString candidate = entry ? entry->path : SplitPath(QLatin1Char('_'), argument).join(QLatin1Char('_'));
    // Catalogue paths are checked too, since a skin may lack a catalogued section.
    if (candidate.isEmpty() || !hasElement(candidate)) {
        *error = QStringLiteral("%1: the skin has no section \"%2\"").arg(m_file, candidate.isEmpty() ? argument : candidate);
        return false;
    }
    *path = candidate;
    return true;
}

bool SkinInput::save(QString *error) const
{
    return m_document.save(m_file, error);
}
