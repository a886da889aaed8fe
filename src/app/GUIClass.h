#pragma once

#include "program/TaskCodes.h"

#include <cstdint>

namespace fingrove {

class MainWindow;
class RunContext;

// Enables, disables, shows and hides the groups of main-window controls each task
// uses. Keeps no state: make one where it is needed. Flags are -1 (on) or 0;
// any nonzero value counts as on.
class GUIClass {
public:
    GUIClass(MainWindow& window, RunContext& context) : m_window(window), m_context(context) {}

    void EnableTaskChoice(int16_t on);
    void EnableSetup(int16_t on);
    void EnableOpenPrint(int16_t on);
    // The window switches these three groups itself, as the chord model and the
    // guitar's windows ask it to.
    void EnableFileChoice(int16_t on);
    void EnableRootChoice(int16_t on);
    void EnableChordChoice(int16_t on);
    // Buttons Delete all, Delete, Restart, Store, then the menu entries Delete All,
    // Delete, Restart, Store, Paste and Copy.
    void EnableControls(int16_t deleteAll, int16_t deleteOne, int16_t restart, int16_t store,
                        int16_t deleteAllMenu, int16_t deleteMenu, int16_t restartMenu,
                        int16_t storeMenu, int16_t pasteMenu, int16_t copyMenu);
    // Shows or hides Delete all, Delete, Restart, Store and the found-chords list.
    void VisibleControls(int16_t deleteAll, int16_t deleteOne, int16_t restart, int16_t store,
                         int16_t list);
    void ShowAllChordButtons(int16_t on);
    void EnableAll(int16_t on);

    // The controls a task starts with (1 Standard .. 5 Sequencer); the tuner's
    // set when `mode` is 0.
    void ApplyTaskControls(Task mode);

private:
    MainWindow& m_window;
    RunContext& m_context;
};

} // namespace fingrove
