#pragma once

#include <QList>
#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

// The folders the editor keeps between runs, in their stored order.
enum class StoredFolder { Torvane, Skin, Image, XmlTemplate };

// Folder values to write, in the order given.
using StoredValues = QList<std::pair<StoredFolder, QString>>;

// The editor's folders in the user's configuration (on Windows the registry key
// HKEY_CURRENT_USER\Software\Fennick\FilePaths) and the host's install record in
// the machine-wide configuration (HKEY_LOCAL_MACHINE\Software\Ostrand Labs\Torvane).
// Every access opens its own QSettings through a factory, so tests can point the
// store anywhere without touching the real configuration.
class PathStore
{
public:
    using SettingsFactory = std::function<std::unique_ptr<QSettings>()>;

    // The real user configuration and the real install record.
    PathStore();
    PathStore(SettingsFactory folders, SettingsFactory installRecord);

    static QString valueName(StoredFolder folder);

    // What a first run stores: the install location, its "Skins" folder for the
    // skin and image folders, and the template folder. Without an install
    // location the host folder is left out and the skin folders are "Skins"
    // alone.
    static StoredValues firstRunValues(const QString &installLocation, const QString &xmlTemplateFolder);

    // Whether the editor's folders have been stored before.
    bool exists() const;
    // The stored text of one folder; empty when missing or not a text or number.
    QString read(StoredFolder folder) const;
    // Writes all values at once; false when the configuration could not be written.
    bool write(const StoredValues &values) const;
    // Where the folders are kept, for messages.
    QString location() const;

    // The host's install folder as its installer recorded it; empty when missing.
    QString installLocation() const;

    // A stored value as text: strings as they are, 32-bit numbers in decimal,
    // anything else as nothing.
    static QString valueText(const QVariant &value);

private:
    SettingsFactory m_folders;
    SettingsFactory m_installRecord;
};
