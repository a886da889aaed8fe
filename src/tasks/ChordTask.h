#pragma once

#include "app/TaskBase.h"

namespace fingrove {

class StoredChordBank;

// What the Standard, Designer and Unknown chords tasks share: the tips of the
// controls they use, the way back to the Stored chords tab, and storing the
// working chord at the foot of the main window.
class ChordTask : public TaskBase {
public:
    ChordTask(Task mode, RunContext& context, MainWindow& window, ExpertClass& expert,
              StoredChordBank& bank);

protected:
    // The task tab `tab` (0-based) is chosen, as if the user had clicked it.
    void SelectTab(int tab);
    // The Stored chords tab, chosen when a stored chord's picture is clicked.
    void ShowStoredChords();
    // Tips of Store, Strum, Restart and the stored chords' pictures.
    void SetStoringTips();
    // The start of the Designer and Unknown chords tasks: the task's controls,
    // "Store" on the Store button, no chord-book tour, the working chord played.
    void PrepareBuilding();
    // Stores the working chord; `known` -1 names it after the chosen chord type.
    void SaveSequenceChord(int known);
    // Whether any string of the working chord sounds; the user is told when none does.
    bool CheckSavedChord();
    // The neck takes clicks again, or stops taking them.
    void EnableGuitar(bool on);

    StoredChordBank& m_bank;
};

} // namespace fingrove
