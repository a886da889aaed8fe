#pragma once

#include "program/TaskCodes.h"

namespace fingrove {

class MainWindow;
class RunContext;

// The task commands: each a button on the task band and an entry in the Edit menu.
struct TaskCommands {
    bool DeleteAll = false;
    bool Delete = false;
    bool Restart = false;
    bool Store = false;
};

// The commands that take clicks: the task buttons, the Edit menu's task
// entries, and Paste and Copy.
struct CommandChoice {
    TaskCommands Buttons;
    TaskCommands Entries;
    bool Paste = false;
    bool Copy = false;
};

// Enables, disables, shows and hides the groups of main-window controls each task
// uses. Keeps no state: make one where it is needed.
class GUIClass {
public:
    GUIClass(MainWindow& window, RunContext& context) : m_window(window), m_context(context) {}

    void EnableTaskChoice(bool on);
    void EnableSetup(bool on);
    void EnableOpenPrint(bool on);
    // The window switches these three groups itself, as the chord model and the
    // guitar's windows ask it to.
    void EnableFileChoice(bool on);
    void EnableRootChoice(bool on);
    void EnableChordChoice(bool on);
    // Enables the commands `on` names and disables the others.
    void EnableControls(const CommandChoice& on);
    // Shows the task buttons `shown` names, and the found-chords list with
    // `foundChords`; hides the others.
    void VisibleControls(const TaskCommands& shown, bool foundChords);
    void ShowAllChordButtons(bool on);
    void EnableAll(bool on);

    // The controls a task starts with (1 Standard .. 5 Sequencer); the tuner's
    // set when `mode` is 0.
    void ApplyTaskControls(Task mode);

private:
    MainWindow& m_window;
    RunContext& m_context;
};

} // namespace fingrove
