#pragma once

#include "sound/SequencePlayer.h"
#include "theory/Neck.h"

#include <array>
#include <cstdint>
#include <functional>

namespace fingrove {

class MCIClass;
class MidiFileWriter;
class PickSequenceClass;
class RunModels;
class ScalePlayerClass;
class SequenceClass;
struct RunVariables;

// Strums chords: turns the cells Start..Finish of the chord sequence (cell 0,
// the current chord, outside the sequencer) and the picks of their strums into
// time-stamped note messages, all queued in one pass; the queue running empty
// starts the next pass. Without sound the same pass runs in real time and only
// lights the strings.
//
// A pick on a muted string sounds nothing, and its time is not spent inside
// its riff: the riff's sounding picks close up and the time lost is carried
// into the start of the next riff, so riffs keep their places in the bar.
//
// Given a file target, a pass with a non-zero fileOut writes its notes into a
// MIDI file instead: each message with the time since the one before as its
// delta, one program tick a tick of the file, once through the cells and with
// nothing shown, queued or waited for.
class StrumPlayer : public SequencePlayer {
public:
    // Where a file pass writes: the writer and track of the notes, their
    // channel (counted from 0), and how many ticks the strings ring on after
    // the sequence's time before the final note-offs.
    struct FileTarget {
        MidiFileWriter* Writer = nullptr;
        int Track = 3;
        int Channel = 12;
        long RingOn = 0;
    };

    StrumPlayer(RunModels& models, const RunVariables& run, MCIClass& engine,
                ScalePlayerClass& accompaniment);

    void PlaySequence(int16_t fileOut) override;
    void StartStopStrum() override;
    void ShowPlayMarks(int32_t tag) override;

    // Lights the strum editor's pick of a pick mark as it sounds.
    std::function<void(int32_t)> ShowPickMark;

    // Set for the length of an export; without a writer a non-zero fileOut
    // writes nothing and the pass goes to the device as before.
    void SetFileTarget(const FileTarget& target) { m_file = target; }
    // Whether the writer took every note of the last file pass.
    bool FileWritten() const { return !m_fileRefused; }

private:
    // A pass starts: sound or not, the channel's messages, the accompaniment;
    // false when the accompaniment alone was queued and nothing is left to do.
    bool BeginPass(int16_t fileOut);
    // Plays the pick m_pickIndex of the current cell; false when playing was
    // stopped while it waited (without sound).
    bool PlayPick();
    // The cell is played: on to the next; false when the pass is through.
    bool NextCell();
    // The pass is through: true when it starts again at once (without sound,
    // in real time), false when playing goes on from the queue or stops.
    bool RepeatSilently();
    // Puts out the strings and marks the end of the pass.
    void FinishPass(bool passEnded);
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

    RunModels& m_models;
    const RunVariables& m_run;
    MCIClass& m_engine;
    ScalePlayerClass& m_accompaniment;

    bool m_silent = false; // the pass runs in real time without sound
    int16_t m_fileOut = 0;
    bool m_withAccompaniment = false;
    uint8_t m_noteOn = 0;
    uint8_t m_noteOff = 0;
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

    FileTarget m_file;
    bool m_toFile = false; // the pass writes into the file target
    long m_fileTime = 0;   // TotalTime of the last message written
    bool m_fileRefused = false;
};

} // namespace fingrove
