#pragma once

#include "program/Dialogs.h"

#include <QStringList>

namespace fingrove {

// Nobody sits at the screen while the files are written: every question is
// refused and kept, so that the writer can report it as a failure.
class RefusingDialogs : public Dialogs {
public:
    DialogAnswer MessageBox(const QString& text, const QString&, DialogButtons, DialogIcon) override
    {
        Asked << text;
        return DialogAnswer::No;
    }
    std::optional<QString> InputBox(const QString& prompt, const QString&, const QString&) override
    {
        Asked << prompt;
        return std::nullopt;
    }
    std::optional<QString> FileDialog(const FileDialogRequest& request) override
    {
        Asked << request.Title;
        return std::nullopt;
    }
    bool PrinterSetup(const QString& title) override
    {
        Asked << title;
        return false;
    }

    QStringList Asked;
};

} // namespace fingrove
