#pragma once

namespace fingrove {

class ChordObject;
class PickSequenceClass;
class SequenceClass;
class StrumListClass;

// The models that resetting the stored chords discards and makes afresh: each
// is made on first use, so a reference taken from here is good only until the
// next reset. Ask again after anything that may have reset them.
class RunModels {
public:
    virtual ~RunModels() = default;
    // The working chord and the stored-chord bank.
    virtual ChordObject& Chord() = 0;
    // The chord sequence; it follows the stored chord picked.
    virtual SequenceClass& Sequence() = 0;
    // The pick table of the strums in use.
    virtual PickSequenceClass& Picks() = 0;
    // The strum catalogue behind the strum list.
    virtual StrumListClass& Strums() = 0;
    // Resetting the stored chords: the chord object, the sequence and the pick
    // table are discarded and fresh ones made (empty bank, page 1, first
    // spellings, no transposition, no sequence, no strum placed).
    virtual void ResetChordObject() = 0;
};

} // namespace fingrove
