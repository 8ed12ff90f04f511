#pragma once

#include "skin_document.h"

#include <QByteArray>

// The skin as last loaded from or saved to disk. All the editor asks of it
// is whether the working copy still writes the same file, so it keeps the
// text the working copy wrote then and its encoding, rather than a second
// tree: taking them after an open shares the text the working copy was
// parsed from, where copying the tree of a large skin cost as much as
// parsing it. The text is compared before it is encoded: encoding a large
// skin in a legacy code page after every edit cost far more than comparing.
class SavedSkin
{
public:
    void remember(const SkinDocument &document)
    {
        m_text = document.toText();
        m_encoding = document.encoding();
    }

    // Whether a save of `document` would write what the file holds. A file
    // comes back from its text unchanged (a load refuses any other), so the
    // same text in the same encoding is the same bytes. Asked after every
    // edit, so the text is compared as it is made, never written out.
    bool matches(const SkinDocument &document) const
    {
        return document.encoding() == m_encoding && document.writesText(m_text);
    }

private:
    QByteArray m_text;
    SkinEncoding m_encoding;
};
