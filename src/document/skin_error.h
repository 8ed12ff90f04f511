#pragma once

#include <QString>
#include <stdexcept>

// A malformed value in a skin, or a lookup the document cannot satisfy. The
// message is the one shown to the user, so it names the offending text.
class SkinError : public std::runtime_error
{
public:
    explicit SkinError(const QString &message)
        : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};
