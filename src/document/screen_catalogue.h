#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One screen or dialog of a skin as the editor knows it: what to call it,
// which background image shows it and which document section holds its objects.
struct CatalogueEntry
{
    QString key;        // "Screen_3", "Dialog_12": the thumbnail name
    QString name;       // caption under the thumbnail
    QString imageFile;  // background image, in the "off" or "down" set
    QString path;       // element path of the section
};

enum class ImageSet { Off, Down };

// Geometry of the screen thumbnail grid.
struct ThumbnailLayout
{
    int thumbWidth = 85;
    int thumbHeight = 35;
    int thumbsPerRow = 10;
    int thumbGap = 15;
    int rowSpacing = 40;
    int labelOffset = 35;
};

// The editor's built-in knowledge of which screens and dialogs a skin has.
// Nothing here is read from the skin; the image file lists follow the chosen
// image set ("off" or "down").
class ScreenCatalogue
{
public:
    ScreenCatalogue();

    const QVector<CatalogueEntry> &screens() const { return m_screens; }
    const QVector<CatalogueEntry> &dialogs() const { return m_dialogs; }

    // Finds "Screen_n" or "Dialog_n"; nullptr when the key names no entry.
    const CatalogueEntry *entry(const QString &key) const;
    // The key `steps` entries on from `key` in the browser's order, the
    // screens and then the dialogs, going round from the last dialog to the
    // first screen (negative steps go back); `key` itself when it names no
    // entry.
    QString keyAfter(const QString &key, int steps) const;

    const QStringList &logoPaths() const { return m_logoPaths; }
    const QStringList &logoImageFiles() const { return m_logoImageFiles; }
    const QStringList &phoneIconFiles() const { return m_phoneIconFiles; }
    const QStringList &buttonIconFiles() const { return m_buttonIconFiles; }
    const QStringList &menuImageFiles() const { return m_menuImageFiles; }

    static QString screenFolder() { return QStringLiteral("Screens\\"); }
    static QString dialogFolder() { return QStringLiteral("Dialogs\\"); }
    static QString menuFolder() { return QStringLiteral("\\screens\\"); }

    // Folder (relative to the skin folder) of the entry's background image.
    static QString imageFolderOf(const QString &key);
    // False for the full-size and secondary route-guidance screens, whose
    // backgrounds differ in size from the section they show: their stored
    // WIDTH and HEIGHT are not compared with the image.
    static bool sizeCheckedOn(const QString &key);

    ImageSet imageSet() const { return m_imageSet; }
    // Rewrites "off" to "down" (or back) in every background and menu image name.
    void setImageSet(ImageSet set);

    ThumbnailLayout layout;

private:
    QVector<CatalogueEntry> m_screens;
    QVector<CatalogueEntry> m_dialogs;
    QStringList m_logoPaths;
    QStringList m_logoImageFiles;
    QStringList m_phoneIconFiles;
    QStringList m_buttonIconFiles;
    QStringList m_menuImageFiles;
    ImageSet m_imageSet = ImageSet::Off;
};
