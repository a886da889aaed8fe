#pragma once

#include "sequence/SequenceStrumList.h"
#include "sequence/SongStrumFile.h"
#include "strums/PickEntry.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace fingrove {

class PickSequenceHost;
class SequenceClass;
struct SequenceFileData;

// The pick patterns of every strum in use: one table of picks in which each
// strum takes a run of entries, and the strum slots telling which strum sits
// where. Sequence cells name their strum by its first entry (StrumChoice), and
// the player reads the picks of the current strum relative to CurrentPointer.
// It keeps SONG.INI, the file of the sequence's strums, in step with the slots
// and saves and restores the table in chord-sequence files.
class PickSequenceClass {
public:
    struct StrumSlot {
        int16_t StrumType = 0; // the strum's position in the strum list
        int16_t Pointer = 0;   // its first entry in the table
        bool Used = false;     // it belongs to the current sequence
        // The strum as it was placed last: its last entry (relative), and the
        // text and attack of its strum-list item. SONG.INI and sequence files
        // take them from here, as the strum list may since have been rebuilt
        // around other files.
        int16_t Limit = 0;
        QString Title;
        int Attack = 128;
    };

    // How a sequence file's pick block is laid out, by the file's revision.
    struct FileRevision {
        // No version tag: volumes are fractions 0..1, and delays count at the
        // file's tempo / 64 with a tempo a fifth of the slider's.
        bool Oldest = false;
        // Each used strum carries its title.
        bool StrumTitles = true;
    };

    // `songFilePath` is where SONG.INI is written; without one it is not.
    explicit PickSequenceClass(SequenceClass& sequence, QString songFilePath = QString());

    // The windows' side (none: the sequencer never counts as running, and
    // the strum list has no titles).
    void SetHost(PickSequenceHost* host) { m_host = host; }

    // Picks of the current strum, index relative to CurrentPointer. Reading an
    // entry the table does not hold gives an empty entry.
    int Strings(int i) const { return Entry(i).Strings; }
    void SetStrings(int i, int string) { At(i).Strings = static_cast<int16_t>(string); }
    int32_t Delay(int i) const { return Entry(i).Delay; }
    void SetDelay(int i, int32_t delay) { At(i).Delay = delay; }
    // The volume as stored, and scaled by the guitar's loudness.
    int EditVolume(int i) const { return Entry(i).Volume; }
    int Volume(int i, float guitarVolume) const;
    void SetVolume(int i, int volume) { At(i).Volume = static_cast<int16_t>(volume); }
    // The delay in MIDI time units.
    long MIDIDelay(int i) const;

    // Places the strum at strum-list position `strumType` with `numberPicks` + 1
    // entries and makes it the strum of every cell Start..Finish; the caller
    // writes its picks next. A strum that joins the sequence here is written
    // into SONG.INI with the entries its slot holds now.
    void SetSequence(int strumType, int numberPicks);
    // The same with the strum's picks, which are in the table before a strum
    // joining the sequence is written into SONG.INI.
    void SetSequence(int strumType, std::span<const PickEntry> picks);
    // Back to the strum placed last.
    void Reset();
    // Whether no used slot holds the strum at list position `listIndex`.
    bool NewStrum(int listIndex) const;
    // The slot whose strum starts at `strumChoice`; 0 when none does.
    int SetListIndexFromPointer(int strumChoice) const;

    // Fills the sequence strum list with the strums of the used slots.
    void FillList();
    const SequenceStrumList& SequenceStrums() const { return m_sequenceStrums; }
    // Deletes SONG.INI (a failure is ignored).
    void DeleteSongINI() { m_songFile.Delete(); }
    const QString& SongFilePath() const { return m_songFile.Path(); }

    // The pick block of a chord-sequence file into `data`: the table, the
    // tempo slider and the used strums. The slots that no cell names are left
    // out and marked unused (slot 0 always stays).
    void GatherFileBlock(SequenceFileData& data);
    // Takes the pick block of a read file (the cells are in the sequence
    // already): the tempo slider is set, the strums the cells use are written
    // into SONG.INI in file order, and the table is emptied. Returns the cells
    // of each strum written; RestoreSongStrums then loads the strums from the
    // rebuilt strum list and PointCellsAtRestoredStrums gives the cells their
    // places.
    std::vector<std::vector<int>> TakeFileBlock(const SequenceFileData& data,
                                                FileRevision revision);
    // Places a strum of SONG.INI as one the sequence uses, as a loaded sequence
    // brings it back (it joins no list: the list is filled afresh afterwards).
    void RestoreStrum(int strumType, std::span<const PickEntry> picks);
    // Every cell 1..Last takes the first entry of its strum, the strums of
    // `cells` being list positions `firstSongStrum`.. of which
    // `songStrumsLoaded` were loaded; a cell whose strum was lost takes the
    // first strum. Then the sequence strum list is filled afresh.
    void PointCellsAtRestoredStrums(const std::vector<std::vector<int>>& cells, int firstSongStrum,
                                    int songStrumsLoaded);

    const std::vector<PickEntry>& Table() const { return m_table; }
    // The current strum's entries 0..CurrentLimit, as stored.
    std::vector<PickEntry> CurrentStrum() const;
    const std::vector<StrumSlot>& Slots() const { return m_slots; }
    int CurrentSlot() const { return m_currentSlot; }
    // Empties the table: one slot, nothing placed.
    void Clear();

    int CurrentPointer = 0; // first entry of the current strum
    int CurrentLimit = 0;   // its last entry, relative
    int PickLast = 0;       // last entry of the table
    bool SaveStrum = true;  // the next placed strum joins the sequence
    bool StrumChange = false;

private:
    const PickEntry& Entry(int i) const;
    PickEntry& At(int i);
    // A strum chosen (it joins the sequence when SaveStrum says so) or one a
    // loaded sequence restores.
    enum class Placing { Chosen, Restored };
    void Place(int strumType, int numberPicks, Placing placing = Placing::Chosen);
    void PlaceStrum(int strumType, Placing placing);
    void TakeFilePicks(const SequenceFileData& data, FileRevision revision);
    void WriteDueSongFile();
    int FindSlot(int strumType) const;
    // Entries free after the slot's first before the next slot's first begins.
    int Room(int slot) const;
    bool IsHighest(int slot) const;
    bool IsNewToSequence(int slot) const;
    void JoinSequence(int slot);
    void RewriteSongFile();
    // Cell `cell` takes the strum at `pointer`; a cell that plays (Limit above
    // 0) plays `limit` + 1 entries of it, when `limit` is above 0.
    void SetCellStrum(int cell, int pointer, int limit);
    void ChangedSequenceStrums();

    SequenceClass& m_sequence;
    PickSequenceHost* m_host = nullptr;
    SongStrumFile m_songFile;
    SequenceStrumList m_sequenceStrums;
    std::vector<PickEntry> m_table{PickEntry{}};
    std::vector<StrumSlot> m_slots{StrumSlot{}};
    int m_currentSlot = 0;
    int m_lastPlacedSlot = 0;
    // A strum joined the sequence: SONG.INI is to be written afresh.
    bool m_songFileDue = false;
};

} // namespace fingrove
