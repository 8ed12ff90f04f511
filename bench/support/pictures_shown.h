#pragma once

#include "objects/tcs_icon.h"
#include "objects/work_area.h"
#include "skintool/headless_editor.h"

#include <QStringList>

// The picture files the entry the headless editor shows last decoded: its
// background and every picture on the work area that came from a file.
inline QStringList PicturesShown(HeadlessEditor &editor, const CatalogueEntry &entry)
{
    QStringList files;
    const QString background = editor.session().imageFileOf(entry);
    if (!background.isEmpty())
        files.append(background);
    for (const TCSIcon *picture : editor.workArea().findChildren<TCSIcon *>())
        if (picture != editor.workArea().Image && !picture->pictureFile().isEmpty())
            files.append(picture->pictureFile());
    return files;
}
