#pragma once

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>

// The size a caption's text takes in its font, as a label lays it out: on
// one line, or wrapped to a width.
QSizeF MeasureCaption(const QFont &font, const QString &text, int wrapWidth = -1);

// While one is alive, MeasureCaption answers each font, text and width from
// memory after the first time. A screen's captions share a handful of fonts
// and texts, and a label being loaded is measured again after every font
// property it reads, so a load would otherwise lay out the same text many
// times over. It lives no longer than a load: fonts and screens cannot
// change in between.
class SharedCaptionMeasures
{
public:
    SharedCaptionMeasures();
    ~SharedCaptionMeasures();
    SharedCaptionMeasures(const SharedCaptionMeasures &) = delete;
    SharedCaptionMeasures &operator=(const SharedCaptionMeasures &) = delete;

    struct Key
    {
        QFont font;
        QString text;
        int wrapWidth;
        bool operator==(const Key &other) const = default;
    };

private:
    friend QSizeF MeasureCaption(const QFont &, const QString &, int);
    QHash<Key, QSizeF> m_sizes;
    SharedCaptionMeasures *m_outer;
};

size_t qHash(const SharedCaptionMeasures::Key &key, size_t seed = 0);
