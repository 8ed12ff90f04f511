#pragma once

#include "document/screen_catalogue.h"
#include "document/skin_document.h"

#include <QMainWindow>

// The main window: menu, work area and the two dock sites.
class TCodeForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TCodeForm(QWidget *parent = nullptr);

    static QString editorVersion() { return QStringLiteral("V0.601"); }

    SkinDocument OrgXML;
    SkinDocument TempXML;
    ScreenCatalogue catalogue;
};
