#pragma once

#include <QByteArray>

#include <cstring>

// Where the text a save writes goes, piece by piece: most of it copied from
// the text the document was loaded from, the rest written afresh. Either
// built into one array, or compared with a given text as it is made, so that
// asking whether the working copy still writes the saved file neither copies
// nor allocates the file: while both share the loaded text, the copied pieces
// are the same bytes at the same place and cost nothing to compare.
class TextOutput
{
public:
    // Builds the text.
    explicit TextOutput(const QByteArray &loaded)
        : m_loaded(loaded)
    {
    }
    // Compares what is made with `expected` instead.
    TextOutput(const QByteArray &loaded, const QByteArray &expected)
        : m_loaded(loaded)
        , m_expected(&expected)
    {
    }

    void reserve(qsizetype size)
    {
        if (!m_expected)
            m_built.reserve(size);
    }

    // The loaded text from `begin` up to `end`.
    void copy(qsizetype begin, qsizetype end) { put(m_loaded.constData() + begin, end - begin); }
    void append(const QByteArray &bytes) { put(bytes.constData(), bytes.size()); }
    void append(char byte) { put(&byte, 1); }

    QByteArray built() const { return m_built; }
    // Whether what was made is the expected text, all of it.
    bool matched() const { return m_same && m_at == m_expected->size(); }

private:
    void put(const char *data, qsizetype size)
    {
        if (!m_expected) {
            m_built.append(data, size);
            return;
        }
        if (!m_same)
            return;
        const char *expected = m_expected->constData() + m_at;
        m_same = m_at + size <= m_expected->size() && (expected == data || std::memcmp(expected, data, size) == 0);
        m_at += size;
    }

    const QByteArray &m_loaded;
    const QByteArray *m_expected = nullptr;
    QByteArray m_built;
    qsizetype m_at = 0;
    bool m_same = true;
};
