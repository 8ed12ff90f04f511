#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class ThumbnailDecoder;
class ThumbnailEntry;

// Geometry and naming of one browser page.
struct ThumbnailGrid
{
    QString prefix;       // "Screen_" or "Dialog_"
    int imageWidth = 0;
    int imageHeight = 0;
    int perRow = 1;
    int columnGap = 0;
    int rowGap = 0;       // added to imageHeight for the row pitch
    int captionOffset = 0; // caption top below the entry's top
    int captionWidth = 0;
};

// Where entry i of a grid lies: row 0 at top 10, row r >= 1 at r * pitch.
struct ThumbnailPlace
{
    int left = 0;
    int top = 0;
};
ThumbnailPlace ThumbnailPosition(const ThumbnailGrid &grid, int index);

// What a page's entries do with the mouse, each given the entry's name.
struct ThumbnailActions
{
    std::function<void(const QString &)> pressed;  // the button went down on an entry
    std::function<void(const QString &)> clicked;
    std::function<void(const QString &)> released; // the press is over, clicked or not
};

// Rebuilds one browser page: destroys what the page holds, then creates an
// entry per image (named prefix + index, its path as help keyword, its whole
// name and key as tooltip) and a caption per remaining name (cut to its box,
// with the key where captions would look the same). Images are looked up below `skinFolder` +
// `imageFolder` whatever their letter case and decoded in the background;
// a missing file leaves a blank entry that still has its name and actions.
void BuildThumbnailTab(QWidget *page, const ThumbnailGrid &grid, const QString &skinFolder,
                       const QString &imageFolder, const QStringList &pathList,
                       const QStringList &imageList, const QStringList &nameList,
                       ThumbnailDecoder &decoder, const ThumbnailActions &actions);

// Shows the picture of `file` (a file on disk; empty for a missing one, which
// leaves the entry blank) in `entry`, decoded in the background. An unchanged
// file costs no second decode.
void ShowThumbnailPicture(ThumbnailEntry *entry, const QString &file, ThumbnailDecoder &decoder);
