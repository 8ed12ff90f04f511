#pragma once

#include <QString>

// One finding of the skin check. `message` is the whole report line; the
// other members let a script sort and filter without parsing it.
struct SkinProblem
{
    enum class Severity {
        Error,   // the editor or Torvane cannot show something
        Warning, // it shows, but not as the skin means it to
    };

    Severity severity = Severity::Error;
    QString path;    // the element path concerned; empty when none is
    QString file;    // the skin file, or the image file concerned
    QString message;
};
