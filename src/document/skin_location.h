#pragma once

#include <QString>

// The skin.xml that a path given by the user names: the file itself, or the
// skin.xml inside a folder, found whatever its letter case (skins made on
// Windows spell it as they like). Empty, with `error` naming the path, when
// there is none: "PATH: no such file or folder", "PATH: the folder holds no
// skin.xml". An existing file is returned as it is; reading it is the load's
// work, which reports its own problems.
QString LocateSkinFile(const QString &path, QString *error);
