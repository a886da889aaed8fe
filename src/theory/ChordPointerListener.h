#pragma once

namespace fingrove {

// What the chord model tells the chord sequence: the number of the stored chord
// the user picked (it becomes the current cell's chord), and that the number of
// stored chords changed (the sequence then has unsaved changes).
class ChordPointerListener {
public:
    virtual ~ChordPointerListener() = default;
    virtual void SetChordNumber(int chordNumber) = 0;
    virtual void ChordCountChanged(int count) = 0;
};

} // namespace fingrove
