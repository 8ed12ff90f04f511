#include "key_table.h"

#include <QFile>

namespace {

const QString kStart = QStringLiteral("<!-- key table -->");
const QString kEnd = QStringLiteral("<!-- end of key table -->");

} // namespace

QString KeyTable::markdown()
{
    QFile readme(QStringLiteral(":/fennick/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    return markdownIn(QString::fromUtf8(readme.readAll()));
}

QString KeyTable::markdownIn(const QString &readme)
{
    const qsizetype start = readme.indexOf(kStart);
    const qsizetype end = readme.indexOf(kEnd, start);
    if (start < 0 || end < 0)
        return {};
    const qsizetype from = start + kStart.size();
    return readme.mid(from, end - from).trimmed();
}
