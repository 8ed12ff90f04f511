#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// What the editor asks the user and tells the user. Windows show the real
// dialogs; tests install a scripted replacement so nothing blocks.
class UserPrompts
{
public:
    virtual ~UserPrompts() = default;

    // A warning box with the given buttons; returns the button pressed.
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &text,
                                                 QMessageBox::StandardButtons buttons);
    // A plain message (user mistakes, failed commands).
    virtual void message(QWidget *parent, const QString &text);
    // File dialogs. `filter` is in Qt's form ("TR Skin File (skin.xml);;All Files (*)").
    // An empty result means the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &folder, const QString &filter,
                                 const QString &defaultSuffix);
    virtual QString saveFileName(QWidget *parent, const QString &folder, const QString &filter,
                                 const QString &defaultSuffix);

    // The prompts every window uses; never null.
    static UserPrompts &current();
    // Replaces the prompts (tests); nullptr restores the real dialogs.
    static void install(UserPrompts *prompts);
};
