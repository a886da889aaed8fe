/*
 * Reads and writes a chord-sequence file block by block in one fixed order: header, chord bank
 * with spellings, cells, pick block, then accompaniment. Write always emits every block and passes
 * AccompanimentRevision to the pick block, so strum names are included. Read fills a fresh
 * SequenceFileData that starts with the caller's spellings and backing. It runs the block readers
 * in file order, stops at the first value that fails, and moves the result into the caller's data
 * only when every block succeeds. The revision letter taken from the notes tag decides whether
 * spellings, strum names and accompaniment are read. Save, Load and FromBytes wrap this with a
 * writer or reader and copy out its error.
 */
#include "sequence/SequenceFile.h"

#include "util/ListFileReader.h"
#include "util/ListFileWriter.h"

#include <algorithm>

namespace fingrove {

namespace {

// The revision given to a notes line without a tag; PickRevision marks only this letter as Oldest.
constexpr char16_t Untagged = u'a';
// Tagged files below revision f keep their tag inside the notes; so do tags
// whose letter is below b, which are read like them.
constexpr char16_t OldestTagged = u'b';
// First revision letters that hold the spellings, the strum names and the accompaniment, in that
// order.
constexpr char16_t SpellingsRevision = u'f';
constexpr char16_t StrumNamesRevision = u'g';
constexpr char16_t AccompanimentRevision = u'h';

// The revision a notes line names: its last five characters when they are a
// tag ("^", major, ".", minor, letter).
char16_t RevisionOf(const QString& notesLine)
{
    // right() returns the whole line when it is shorter than five characters, so the size test
    // rejects short lines. For example, "Intro^1.0h" gives "^1.0h", and the result is 'h'.
    const QString tag = notesLine.right(SequenceFile::TagLength);
    if (tag.size() != SequenceFile::TagLength || !tag.startsWith(u'^'))
        return Untagged;
    // A tag ending in 'a' or in a digit becomes 'b', so only a line with no tag at all reads as
    // Untagged.
    return std::max(tag.at(SequenceFile::TagLength - 1).unicode(), OldestTagged);
}

// A count read from the file that cannot be right; the rest is not read.
bool FailCount(ListFileReader& reader, const QString& what, int value)
{
    // Returns false so that a reader can fail and return in one statement.
    reader.Fail(FileError::Overflow,
                QStringLiteral("The file gives %1 as %2.").arg(value).arg(what));
    return false;
}

} // namespace

bool SequenceFile::RevisionAtLeast(char16_t fileRevision, char16_t letter)
{
    // Letters compare in code order. 'a' (untagged) therefore fails every test for a later letter.
    return fileRevision >= letter;
}

PickSequenceClass::FileRevision SequenceFile::PickRevision(char16_t fileRevision)
{
    PickSequenceClass::FileRevision revision;
    // A file tagged below 'b' was raised to 'b' by RevisionOf, so it does not count as Oldest.
    revision.Oldest = fileRevision == Untagged;
    revision.StrumTitles = RevisionAtLeast(fileRevision, StrumNamesRevision);
    return revision;
}

void SequenceFile::Write(const SequenceFileData& data, const QString& versionTag,
                         ListFileWriter& writer)
{
    // The title is cut to 50 characters before trimming, so trailing spaces left by the cut are
    // removed.
    writer.WriteText(data.Title.left(TitleLength).trimmed());
    // The notes give way to the tag: notes cut to the full line would push the
    // tag out, and the file would read back as the oldest revision.
    const QString notes = data.Notes.left(NotesLineLength - TagLength).trimmed();
    // Example: 300 characters of notes are cut to 250, and the five-character tag brings the line
    // to 255, so the tag always survives.
    writer.WriteText((notes + versionTag.left(TagLength)).left(NotesLineLength).trimmed());
    writer.WriteNumber(data.Capo);
    for (int16_t note : data.OpenStrings)
        writer.WriteNumber(note);
    writer.WriteNumber(data.TuningChoice);

    // These blocks must come in the same order that Read takes them. AccompanimentRevision is 'h',
    // which is 'g' or later, so strum names are written.
    WriteBank(data, writer);
    WriteCells(data, writer);
    WritePickBlock(data, AccompanimentRevision, writer);

    // The accompaniment is always written. Read takes it only from a file tagged 'h' or later.
    const SequenceFileData::Accompaniment& backing = data.Backing;
    writer.WriteSingle(backing.ScaleChance);
    writer.WriteNumber(backing.NumberNotes);
    // Mask and probability are interleaved per index, matching ReadAccompaniment.
    for (size_t i = 0; i < backing.NoteMask.size(); ++i) {
        writer.WriteNumber(backing.NoteMask[i]);
        writer.WriteNumber(backing.NoteMaskProb[i]);
    }
    writer.WriteNumber(backing.JazzVol);
    writer.WriteSingle(backing.GuitarVol);
    writer.WriteNumber(backing.JazzInstrType);
    writer.WriteFlag(backing.JazzSequence);
    writer.WriteNumber(backing.JazzOctave);
    writer.WriteNumber(backing.Scale);
    writer.WriteNumber(backing.ScaleRoot);
}

void SequenceFile::WriteBank(const SequenceFileData& data, ListFileWriter& writer)
{
    // LastChord and Count are written as given; Count is not checked against Chords.
    writer.WriteNumber(data.LastChord);
    writer.WriteNumber(data.Count);
    const SequenceFileData::StoredChord blank;
    // Slots run from 1 to LastChord. Slots beyond the stored chords are written blank: with
    // LastChord 3 and two chords, slot 3 gets Root 0 and eight spaces.
    for (int slot = 1; slot <= data.LastChord; ++slot) {
        const size_t index = static_cast<size_t>(slot - 1);
        const SequenceFileData::StoredChord& chord =
            index < data.Chords.size() ? data.Chords[index] : blank;
        writer.WriteNumber(chord.Root);
        // The name is always exactly eight characters: "maj7" is written as "maj7" plus four
        // spaces, and a longer name is cut.
        writer.WriteText(chord.Name.left(8).leftJustified(8, u' '));
        for (size_t i = 0; i < chord.Note.size(); ++i) {
            writer.WriteNumber(chord.Note[i]);
            writer.WriteNumber(chord.Fret[i]);
            writer.WriteNumber(chord.Interval[i]);
            writer.WriteNumber(chord.Finger[i]);
            writer.WriteNumber(chord.Mute[i]);
        }
    }
    // All five spellings are written every time; ReadBank reads them only from revision 'f' on.
    for (int16_t spelling : data.Spellings)
        writer.WriteNumber(spelling);
}

void SequenceFile::WriteCells(const SequenceFileData& data, ListFileWriter& writer)
{
    // Cell 0 is always there, even in an empty sequence.
    const size_t cells = std::max<size_t>(data.Cells.size(), 1);
    // The last index is written, not the count. Four cells give 3, and an empty sequence gives 0
    // with one default cell.
    writer.WriteNumber(static_cast<int64_t>(cells) - 1);
    for (size_t i = 0; i < cells; ++i) {
        const SequenceCell cell = i < data.Cells.size() ? data.Cells[i] : SequenceCell{};
        writer.WriteNumber(cell.ChordNumber);
        writer.WriteNumber(cell.StrumChoice);
        writer.WriteNumber(cell.Limit);
    }
}

void SequenceFile::WritePickBlock(const SequenceFileData& data, char16_t fileRevision,
                                  ListFileWriter& writer)
{
    // Picks use the same last-index convention, so an empty table writes one default pick.
    const size_t picks = std::max<size_t>(data.Picks.size(), 1);
    writer.WriteNumber(static_cast<int64_t>(picks) - 1);
    // The tempo sits between the pick count and the entries, as ReadPickBlock expects.
    writer.WriteNumber(data.Tempo);
    for (size_t i = 0; i < picks; ++i) {
        const SequenceFileData::Pick pick =
            i < data.Picks.size() ? data.Picks[i] : SequenceFileData::Pick{};
        writer.WriteNumber(pick.Strings);
        writer.WriteNumber(pick.Delay);
        writer.WriteSingle(pick.Volume);
    }
    // Unlike cells and picks, the used strums are preceded by their true count, so 0 means none.
    writer.WriteNumber(static_cast<int64_t>(data.UsedStrums.size()));
    // Revisions below 'g' carry no strum names. This is how PickSequenceClass writes older
    // layouts.
    const bool names = RevisionAtLeast(fileRevision, StrumNamesRevision);
    for (const SequenceFileData::UsedStrum& strum : data.UsedStrums) {
        writer.WriteNumber(strum.ListIndex);
        writer.WriteNumber(strum.StrumChoice);
        writer.WriteNumber(strum.InUse);
        writer.WriteNumber(strum.Attack);
        if (names)
            writer.WriteText(strum.Name);
    }
}

bool SequenceFile::Read(ListFileReader& reader, SequenceFileData& data)
{
    // What an older file does not hold stays as it was.
    SequenceFileData fresh;
    // The spellings and backing readers overwrite these only when the revision holds them, so an
    // older file keeps the caller's values.
    fresh.Spellings = data.Spellings;
    fresh.Backing = data.Backing;
    if (!ReadHeader(reader, fresh) || !ReadBank(reader, fresh) || !ReadCells(reader, fresh) ||
        !ReadPickBlock(reader, fresh.Revision, fresh))
        return false;
    // A file below 'h' ends after the pick block.
    if (RevisionAtLeast(fresh.Revision, AccompanimentRevision) && !ReadAccompaniment(reader, fresh))
        return false;
    // The caller's data changes only here, after every block has been read.
    data = std::move(fresh);
    return true;
}

bool SequenceFile::ReadHeader(ListFileReader& reader, SequenceFileData& data)
{
    QString title;
    QString notesLine;
    if (!reader.ReadText(title) || !reader.ReadText(notesLine))
        return false;
    // The title is trimmed but not cut to TitleLength on reading.
    data.Title = title.trimmed();
    notesLine = notesLine.trimmed();
    // The revision is taken from the trimmed line, so trailing spaces do not hide the tag.
    data.Revision = RevisionOf(notesLine);
    // Only tags from 'f' on are removed. "Intro^1.0e" stays whole in the notes, while "Intro^1.0h"
    // becomes "Intro".
    if (RevisionAtLeast(data.Revision, SpellingsRevision))
        notesLine.chop(TagLength);
    data.Notes = notesLine.trimmed();

    if (!reader.ReadInt16(data.Capo))
        return false;
    for (int16_t& note : data.OpenStrings) {
        if (!reader.ReadInt16(note))
            return false;
    }
    return reader.ReadInt16(data.TuningChoice);
}

bool SequenceFile::ReadBank(ListFileReader& reader, SequenceFileData& data)
{
    if (!reader.ReadInt16(data.LastChord) || !reader.ReadInt16(data.Count))
        return false;
    // Both values are bounded to 0..105 before Chords is sized from LastChord.
    if (data.LastChord < 0 || data.LastChord > MostStoredChords)
        return FailCount(reader, QStringLiteral("the highest stored chord"), data.LastChord);
    if (data.Count < 0 || data.Count > MostStoredChords)
        return FailCount(reader, QStringLiteral("the number of stored chords"), data.Count);
    data.Chords.assign(static_cast<size_t>(data.LastChord), {});
    for (SequenceFileData::StoredChord& chord : data.Chords) {
        QString name;
        if (!reader.ReadInt16(chord.Root) || !reader.ReadText(name))
            return false;
        // The name is normalised to eight characters, the same way Write does it.
        chord.Name = name.left(8).leftJustified(8, u' ');
        for (size_t i = 0; i < chord.Note.size(); ++i) {
            if (!reader.ReadInt16(chord.Note[i]) || !reader.ReadInt16(chord.Fret[i]) ||
                !reader.ReadInt16(chord.Interval[i]) || !reader.ReadInt16(chord.Finger[i]) ||
                !reader.ReadInt16(chord.Mute[i]))
                return false;
        }
    }
    if (RevisionAtLeast(data.Revision, SpellingsRevision)) {
        for (int16_t& spelling : data.Spellings) {
            int16_t choice = 0;
            if (!reader.ReadInt16(choice))
                return false;
            // Any choice but the first name is the second one.
            spelling = choice != 0 ? 2 : 0;
        }
    }
    return true;
}

bool SequenceFile::ReadCells(ListFileReader& reader, SequenceFileData& data)
{
    int16_t last = 0;
    if (!reader.ReadInt16(last))
        return false;
    // Only a negative value is rejected. Being int16, the value allows at most 32768 cells.
    if (last < 0)
        return FailCount(reader, QStringLiteral("the number of cells"), last);
    // The file gives the last index, so 0 means one cell.
    data.Cells.assign(static_cast<size_t>(last) + 1, {});
    for (SequenceCell& cell : data.Cells) {
        if (!reader.ReadInt16(cell.ChordNumber) || !reader.ReadInt16(cell.StrumChoice) ||
            !reader.ReadInt16(cell.Limit))
            return false;
    }
    return true;
}

bool SequenceFile::ReadPickBlock(ListFileReader& reader, char16_t fileRevision,
                                 SequenceFileData& data)
{
    int16_t pickLast = 0;
    if (!reader.ReadInt16(pickLast) || !reader.ReadInt16(data.Tempo))
        return false;
    if (pickLast < 0)
        return FailCount(reader, QStringLiteral("the number of picks"), pickLast);
    // As with cells, pickLast 0 yields one pick.
    data.Picks.assign(static_cast<size_t>(pickLast) + 1, {});
    for (SequenceFileData::Pick& pick : data.Picks) {
        if (!reader.ReadInt16(pick.Strings) || !reader.ReadInt32(pick.Delay) ||
            !reader.ReadSingle(pick.Volume))
            return false;
    }
    int16_t used = 0;
    if (!reader.ReadInt16(used))
        return false;
    if (used < 0)
        return FailCount(reader, QStringLiteral("the number of strums"), used);
    // This value is a true count, so 0 leaves the list empty.
    data.UsedStrums.assign(static_cast<size_t>(used), {});
    const bool names = RevisionAtLeast(fileRevision, StrumNamesRevision);
    for (SequenceFileData::UsedStrum& strum : data.UsedStrums) {
        if (!reader.ReadInt16(strum.ListIndex) || !reader.ReadInt16(strum.StrumChoice) ||
            !reader.ReadInt16(strum.InUse) || !reader.ReadInt32(strum.Attack) ||
            (names && !reader.ReadText(strum.Name)))
            return false;
    }
    return true;
}

bool SequenceFile::ReadAccompaniment(ListFileReader& reader, SequenceFileData& data)
{
    SequenceFileData::Accompaniment& backing = data.Backing;
    if (!reader.ReadSingle(backing.ScaleChance) || !reader.ReadInt16(backing.NumberNotes))
        return false;
    for (size_t i = 0; i < backing.NoteMask.size(); ++i) {
        if (!reader.ReadInt32(backing.NoteMask[i]) || !reader.ReadInt32(backing.NoteMaskProb[i]))
            return false;
    }
    // The flag is read into an int16, and any nonzero value becomes true.
    int16_t sequence = 0;
    if (!reader.ReadByte(backing.JazzVol) || !reader.ReadSingle(backing.GuitarVol) ||
        !reader.ReadByte(backing.JazzInstrType) || !reader.ReadFlag(sequence) ||
        !reader.ReadInt16(backing.JazzOctave) || !reader.ReadInt16(backing.Scale) ||
        !reader.ReadInt16(backing.ScaleRoot))
        return false;
    backing.JazzSequence = sequence != 0;
    return true;
}

bool SequenceFile::Save(const QString& path, const SequenceFileData& data,
                        const QString& versionTag, FileError* error)
{
    ListFileWriter writer;
    Write(data, versionTag, writer);
    return writer.Commit(path, error);
}

bool SequenceFile::Load(const QString& path, SequenceFileData& data, FileError* error)
{
    ListFileReader reader;
    // If Open fails, Read does not run, but the reader's error is still copied out.
    const bool read = reader.Open(path) && Read(reader, data);
    // The error is copied whether or not the read succeeded.
    if (error)
        *error = reader.Error();
    return read;
}

bool SequenceFile::FromBytes(const QByteArray& bytes, SequenceFileData& data, FileError* error)
{
    ListFileReader reader(bytes);
    const bool read = Read(reader, data);
    if (error)
        *error = reader.Error();
    return read;
}

} // namespace fingrove
