/*
 * Renders the catalogue entries of two skins and hands over a composed picture for each entry
 * whose renders are not equal. Each version gets its own headless editor, opened once and then
 * reused for the whole loop. The file-local render pins that editor's clock, shows the entry and
 * brings the result to one pixel format, so the two images can be compared directly. sideBySide is
 * called only for entries that differ.
 */
#include "screen_comparison.h"

#include "document/skin_error.h"
#include "skintool/headless_editor.h"

#include <QPainter>

namespace {

// A fixed time, so that clock captions are the same in both renders.
const QDateTime kClock(QDate(2000, 1, 1), QTime(12, 0));

QImage render(HeadlessEditor &editor, const CatalogueEntry &entry)
{
    editor.session().clock = [] { return kClock; };
    try {
        editor.show(entry);
    } catch (const SkinError &) {
        // A null image stands for an entry that failed to load. Two null images compare equal, so
        // an entry that fails in both versions is not counted.
        return {};
    }
    const QImage image = editor.render();
    // QImage equality also looks at the pixel format, so both renders are brought to the same one
    // before the comparison.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

ScreenComparison::ScreenComparison(const Version &older, const Version &newer)
    : m_older(older)
    , m_newer(newer)
{
}

int ScreenComparison::forEachDifference(
    const std::function<void(const QString &key, const QImage &picture)> &differs) const
{
    HeadlessEditor older;
    older.openCopy(m_older.document, m_older.file, m_older.folder);
    HeadlessEditor newer;
    newer.openCopy(m_newer.document, m_newer.file, m_newer.folder);
    int count = 0;
    // The older editor's catalogue supplies the entries for both sides.
    for (const CatalogueEntry &entry : older.catalogue().screens() + older.catalogue().dialogs()) {
        const QImage before = render(older, entry);
        const QImage after = render(newer, entry);
        if (before == after)
            continue;
        ++count;
        differs(entry.key, sideBySide(before, after));
    }
    return count;
}

QImage ScreenComparison::sideBySide(const QImage &older, const QImage &newer)
{
    // The larger of each side, so neither picture is cut off. Two 800x480 renders give a picture 3
    // * 800 + 2 * 8 = 2416 wide, with the difference starting at 2 * 808 = 1616.
    const int width = std::max(older.width(), newer.width());
    const int height = std::max(older.height(), newer.height());
    const int gap = 8;
    QImage picture(3 * width + 2 * gap, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, older);
    painter.drawImage(width + gap, 0, newer);
    const QRect difference(2 * (width + gap), 0, width, height);
    // The black ground matters when the sizes differ: the difference against black is the other
    // picture's own colour, so the part covered by only one render stays visible.
    painter.fillRect(difference, Qt::black);
    painter.drawImage(difference.topLeft(), older);
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.drawImage(difference.topLeft(), newer);
    return picture;
}
