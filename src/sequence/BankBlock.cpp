/*
 * Copies the stored-chord bank between the chord object and a sequence file's data, in both
 * directions. Gather writes slots 1..LastChord, using a blank record for every slot past the
 * object's last record. Apply turns each stored chord back into a record and hands the list, the
 * count and the spellings to the chord object in one call.
 */
#include "sequence/BankBlock.h"

#include "sequence/SequenceFile.h"
#include "theory/ChordObject.h"

#include <algorithm>
#include <optional>

namespace fingrove {

namespace {

constexpr char16_t SpellingsRevision = u'f';

} // namespace

void BankBlock::Gather(const ChordObject& chord, SequenceFileData& data)
{
    data.LastChord = chord.LastChord;
    data.Count = static_cast<int16_t>(chord.Count());
    const ChordRecord blank;
    data.Chords.clear();
    // A negative LastChord reserves nothing, and the loop then stores no slot.
    data.Chords.reserve(static_cast<size_t>(std::max<int>(chord.LastChord, 0)));
    for (int slot = 1; slot <= chord.LastChord; ++slot) {
        // Example: with LastChord 5 and Last() 3, records 1..3 are stored, followed by two blank
        // records.
        const ChordRecord& record = slot <= chord.Last() ? chord.Record(slot) : blank;
        SequenceFileData::StoredChord stored;
        stored.Root = record.Root;
        stored.Name = ChordRecord::FitName(record.Name);
        stored.Note = record.Note;
        stored.Fret = record.Fret;
        stored.Interval = record.Interval;
        stored.Finger = record.Finger;
        for (size_t i = 0; i < stored.Mute.size(); ++i)
            stored.Mute[i] = StoredNumber(record.Mute[i]);
        data.Chords.push_back(stored);
    }
    data.Spellings = chord.Spellings();
}

void BankBlock::Apply(const SequenceFileData& data, ChordObject& chord)
{
    std::vector<ChordRecord> records;
    records.reserve(data.Chords.size());
    for (const SequenceFileData::StoredChord& stored : data.Chords) {
        ChordRecord record;
        record.Root = stored.Root;
        record.Name = stored.Name;
        record.Note = stored.Note;
        record.Fret = stored.Fret;
        record.Interval = stored.Interval;
        record.Finger = stored.Finger;
        for (size_t i = 0; i < stored.Mute.size(); ++i)
            record.Mute[i] = StringStateOf(stored.Mute[i]);
        records.push_back(record);
    }
    // An older file leaves this empty, so TakeBank gets no spellings instead of the data's unset
    // values.
    std::optional<std::array<int16_t, 5>> spellings;
    if (SequenceFile::RevisionAtLeast(data.Revision, SpellingsRevision))
        spellings = data.Spellings;
    chord.TakeBank(records, data.Count, spellings);
}

} // namespace fingrove
