#pragma once

#include "sound/SequencePlayer.h"
#include "theory/Neck.h"

#include <array>
#include <cstdint>

namespace fingrove {

class MCIClass;
class PickSequenceClass;
class RunContext;
class SequenceClass;

// Strums chords: turns the cells Start..Finish of the chord sequence (cell 0,
// the current chord, outside the sequencer) and the picks of their strums into
// time-stamped note messages, all queued in one pass; the queue running empty
// starts the next pass. Without sound the same pass runs in real time and only
// lights the strings.
//
// A pick on a muted string sounds nothing, and its time is not spent inside
// its riff: the riff's sounding picks close up and the time lost is carried
// into the start of the next riff, so riffs keep their places in the bar.
class StrumPlayer : public SequencePlayer {
public:
    StrumPlayer(RunContext& context, MCIClass& engine);

    void PlaySequence(int16_t fileOut) override;
    void StartStopStrum() override;
    void ShowPlayMarks(int32_t tag) override;

private:
    // The accompaniment of every cell Start..Finish without the guitar.
    void PlayAccompanimentAlone();
    void ResetPlayPosition();
    void NextRiffCarry(int first);
    // Stops every sounding string with `status` after the pending delay.
    void SilenceStrings(uint8_t status);
    // Queues a message (with sound) at TotalTime.
    void Queue(uint8_t status, uint8_t key, uint8_t velocity, long tag);
    // Without sound: waits the pending delay, then shows the strings of `tag`.
    void WaitAndShow(long tag);
    bool SoundOn() const;
    bool SequencerPlays() const;
    bool StringMuted(int string) const;
    SequenceClass& Seq() const;
    PickSequenceClass& Table() const;

    RunContext& m_context;
    MCIClass& m_engine;

    bool m_silent = false; // the pass runs in real time without sound
    int m_pickIndex = 0;
    std::array<uint8_t, Neck::Strings + 1> m_sounding{}; // key sounding on string 1..6, 0 = none
    long m_pending = 0;
    long m_carry = 0;
    long m_nextCarry = 0;
    long m_lastSounding = 0;
    int m_stringsMask = 0;
    long m_messageTag = 0;
    int m_startOffset = 0;
    bool m_firstPickOfEntry = false;
    int m_previousChord = 0;
};

} // namespace fingrove
