/*
 * Cuts the text between two marker comments out of the README held in the program's resources,
 * giving an empty string when the file or either marker is not found.
 */
#include "key_table.h"

#include <QFile>

namespace {

const QString kStart = QStringLiteral("<!-- key table -->");
const QString kEnd = QStringLiteral("<!-- end of key table -->");

} // namespace

QString KeyTable::markdown()
{
    QFile file(QStringLiteral(":/fennick/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString readme = QString::fromUtf8(file.readAll());
    const qsizetype start = readme.indexOf(kStart);
    if (start < 0)
        return {};
    const qsizetype from = start + kStart.size();
    // Searching from past the start marker ignores an end marker that stands before it.
    const qsizetype end = readme.indexOf(kEnd, from);
    return end < 0 ? QString() : readme.mid(from, end - from).trimmed();
}
