#pragma once

#include "sequence/SequenceFileData.h"

namespace fingrove {

class ChordObject;

// The stored-chord bank between the chord object and a chord-sequence file's
// data: the slots 1..LastChord as the file keeps them, the chord count and the
// spellings of the five black keys.
class BankBlock {
public:
    static void Gather(const ChordObject& chord, SequenceFileData& data);
    // Into a freshly reset bank. The spellings are taken only from a file that
    // holds them (revision f on); each named slot takes the type its name gives.
    static void Apply(const SequenceFileData& data, ChordObject& chord);
};

} // namespace fingrove
