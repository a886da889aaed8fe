#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace fingrove {

// The tuning values that outlive one use of the tuning logic: the strings and
// list entry last applied from the tuning list, the caption part that names
// the tuning and the capo, and the tuner's own values. One per run.
struct TuningState {
    // [1..6] the open strings last applied from the list, [7] that list entry.
    std::array<int16_t, 8> SavedTuning{};
    QString TuningCaption;
    int16_t TunerActive = 0;  // -1 while the tuner runs
    int TuningNoteLength = 0; // ms a tuner note sounds; 0 until first used
};

} // namespace fingrove
