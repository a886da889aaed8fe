#pragma once

namespace fingrove {

// Where the chord model passes the number of the stored chord the user picked:
// the sequence's current cell, whose chord number it becomes.
class ChordPointerListener {
public:
    virtual ~ChordPointerListener() = default;
    virtual void SetChordNumber(int chordNumber) = 0;
};

} // namespace fingrove
