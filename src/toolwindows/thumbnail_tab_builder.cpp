/*
 * Fills a browser page with picture entries and their captions at computed positions.
 * BuildThumbnailTab empties the page, then makes, places and connects one entry per image and
 * passes its file to ShowThumbnailPicture, which asks the decoder for the picture. The entries are
 * usable at once, and pictures arrive later or, when cached, immediately. The image list sets the
 * number of entries; shorter path or name lists leave the rest without help keyword or caption.
 */
#include "thumbnail_tab_builder.h"

#include "support/asset_resolver.h"
#include "thumbnail_captions.h"
#include "thumbnail_decoder.h"
#include "thumbnail_entry.h"

#include <QLabel>
#include <QPointer>

namespace {

const int kCaptionHeight = 40;

} // namespace

ThumbnailPlace ThumbnailPosition(const ThumbnailGrid &grid, int index)
{
    // Keeps a grid with perRow 0 from dividing by zero.
    const int perRow = qMax(1, grid.perRow);
    const int row = index / perRow;
    const int column = index % perRow;
    // With 3 per row, images of 100 x 80 and gaps of 10 and 40, index 4 is row 1, column 1: left
    // 110, top 120.
    return {column * (grid.columnGap + grid.imageWidth), row == 0 ? 10 : row * (grid.rowGap + grid.imageHeight)};
}

void ShowThumbnailPicture(ThumbnailEntry *entry, const QString &file, ThumbnailDecoder &decoder)
{
    entry->setImageFile(file);
    if (file.isEmpty()) {
        // Clears the picture an entry may still show from an earlier file.
        entry->setPicture(QImage());
        return;
    }
    QPointer<ThumbnailEntry> target(entry);
    // The entry's current size is the decode box, so its geometry must be set before this call.
    decoder.request(file, entry->size(), entry, [target](const QImage &image) {
        if (target)
            target->setPicture(image);
    });
}

void BuildThumbnailTab(QWidget *page, const ThumbnailGrid &grid, const QString &skinFolder,
                       const QString &imageFolder, const QStringList &pathList,
                       const QStringList &imageList, const QStringList &nameList,
                       ThumbnailDecoder &decoder, const ThumbnailActions &actions)
{
    // Deleted at once, which may include the entry whose click led here; ThumbnailEntry checks for
    // that after emitting clicked. Decodes still pending for old entries find their receiver gone.
    qDeleteAll(page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));

    const QFont captionFont(QStringLiteral("Tahoma"), 8);
    const QSize captionBox(grid.captionWidth, kCaptionHeight);
    const QStringList captions = ThumbnailCaptions::captions(nameList, grid.prefix, captionFont, captionBox);
    for (int i = 0; i < imageList.size(); ++i) {
        const ThumbnailPlace place = ThumbnailPosition(grid, i);
        const QString name = grid.prefix + QString::number(i);
        auto *entry = new ThumbnailEntry(name, pathList.value(i), page);
        entry->setToolTip(ThumbnailCaptions::toolTip(nameList.value(i), name));
        entry->setGeometry(place.left, place.top, grid.imageWidth, grid.imageHeight);
        // An empty std::function throws when called, so unset actions are not connected. With the
        // page as context, the connections also end with it.
        if (actions.pressed)
            QObject::connect(entry, &ThumbnailEntry::pressed, page, actions.pressed);
        if (actions.clicked)
            QObject::connect(entry, &ThumbnailEntry::clicked, page, actions.clicked);
        if (actions.released)
            QObject::connect(entry, &ThumbnailEntry::released, page, actions.released);
        ShowThumbnailPicture(entry, AssetResolver::find(skinFolder, imageFolder + imageList[i]), decoder);
        entry->show();

        if (i < nameList.size()) {
            auto *caption = new QLabel(captions.at(i), page);
            caption->setObjectName(QStringLiteral("Label_") + QString::number(i));
            // Names are shown literally, even when they look like markup.
            caption->setTextFormat(Qt::PlainText);
            caption->setWordWrap(true);
            caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            caption->setFont(captionFont);
            // Same font and box as the fitting used, so the label wraps where the cut was worked
            // out.
            caption->setGeometry(QRect(QPoint(place.left, place.top + grid.captionOffset), captionBox));
            caption->show();
        }
    }
}
