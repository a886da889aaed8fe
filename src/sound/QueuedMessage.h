#pragma once

#include "sound/MidiMessage.h"

#include <cstdint>

namespace fingrove {

// A message waiting in the output's time-stamped queue.
struct QueuedMessage {
    MidiMessage Message;
    // Milliseconds after play started, at normal speed (the tempo is applied when playing).
    long TimeVal = 0;
    // Handed back with the sent-report, so the display knows what sounded.
    int32_t Tag = 0;
    // Which filling of the queue the message belongs to: a report of an earlier
    // filling (before a stop or close) is dropped.
    uint64_t Batch = 0;
};

} // namespace fingrove
