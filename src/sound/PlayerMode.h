#pragma once

namespace fingrove {

// What the windows around the sound engine are doing, as far as playing goes.
// Each window sets its field as it opens and clears it as it closes; the
// engine and the strum player read nothing else of the windows' state.
struct PlayerMode {
    // The strum set-up panel is open: a strum plays on its own (not the
    // sequencer's cells, never with the accompaniment), and its strings ring
    // from one pass into the next.
    bool StrumSetup = false;
    // A MIDI file plays through the engine (the export window is open): it
    // queues and ends its own passes, and nothing plays the accompaniment.
    bool MidiFile = false;
    // The Standard chords demonstration runs: a strum played a counted number
    // of times stops by itself when the count runs out.
    bool Demonstration = false;
};

} // namespace fingrove
