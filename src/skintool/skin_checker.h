#pragma once

#include "document/screen_catalogue.h"
#include "document/skin_document.h"
#include "skintool/skin_problem.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

class HeadlessEditor;

// Finds what would trouble the editor or Torvane in a skin, without changing
// it: catalogue images that are missing or spelled differently on disk,
// section sizes out of step with their images, malformed values, and objects
// placed outside their screen. It works on the skin the editor has open,
// which it never saves: the empty elements lookups create go nowhere.
class SkinChecker
{
public:
    explicit SkinChecker(HeadlessEditor &editor);

    // Every problem, in the order of the passes below.
    QList<SkinProblem> problems();

    // Images that are missing, spelled differently on disk or that cannot
    // be decoded, and every message the image library gave about one.
    QList<SkinProblem> imageProblems() const;
    // Malformed values, values out of any screen's range and negative sizes.
    QList<SkinProblem> valueProblems() const;
    QList<SkinProblem> sizeProblems();
    // Shows every entry as the editor does and reports the objects that do
    // not lie inside the background image, and entries that stop loading
    // for a reason not reported among the values.
    QList<SkinProblem> positionProblems(const QList<SkinProblem> &valueProblems) const;

private:
    // The catalogue entries, screens then dialogs.
    QVector<CatalogueEntry> entries() const;
    QString imagePath(const CatalogueEntry &entry) const;
    // A problem of the skin file itself.
    SkinProblem skinProblem(SkinProblem::Severity severity, const QString &path, const QString &message) const;

    // What decoding an image file gave, remembered so each is decoded once.
    struct ImageFacts
    {
        QSize size;
        QString failure;
        QStringList messages;
        QByteArray format;
    };
    const ImageFacts &facts(const QString &file) const;
    mutable QHash<QString, ImageFacts> m_images;

    HeadlessEditor &m_editor;
    SkinDocument &m_document;
    QString m_file;
    QString m_folder;
    ScreenCatalogue m_catalogue;
};
