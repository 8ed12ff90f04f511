#pragma once

#include <QString>

// The table of keys and mouse gestures. It lives in one place, the README's
// "Keys and mouse" section, which the program carries as a resource:
// Help > Keyboard Shortcuts shows that section as it stands, so the two can
// never tell different stories.
class KeyTable
{
public:
    // The section's Markdown, between its start and end markers; empty when
    // the markers are missing.
    static QString markdown();
};
