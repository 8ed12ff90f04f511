/*
 * Measures caption text, through a cache when one is active on the calling thread. Constructing a
 * SharedCaptionMeasures makes it the active one and remembers its predecessor, which the
 * destructor puts back. Nested instances must therefore end in reverse order, on the thread that
 * created them.
 */
#include "caption_measure.h"

#include <QFontMetricsF>
#include <QRectF>

namespace {

// Per thread: a load on one thread shares nothing with measures taken on another.
thread_local SharedCaptionMeasures *active = nullptr;

QSizeF measure(const QFont &font, const QString &text, int wrapWidth)
{
    const QFontMetricsF metrics(font);
    // Zero still counts as a width to wrap to; a negative one means no wrapping.
    if (wrapWidth < 0)
        return metrics.size(0, text);
    return metrics.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap, text).size();
}

} // namespace

QSizeF MeasureCaption(const QFont &font, const QString &text, int wrapWidth)
{
    if (!active)
        return measure(font, text, wrapWidth);
    const SharedCaptionMeasures::Key key{font, text, wrapWidth};
    const auto known = active->m_sizes.constFind(key);
    if (known != active->m_sizes.constEnd())
        return *known;
    return *active->m_sizes.insert(key, measure(font, text, wrapWidth));
}

SharedCaptionMeasures::SharedCaptionMeasures()
    : m_outer(active)
{
    active = this;
}

SharedCaptionMeasures::~SharedCaptionMeasures()
{
    active = m_outer;
}

size_t qHash(const SharedCaptionMeasures::Key &key, size_t seed)
{
    return qHashMulti(seed, key.font, key.text, key.wrapWidth);
}
