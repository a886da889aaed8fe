#pragma once

#include "tasks/ChordTask.h"

#include <cstdint>

namespace fingrove {

// The Unknown chords task: the user clicks a fingering without naming it, and
// after every click the task names it and lists every reading in the yellow
// found-chords list. Clicking a reading shows its chord tones; a fingering that
// matches no chord can still be stored once the user names it.
class UnknownChordClass : public ChordTask {
public:
    UnknownChordClass(RunContext& context, MainWindow& window, ExpertClass& expert,
                      StoredChordBank& bank);

    void Exec() override;
    void Initialize() override;
    void Help() override;

    // -1 when the last identification found at least one chord, else 0.
    int16_t ChordFound = 0;
    // -1 when the naming window was cancelled: nothing is stored.
    int16_t AbortSave = 0;

private:
    // Every string "X", every position offered, no chord named or listed.
    void ClearFingering();
    // The reading chosen in the found-chords list is shown; the neck only displays.
    void ShowFoundChord();
    void Store();
    // Asks for the chord's root and name; false when the user cancelled.
    bool NameChord();
    void Identify();
};

} // namespace fingrove
