/*
 * Asks the user questions and for file names through standard message boxes and file dialogs.
 * Callers reach these methods through current(), which returns the object set by install(), or a
 * built-in one when none is set. Both file name methods share one helper that differs only by
 * mode.
 */
#include "user_prompts.h"

#include "editor/editor_state.h"

#include <QApplication>
#include <QFileDialog>

namespace {

// Not owned: whoever installs an object must keep it alive until another one or nullptr is
// installed.
UserPrompts *installed = nullptr;

QString runFileDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &folder,
                      const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving also accepts a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix.startsWith(QLatin1Char('.')) ? defaultSuffix.mid(1) : defaultSuffix);
    // Cancelling gives an empty string, so callers must check for it before using the name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QMessageBox::StandardButton UserPrompts::question(QWidget *parent, const QString &text,
                                                  QMessageBox::StandardButtons buttons)
{
    return QMessageBox::warning(parent, EditorState::applicationTitle(), text, buttons);
}

void UserPrompts::message(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, EditorState::applicationTitle(), text);
}

QString UserPrompts::openFileName(QWidget *parent, const QString &folder, const QString &filter,
                                  const QString &defaultSuffix)
{
    return runFileDialog(parent, QFileDialog::AcceptOpen, folder, filter, defaultSuffix);
}

QString UserPrompts::saveFileName(QWidget *parent, const QString &folder, const QString &filter,
                                  const QString &defaultSuffix)
{
    return runFileDialog(parent, QFileDialog::AcceptSave, folder, filter, defaultSuffix);
}

UserPrompts &UserPrompts::current()
{
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static UserPrompts real;
    return installed ? *installed : real;
}

void UserPrompts::install(UserPrompts *prompts)
{
    // Passing nullptr brings the built-in prompts back.
    installed = prompts;
}
