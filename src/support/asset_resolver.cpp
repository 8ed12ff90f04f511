#include "asset_resolver.h"

#include "file_io.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <atomic>
#include <mutex>

#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#else
#include <QDirIterator>
#endif

namespace {

QStringList pieces(const QString &relative)
{
    QString normalised = relative;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// A folder's entries by their case-folded names: for each, the first folder,
// the first regular file and the first entry of any other kind of that
// name, in the order of the folder's sorted list.
struct Listing
{
    struct Names
    {
        QString folder;
        QString file;
        QString other;
    };
    QHash<QString, Names> byFoldedName;
    // What the folder was when listed: a change to its entries changes its
    // modification time.
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
};

std::atomic<int> listingsMade = 0;

// Listings of the folders looked in, so that a folder of many files is read
// once rather than once per name that differs in case from the one on disk.
class ListingCache
{
public:
    // Runs `use` on the listing of `folder`, made now unless one that is
    // still true is kept.
    template<typename Use>
    auto with(const QString &folder, Use use)
    {
        const std::lock_guard lock(m_mutex);
        Listing stamp;
        const bool stamped = stampOf(folder, &stamp);
        auto found = m_listings.find(folder);
        if (!stamped || found == m_listings.end() || found->modifiedNs != stamp.modifiedNs
            || found->inode != stamp.inode || found->device != stamp.device) {
            Listing listing = list(folder);
            listing.modifiedNs = stamp.modifiedNs;
            listing.inode = stamp.inode;
            listing.device = stamp.device;
            if (!stamped || !settled(stamp.modifiedNs))
                return use(listing);
            if (m_listings.size() >= kMostFolders)
                m_listings.clear();
            found = m_listings.insert(folder, std::move(listing));
        }
        return use(*found);
    }

private:
    static constexpr qsizetype kMostFolders = 64;

    static bool stampOf(const QString &folder, Listing *stamp)
    {
#ifdef Q_OS_UNIX
        struct stat info {};
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
            return false;
        stamp->modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        stamp->inode = info.st_ino;
        stamp->device = info.st_dev;
        return true;
#else
        const QFileInfo info(folder);
        stamp->modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
        return info.exists();
#endif
    }

    // Whether a folder last changed at `modifiedNs` can be trusted to show
    // its next change in its time: file systems keep times to a clock tick,
    // so a change made within the same tick as the listing could keep the
    // time it had. A folder changed that recently is listed again each time.
    static bool settled(qint64 modifiedNs)
    {
        constexpr qint64 kTickMarginNs = 100 * 1000000;
        return QDateTime::currentMSecsSinceEpoch() * 1000000 - modifiedNs > kTickMarginNs;
    }

    // Each name's folder, file and other entry. Where two names differ only
    // in case, the first in sorted order is kept, so the choice does not
    // depend on the order the folder gives them in.
    static void add(Listing &listing, const QString &name, QString Listing::Names::*slot)
    {
        QString &kept = listing.byFoldedName[name.toCaseFolded()].*slot;
        if (kept.isEmpty() || name < kept)
            kept = name;
    }

    static Listing list(const QString &folder)
    {
        ++listingsMade;
        Listing listing;
#ifdef Q_OS_UNIX
        // Read straight from the folder: a listing that sorts, or that makes
        // a QFileInfo of every entry, costs seconds for 100,000 files.
        DIR *dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return listing;
        const QByteArray prefix = QFile::encodeName(folder) + '/';
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            unsigned char type = entry->d_type;
            if (type == DT_LNK || type == DT_UNKNOWN) {
                // What a link leads to decides, as for a name given in full.
                struct stat info {};
                type = ::stat((prefix + entry->d_name).constData(), &info) != 0 ? DT_UNKNOWN
                       : S_ISDIR(info.st_mode)                                  ? DT_DIR
                       : S_ISREG(info.st_mode)                                  ? DT_REG
                                                                                : DT_UNKNOWN;
            }
            add(listing, QFile::decodeName(entry->d_name),
                type == DT_DIR ? &Listing::Names::folder : type == DT_REG ? &Listing::Names::file : &Listing::Names::other);
        }
        ::closedir(dir);
#else
        QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            entries.next();
            const QFileInfo entry = entries.fileInfo();
            add(listing, entry.fileName(),
                entry.isDir() ? &Listing::Names::folder : entry.isFile() ? &Listing::Names::file : &Listing::Names::other);
        }
#endif
        return listing;
    }

    std::mutex m_mutex;
    QHash<QString, Listing> m_listings;
};

ListingCache &listingCache()
{
    static ListingCache cache;
    return cache;
}

} // namespace

ResolvedAsset AssetResolver::resolve(const QString &baseFolder, const QString &relative)
{
    const QStringList parts = pieces(relative);
    if (parts.isEmpty())
        return {};
    QString current = QDir::cleanPath(baseFolder.isEmpty() ? QStringLiteral(".") : QString(baseFolder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    bool exact = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const bool last = i == parts.size() - 1;
        const QString direct = current + QLatin1Char('/') + part;
        const QFileInfo directInfo(direct);
        if (directInfo.exists() && (last ? directInfo.isFile() : directInfo.isDir())) {
            current = direct;
            continue;
        }
        // Something of the very name that is not a file stands in the
        // image's place: that, not a missing image, is what to say.
        if (last) {
            if (const QString notAFile = NotAFileReason(direct); !notAFile.isEmpty())
                return {{}, exact, direct, notAFile};
        }
        const auto [match, other] = listingCache().with(current, [&](const Listing &listing) {
            const auto found = listing.byFoldedName.constFind(part.toCaseFolded());
            if (found == listing.byFoldedName.cend())
                return std::pair<QString, QString>();
            if (!last)
                return std::pair(found->folder, QString());
            return std::pair(found->file, found->other.isEmpty() ? found->folder : found->other);
        });
        if (match.isEmpty()) {
            if (!other.isEmpty()) {
                const QString otherPath = current + QLatin1Char('/') + other;
                const QString notAFile = NotAFileReason(otherPath);
                if (!notAFile.isEmpty())
                    return {{}, false, otherPath, notAFile};
            }
            return {};
        }
        current += QLatin1Char('/') + match;
        exact = false;
        // A kept listing names what was there; a link may lead elsewhere now.
        if (last && !QFileInfo(current).isFile())
            return {};
    }
    return {current, exact, {}, {}};
}

QString AssetResolver::join(const QString &baseFolder, const QString &relative)
{
    QString base = QString(baseFolder).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QStringList parts = pieces(relative);
    return parts.isEmpty() ? base : base + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

int AssetResolver::folderListingsMade()
{
    return listingsMade;
}
