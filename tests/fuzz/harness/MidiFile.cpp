// Standard MIDI Files: headers, chunks, tracks, running status, meta and
// system-exclusive events.
#include "FuzzSupport.h"
#include "midifile/MidiFileReader.h"

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MidiFileReader reader;
    if (!reader.Read(fuzz::Bytes(data, size))) {
        // Half a file is no use: nothing read is kept.
        if (!reader.Tracks().isEmpty() || reader.Error().isEmpty())
            __builtin_trap();
        return 0;
    }
    if (reader.Tracks().size() != reader.DeclaredTracks())
        __builtin_trap();
    for (const MidiFileReader::Track& track : reader.Tracks()) {
        for (const MidiFileEvent& event : track.Events) {
            if (event.Time > track.EndTime && track.Closed)
                __builtin_trap();
        }
    }
    return 0;
}
