#pragma once

#include <QString>
#include <optional>

namespace fingrove {

enum class DialogButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class DialogIcon { None, Information, Question, Warning, Critical };
enum class DialogAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString Title;
    bool Open = true; // open an existing file; otherwise save (asks before overwriting)
    QString Filter;   // "Chords(*.fgs)|*.fgs"
    QString StartFolder;
    QString SuggestedName; // save dialogs only
};

// Every question the program asks the user goes through here: the desktop's
// dialogs in the program, a scripted stand-in in tests.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual DialogAnswer MessageBox(const QString& text, const QString& title,
                                    DialogButtons buttons, DialogIcon icon) = 0;
    // The text typed, or nothing when cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& initial) = 0;
    // The chosen full path, or nothing when cancelled.
    virtual std::optional<QString> FileDialog(const FileDialogRequest& request) = 0;
    // The printer set-up dialog; false when cancelled.
    virtual bool PrinterSetup(const QString& title) = 0;
};

} // namespace fingrove
