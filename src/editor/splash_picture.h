#pragma once

#include <QPixmap>

// The picture the work area shows before any skin is opened.
QPixmap SplashPicture(const QSize &size);
