#pragma once

#include "midifile/MidiStatus.h"

#include <QByteArray>
#include <cstdint>

namespace fingrove {

// One event of a Standard MIDI File as the export builds it and the reader gives
// it back. Channel messages use Status, Data1 and Data2 (Data2 is unused by
// program change and channel pressure). A meta event has Status MidiStatus::Meta,
// its type in Data1 and its bytes in Data; a system-exclusive event keeps its
// bytes after the status in Data.
struct MidiFileEvent {
    int Track = 1;      // counted from 1; one track chunk per number used
    uint32_t Delta = 0; // ticks since the previous event of the same track
    uint64_t Time = 0;  // ticks since the start of the track (filled by the reader)
    uint8_t Status = 0;
    uint8_t Data1 = 0;
    uint8_t Data2 = 0;
    QByteArray Data;

    bool IsMeta() const { return Status == MidiStatus::Meta; }

    friend bool operator==(const MidiFileEvent&, const MidiFileEvent&) = default;
};

} // namespace fingrove
