#pragma once

#include "editor/user_prompts.h"

#include <QStringList>

// Answers every prompt without a dialog and records what was said, for as
// long as it is installed.
class ScriptedPrompts : public UserPrompts
{
public:
    ScriptedPrompts() { UserPrompts::install(this); }
    ~ScriptedPrompts() override { UserPrompts::install(nullptr); }

    QMessageBox::StandardButton question(QWidget *, const QString &text, QMessageBox::StandardButtons) override
    {
        questions << text;
        return answer;
    }
    void message(QWidget *, const QString &text) override { messages << text; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }

    QStringList questions;
    QStringList messages;
    QMessageBox::StandardButton answer = QMessageBox::No;
};
