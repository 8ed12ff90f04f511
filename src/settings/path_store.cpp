/*
 * Keeps the workspace folders as named text values in one settings key and reads the host's
 * install location from another. Each operation asks a factory for a new QSettings, uses it and
 * lets it go, so no open settings object is held between calls. The install record is read and
 * never written here.
 */
#include "settings/path_store.h"

#include <QDir>

namespace {

std::unique_ptr<QSettings> openScope(QSettings::Scope scope, const QString &organization,
                                     const QString &application)
{
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, scope, organization, application);
    // Only this very key counts: organisation-wide or machine-wide values must
    // never show through as the user's own.
    settings->setFallbacksEnabled(false);
    return settings;
}

// The separator a folder is written with: the one it ends with or uses,
// otherwise the platform's own.
QChar separatorOf(const QString &folder)
{
    // The ending wins over separators further in: "C:\Apps/" gives a slash.
    if (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        return folder.back();
    if (folder.contains(u'\\'))
        return u'\\';
    if (folder.contains(u'/'))
        return u'/';
    return QDir::separator();
}

} // namespace

PathStore::PathStore()
    : PathStore([] { return openScope(QSettings::UserScope, QStringLiteral("Fennick"), QStringLiteral("FilePaths")); },
                [] { return openScope(QSettings::SystemScope, QStringLiteral("Ostrand Labs"), QStringLiteral("Torvane")); })
{
}

// Taking factories lets a caller put other settings behind the same logic.
PathStore::PathStore(SettingsFactory folders, SettingsFactory installRecord)
    : m_folders(std::move(folders)), m_installRecord(std::move(installRecord))
{
}

// These names are the stored format: after a rename, values saved under the old name are no longer
// found.
QString PathStore::valueName(StoredFolder folder)
{
    switch (folder) {
    case StoredFolder::Torvane:
        return QStringLiteral("TorvanePath");
    case StoredFolder::Skin:
        return QStringLiteral("TorvaneSkinPath");
    case StoredFolder::Image:
        return QStringLiteral("FennickImagePath");
    case StoredFolder::XmlTemplate:
        return QStringLiteral("FennickXMLTemplatePath");
    }
    return {};
}

StoredValues PathStore::firstRunValues(const QString &installLocation, const QString &xmlTemplateFolder)
{
    // A location recorded without its final separator still names a folder:
    // "Skins" goes below it, never glued onto its last name.
    const QChar separator = separatorOf(installLocation);
    // "C:\Host" becomes "C:\Host\Skins\". An empty location leaves the relative "Skins" plus the
    // platform's separator.
    QString skins = installLocation;
    if (!skins.isEmpty() && !skins.endsWith(separator))
        skins += separator;
    skins += QStringLiteral("Skins") + separator;

    StoredValues values;
    // Without an install location no host value is stored, and reading it later gives an empty
    // text.
    if (!installLocation.isEmpty())
        values.append({StoredFolder::Torvane, installLocation});
    values.append({StoredFolder::Skin, skins});
    values.append({StoredFolder::Image, skins});
    values.append({StoredFolder::XmlTemplate, xmlTemplateFolder});
    return values;
}

bool PathStore::exists() const
{
    // One value of any name is enough to count as existing.
    return !m_folders()->allKeys().isEmpty();
}

QString PathStore::read(StoredFolder folder) const
{
    // A missing value and an empty one both come back as empty text.
    return valueText(m_folders()->value(valueName(folder)));
}

bool PathStore::write(const StoredValues &values) const
{
    const auto settings = m_folders();
    // Checked before the first setValue, so a read-only store is left untouched. Folders absent
    // from `values` keep what they had.
    if (!settings->isWritable())
        return false;
    for (const auto &[folder, text] : values)
        settings->setValue(valueName(folder), text);
    // setValue may only cache; syncing forces the write so that status() can report its failure.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString PathStore::location() const
{
    return QDir::toNativeSeparators(m_folders()->fileName());
}

QString PathStore::installLocation() const
{
    return valueText(m_installRecord()->value(QStringLiteral("InstallLocation")));
}

QString PathStore::valueText(const QVariant &value)
{
    // Strings pass through and 32-bit integers become digits, 42 giving "42"; other types, such as
    // lists or byte arrays, count as no value.
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
        return value.toString();
    default:
        return {};
    }
}
