#pragma once

#include <QString>
#include <functional>

class QWidget;

// The dialogs the skin objects open themselves: the picture-open dialog of
// their right-click menus and the message for a failure inside a mouse or
// menu command. Tests replace both.
class ObjectDialogs
{
public:
    // Returns the chosen file, or an empty string when cancelled. `filter`
    // and `defaultExt` are in the skin editor's form
    // ("TR Image Files|*.gif;*.png|All Files|*.*", "*.png").
    using PictureChooser = std::function<QString(QWidget *parent, const QString &directory,
                                                 const QString &filter, const QString &defaultExt)>;
    using ErrorReporter = std::function<void(QWidget *parent, const QString &message)>;

    static QString choosePicture(QWidget *parent, const QString &directory, const QString &filter,
                                 const QString &defaultExt);
    static void reportError(QWidget *parent, const QString &message);

    // Replace the real dialogs; an empty function restores them.
    static void setPictureChooser(PictureChooser chooser);
    static void setErrorReporter(ErrorReporter reporter);

    // "Name|*.a;*.b|Other|*.*" as a Qt file dialog filter.
    static QString qtFilter(const QString &filter);
};
