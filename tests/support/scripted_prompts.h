#pragma once

#include "editor/user_prompts.h"

#include <QStringList>
#include <deque>

// Answers the editor's questions and dialogs from a script and records what
// it was told, so tests never block on a modal box.
class ScriptedPrompts : public UserPrompts
{
public:
    ScriptedPrompts() { UserPrompts::install(this); }
    ~ScriptedPrompts() override { UserPrompts::install(nullptr); }

    std::deque<QMessageBox::StandardButton> answers; // next answers to questions
    std::deque<QString> fileNames;                   // next file dialog results ("" cancels)
    QStringList questions;
    QStringList messages;

    QMessageBox::StandardButton question(QWidget *, const QString &text, QMessageBox::StandardButtons) override
    {
        questions.append(text);
        if (answers.empty())
            return QMessageBox::No;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void message(QWidget *, const QString &text) override { messages.append(text); }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return nextFile(); }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return nextFile(); }

private:
    QString nextFile()
    {
        if (fileNames.empty())
            return {};
        const QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};
