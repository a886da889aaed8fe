#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace fingrove {

class ChordFiler;
class MCIClass;
class RunModels;
struct RunVariables;

// The accompaniment of one sequence entry at a time: one note a slot, queued
// on the accompaniment's channel beside the guitar.
//
// An entry lasts as long as the guitar spends on it. Its time is cut into
// NumberNotes slots (half as many for an entry shorter than about half a bar),
// a rhythm mask drawn by weight says which slots sound, and each sounding slot
// takes a random note of the chord or, by ScaleChance, of the chosen scale.
// The first note of an entry is mostly the chord's root. A note rings until
// the next one starts, and the last one of an entry stops at the entry's end.
//
// Notes are counted in semitones above the key note of the chord selector's
// key (between D sharp 4 and D 5, moved by JazzOctave).
class ScalePlayerClass {
public:
    ScalePlayerClass(RunModels& models, const RunVariables& run, const ChordFiler& filer,
                     MCIClass& engine);
    ScalePlayerClass(const ScalePlayerClass&) = delete;
    ScalePlayerClass& operator=(const ScalePlayerClass&) = delete;

    // A new pass: the key note from the chord selector's key and the octave,
    // and time back to 0.
    void InitPlay();
    // Queues the accompaniment of the current sequence entry (its chord, its
    // strum and the strum's length) after those queued before in this pass.
    void PlayScale();
    // The length of the entries queued in this pass.
    long PassLength() const { return m_accumulated; }

    // Told each new note (semitones above the key) as it is queued; the chord
    // selector's scale keyboard shows it.
    std::function<void(int offset)> NoteShown;

    // Where the notes go instead of the engine's queue (a file being built):
    // each note-on, velocity 0 ending a note, with its time from the pass's
    // start. Times are not always in order: a slot may round past its entry's
    // end, so a sink sorts them as the engine's queue does.
    using NoteSink = std::function<void(long time, uint8_t status, uint8_t key, uint8_t velocity)>;
    void SetSink(NoteSink sink) { m_sink = std::move(sink); }

private:
    // The chord selector's key, 0 = A .. 11.
    int KeyIndex() const;
    // The notes of the current chord's type, bit k = k semitones above its root.
    int ChordSet() const;
    // A random note of `set` (not empty), in semitones above the set's first note.
    int DrawNote(int set);
    // Queues the note `offset` semitones above the key at the current time.
    void Queue(int offset, uint8_t velocity);

    RunModels& m_models;
    const RunVariables& m_run;
    const ChordFiler& m_filer;
    MCIClass& m_engine;
    int m_keyBase = 0;      // the key note's MIDI key, less 32
    long m_accumulated = 0; // the length of the entries queued so far in the pass
    long m_time = 0;        // time of the next slot
    int m_sounding = 0;     // the note last started, kept from entry to entry
    NoteSink m_sink;
};

} // namespace fingrove
