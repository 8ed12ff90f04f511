/*
 * Finds the file a relative path means, piece by piece below a base folder, and falls back to a
 * case-insensitive match where the exact name is absent. resolve() consults the disk and reports
 * whether the pieces matched as written; join() only builds the path as text. Both split through
 * pieces(), so either kind of slash works and empty pieces vanish.
 */
#include "asset_resolver.h"

#include <QDir>
#include <QFileInfo>

namespace {

QStringList pieces(const QString &relative)
{
    QString normalised = relative;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

ResolvedAsset AssetResolver::resolve(const QString &baseFolder, const QString &relative)
{
    const QStringList parts = pieces(relative);
    if (parts.isEmpty())
        return {};
    QString current = QDir::cleanPath(baseFolder.isEmpty() ? QStringLiteral(".") : QString(baseFolder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    bool exact = true;
    // With media/play.png on a case-sensitive disk, Media/Play.png misses at Media, finds media in
    // the listing, then play.png, and returns that path with exact false.
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const bool last = i == parts.size() - 1;
        const QString direct = current + QLatin1Char('/') + part;
        const QFileInfo directInfo(direct);
        // Each piece but the last must be a folder and the last a file; a name of the wrong kind
        // counts as missing.
        if (directInfo.exists() && (last ? directInfo.isFile() : directInfo.isDir())) {
            current = direct;
            continue;
        }
        const QDir::Filters filter = (last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot) | QDir::Hidden;
        QString match;
        // Listing by name settles which entry wins when several differ only in case: the first.
        for (const QString &entry : QDir(current).entryList(filter, QDir::Name)) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        if (match.isEmpty())
            return {};
        current += QLatin1Char('/') + match;
        exact = false;
    }
    return {current, exact};
}

QString AssetResolver::join(const QString &baseFolder, const QString &relative)
{
    QString base = QString(baseFolder).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QStringList parts = pieces(relative);
    return parts.isEmpty() ? base : base + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}
