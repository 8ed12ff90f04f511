#pragma once

#include <QImage>
#include <QString>
#include <functional>

class SkinDocument;

// What the work area shows for every screen and dialog of two versions of a
// skin, compared picture by picture. Each version is rendered by the
// editor's own screen loader from a copy of its document, with the same
// clock, so that only the skins make the pictures differ.
class ScreenComparison
{
public:
    struct Version
    {
        const SkinDocument &document;
        QString file;
        QString folder; // where its images are read from
    };

    ScreenComparison(const Version &older, const Version &newer);

    // Calls `differs(key, picture)` for every entry whose two renders differ,
    // with the older render, the newer one and their difference (black where
    // the pixels agree) side by side. An entry that cannot be rendered in a
    // version counts as an empty picture there. Returns the number of
    // entries that differ.
    int forEachDifference(const std::function<void(const QString &key, const QImage &picture)> &differs) const;

    // The three pictures side by side, the third black where the first two agree.
    static QImage sideBySide(const QImage &older, const QImage &newer);

private:
    Version m_older;
    Version m_newer;
};
