/*
 * Stands in for the program's dialogs in tests. Each question is recorded in a public list, then
 * answered from a queue the test fills beforehand, oldest answer first. When a queue is empty, a
 * message box answers Ok if Ok is its only button and No otherwise. Input and file dialogs answer
 * with no value, as if cancelled.
 */
#pragma once

#include "program/Dialogs.h"

#include <QList>
#include <QStringList>

namespace fingrove::test {

// Answers the program's questions from a script and records what was asked.
class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        QString Text;
        QString Title;
        DialogButtons Buttons;
        DialogIcon Icon;
    };

    DialogAnswer MessageBox(const QString& text, const QString& title, DialogButtons buttons,
                            DialogIcon icon) override
    {
        Messages.append({text, title, buttons, icon});
        if (!Answers.isEmpty())
            return Answers.takeFirst();
        // For example, a Yes/No question with no scripted answer gets No.
        return buttons == DialogButtons::Ok ? DialogAnswer::Ok : DialogAnswer::No;
    }
    std::optional<QString> InputBox(const QString& prompt, const QString&, const QString&) override
    {
        Prompts.append(prompt);
        if (Inputs.isEmpty())
            return std::nullopt;
        return Inputs.takeFirst();
    }
    std::optional<QString> FileDialog(const FileDialogRequest& request) override
    {
        FileRequests.append(request);
        if (Files.isEmpty())
            return std::nullopt;
        return Files.takeFirst();
    }
    // Printer setup reads no queue; it returns PrinterAnswer on every call.
    bool PrinterSetup(const QString&) override { return PrinterAnswer; }

    QList<Message> Messages;
    QList<DialogAnswer> Answers;
    QStringList Prompts;
    QStringList Inputs;
    QList<FileDialogRequest> FileRequests;
    QStringList Files;
    bool PrinterAnswer = false;
};

} // namespace fingrove::test
