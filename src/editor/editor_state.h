#pragma once

#include "settings/workspace_folders.h"

#include <QDir>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// State the main window shares with the tool windows and the settings dialog.
struct EditorState
{
    static QString editorVersion() { return QStringLiteral("V0.601"); }
    static QString applicationTitle() { return QStringLiteral("Fennick V0.60"); }
    static QString baseCaption() { return QStringLiteral("Fennick Editor ") + editorVersion(); }

    QPointer<QWidget> currentObject;      // the object arrow keys and the property page act on
    QString currentThumbnail;             // key of the screen on show ("Screen_0"), empty before an open
    QString currentSkinFile;              // full path of the open skin.xml; empty: no skin open
    // Folder of the open skin, with a trailing separator.
    QString currentSkinFolder = QStringLiteral("c:\\PROGRAM FILES\\OSTRAND LABS\\TORVANE\\SKINS\\GARNET WS DAY\\");
    WorkspaceFolders folders{{}, {}, {}, QDir::currentPath() + QStringLiteral("/XMLTemplates/")};
    QString startFolder = QDir::currentPath();
    QString templateFolder = QDir::currentPath() + QStringLiteral("/Templates/");
    QPointer<QWidget> mainMenuStrip;      // the home screen's menu strip, for the object filters
    bool mouseDownOnObject = false;       // a press on a skin object has not been released yet
    int savedNavigationPage = -1;         // navigation page to return to after an object press
    int objectBarDockWidth = 0;
    int objectBarDockHeight = 0;
    int navigationBarDockWidth = 0;
    int navigationBarDockHeight = 0;
    QStringList screenObjectPaths;        // element paths of the objects on show
};
