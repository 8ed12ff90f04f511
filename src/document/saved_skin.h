#pragma once

#include <QByteArray>
#include <utility>

// The skin as last loaded from or saved to disk. All the editor asks of it
// is whether the working copy still writes the same bytes, so it keeps those
// bytes rather than a second tree: taking them after an open shares the text
// the working copy was parsed from, where copying the tree of a large skin
// cost as much as parsing it.
class SavedSkin
{
public:
    void remember(QByteArray bytes) { m_bytes = std::move(bytes); }
    // The bytes the file held when it was last loaded or saved.
    const QByteArray &toBytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
