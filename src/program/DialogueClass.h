#pragma once

#include <QString>
#include <functional>

namespace fingrove {

class Dialogs;
class UiTextTable;
struct RunVariables;

// The file and printer dialogs as the program asks for them.
class DialogueClass {
public:
    // The cancel code of a dialog the user closed without choosing.
    static constexpr int CancelError = 32755;

    // Made after start-up, it first lets a playing strum stop and restart around
    // the dialog (the dispatch with command 0).
    DialogueClass(RunVariables& run, Dialogs& dialogs, const UiTextTable& texts,
                  const std::function<void()>& dispatch);

    // Mode 1 opens an existing file; any other mode saves (asking before
    // overwriting). On a choice: cancelCode 0, fileName the full path and
    // fileTitle the name alone. On cancel: cancelCode 32755.
    void FileDialogue(const QString& title, int mode, int& cancelCode, const QString& filter,
                      const QString& startFolder, QString& fileName, QString& fileTitle);
    // The printer set-up dialog; false when cancelled (nothing is said).
    bool Selecter();

private:
    Dialogs& m_dialogs;
    const UiTextTable& m_texts;
};

} // namespace fingrove
