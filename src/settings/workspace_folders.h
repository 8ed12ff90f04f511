#pragma once

#include <QString>

// The four folders of the workspace, kept between runs by the settings store.
struct WorkspaceFolders
{
    QString hostFolder;        // Torvane's installation folder
    QString skinOpenFolder;    // where the skin Open dialog starts
    QString imageFolder;       // image output folder
    QString xmlTemplateFolder; // where XML templates are kept
};
