#pragma once

#include <cstdint>

namespace fingrove {

// The strum and sequence player: turns the chord sequence and its strums into
// queued messages and starts and stops playing. The engine calls it where its own
// events say "play again" or "stop"; until one is installed the engine has nothing
// to play, and the Strum button stays disabled.
class SequencePlayer {
public:
    virtual ~SequencePlayer() = default;
    // Plays the entries Start .. Finish once; a non-zero fileOut writes them to
    // the MIDI file instead.
    virtual void PlaySequence(int16_t fileOut) = 0;
    // Starts playing when nothing plays, stops when something does.
    virtual void StartStopStrum() = 0;
    // The sequence-cell and strum-editor parts of a sent message's tag (see
    // MessageTag); the string marks are done.
    virtual void ShowPlayMarks(int32_t tag) = 0;
};

} // namespace fingrove
