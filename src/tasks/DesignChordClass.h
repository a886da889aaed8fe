#pragma once

#include "tasks/ChordTask.h"

#include <cstdint>

namespace fingrove {

// The Designer chords task: for the chosen root and chord name the neck offers
// every chord tone as a coloured ring, the user holds one position per string
// and mutes the others, and after every click the task says whether all the
// chord's notes are there. The chord can be stored complete or, when the user
// says so, incomplete.
class DesignChordClass : public ChordTask {
public:
    DesignChordClass(RunContext& context, MainWindow& window, ExpertClass& expert,
                     StoredChordBank& bank);

    void Exec() override;
    void Initialize() override;
    void Help() override;

    // -1 when the last check found every chord note on some string, else 0.
    int16_t ChordComplete = 0;
    // Consecutive checks that found the chord complete.
    int16_t CompleteCount = 0;
    // Consecutive incomplete checks since the root or chord name last changed.
    int IncompleteCount = 0;

private:
    // Rings for the chosen chord's tones, no note held.
    void OfferChordTones();
    // The neck and the root choice take clicks; the chosen root is pressed again.
    void Restart();
    void Store();
};

} // namespace fingrove
