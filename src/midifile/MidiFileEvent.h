#pragma once

#include <QByteArray>
#include <cstdint>

namespace fingrove {

// One event of a Standard MIDI File as the export builds it and the reader gives
// it back. Channel messages use Status, Data1 and Data2 (Data2 is unused by
// program change and channel pressure). A meta event has Status 0xFF, its type in
// Data1 and its bytes in Data; a system-exclusive event (0xF0 or 0xF7) keeps its
// bytes after the status in Data.
struct MidiFileEvent {
    static constexpr uint8_t Meta = 0xFF;
    static constexpr uint8_t MetaCopyright = 0x02;
    static constexpr uint8_t MetaTrackName = 0x03;
    static constexpr uint8_t MetaInstrumentName = 0x04;
    static constexpr uint8_t MetaEndOfTrack = 0x2F;
    static constexpr uint8_t MetaTempo = 0x51;
    static constexpr uint8_t MetaTimeSignature = 0x58;

    int Track = 1;      // counted from 1; one track chunk per number used
    uint32_t Delta = 0; // ticks since the previous event of the same track
    uint64_t Time = 0;  // ticks since the start of the track (filled by the reader)
    uint8_t Status = 0;
    uint8_t Data1 = 0;
    uint8_t Data2 = 0;
    QByteArray Data;

    bool IsMeta() const { return Status == Meta; }
    // The number of data bytes a channel message with this status carries.
    static int ChannelDataBytes(uint8_t status)
    {
        const int kind = status & 0xF0;
        return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    }

    friend bool operator==(const MidiFileEvent&, const MidiFileEvent&) = default;
};

} // namespace fingrove
