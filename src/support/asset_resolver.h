#pragma once

#include <QString>

// Finds a skin-relative file written the Windows way ("Screens\main_off.png",
// "\screens\menu_off.png", "Logo.Png") on a case-sensitive file system. Every
// image the editor or the command-line tool opens goes through here.
struct ResolvedAsset
{
    QString path;        // the file on disk; empty when there is none
    bool exact = false;  // the spelling on disk matches the requested one
    // When what stands at the name is no regular file (a folder, a pipe, a
    // symbolic link in a loop): where it is and what it is, as
    // NotAFileReason() says it ("it is a folder, not a file").
    QString notAFilePath;
    QString notAFile;
    bool found() const { return !path.isEmpty(); }
};

class AssetResolver
{
public:
    // `baseFolder` is the skin folder (or any folder an asset is relative to);
    // `relative` may use "\" or "/" and any letter case. Only a regular file
    // is found; what else stands at the name is said in notAFile.
    static ResolvedAsset resolve(const QString &baseFolder, const QString &relative);

    // Convenience: the resolved path, or an empty string.
    static QString find(const QString &baseFolder, const QString &relative)
    {
        return resolve(baseFolder, relative).path;
    }

    // How many times a folder has been listed to find a name in another
    // letter case. A folder's listing is kept until the folder changes, so a
    // folder of many files is not read again for every such name.
    static int folderListingsMade();

    // Joins a folder and a Windows-style relative path with "/" separators,
    // without looking at the disk.
    static QString join(const QString &baseFolder, const QString &relative);
};
