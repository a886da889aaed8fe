#pragma once

#include "program/TaskCodes.h"
#include "theory/ChordBank.h"
#include "theory/ChordListeners.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace fingrove {

class ChordFiler;
class UiTextTable;

// The chord being worked on and the bank of stored chords, the user's choice of
// spelling for the five black-key notes, the root and transposition, and the
// work tables of chord identification. One instance serves the whole run.
//
// Strings are 1..6 from the low E side; note numbers fold into 1..12 with 1 = A.
// Callers keep string numbers in 1..6, note indices in 0..11 and slots within
// 0..Last().
class ChordObject {
public:
    static constexpr int VisibleChords = 15; // stored chords a page
    static constexpr int GetLimit = 105;     // most stored chords
    static constexpr int16_t UserNamedType = 127;
    static constexpr int MaxChordNotes = 7;
    static constexpr int MaxFound = 6;
    // Note indices (note number - 1) of the five notes with two spellings.
    static constexpr std::array<int, 5> BlackKeys = {1, 4, 6, 9, 11};
    // Spelling state of a note with a single name.
    static constexpr int16_t Natural = -2;

    // `taskMode` is the run's current task: identification fills the found-chords
    // list only in the Unknown chords task (3).
    ChordObject(ChordFiler& filer, const UiTextTable& texts, const Task& taskMode);

    void SetListeners(const ChordListeners& listeners) { m_listeners = listeners; }
    const ChordListeners& Listeners() const { return m_listeners; }

    // --- The bank ---
    // The slot the record accessors address (0 = the working chord). Selecting a
    // slot beyond Last() grows the bank.
    int Selection() const { return m_selection; }
    void SetSelection(int slot);
    // Number of stored chords; setting it enables the file commands that need them.
    int Count() const { return m_count; }
    void SetCount(int count);
    int Last() const { return m_bank.Last(); }
    // The page of stored chords shown at the foot, from 1; setting it shows that
    // page's pictures and hides every other.
    int BankNumber() const { return m_bankNumber; }
    void SetBankNumber(int page);
    // The stored chord the user picked becomes the sequence's current chord
    // number, which also selects it here.
    void SetPointer(int chordNumber);

    // --- Record accessors on slot Selection() ---
    int Root() const { return Current().Root; }
    void SetRoot(int note); // folded to 1..12
    int ChordType() const { return Current().ChordType; }
    void SetChordType(int type) { Current().ChordType = static_cast<int16_t>(type); }
    QString Name() const { return Current().Name; }
    void SetName(const QString& name) { Current().Name = ChordRecord::FitName(name); }
    int Note(int string) const { return Current().Note[Index(string)]; }
    void SetNote(int string, int note)
    {
        Current().Note[Index(string)] = static_cast<int16_t>(note);
    }
    int Fret(int string) const { return Current().Fret[Index(string)]; }
    void SetFret(int string, int fret)
    {
        Current().Fret[Index(string)] = static_cast<int16_t>(fret);
    }
    int Finger(int string) const { return Current().Finger[Index(string)]; }
    void SetFinger(int string, int finger)
    {
        Current().Finger[Index(string)] = static_cast<int16_t>(finger);
    }
    int Interval(int string) const { return Current().Interval[Index(string)]; }
    void SetInterval(int string, int interval)
    {
        Current().Interval[Index(string)] = static_cast<int16_t>(interval);
    }
    StringState Mute(int string) const { return Current().Mute[Index(string)]; }
    void SetMute(int string, StringState state) { Current().Mute[Index(string)] = state; }
    // Accessors on any slot.
    int ChordFret(int slot, int string) const { return m_bank[slot].Fret[Index(string)]; }
    StringState ChordMute(int slot, int string) const { return m_bank[slot].Mute[Index(string)]; }
    const ChordRecord& Record(int slot) const { return m_bank[slot]; }

    // --- Variables ---
    int16_t LastChord = 0;      // highest slot that has held a stored chord
    int16_t OldSelection = 0;   // picture index carrying the selection border
    int16_t Subscript = 0;      // chord type chosen
    int16_t SelectedRoot = 1;   // root button last chosen, 1..12
    int16_t Transposition = 0;  // effective root = SelectedRoot + Transposition, folded
    int16_t TransposedRoot = 1; // effective root last set from the root buttons

    // Spelling of note index 0..11: Natural, 0 (first spelling) or 2 (second).
    int SharpFlatState(int index) const { return m_sharpFlatState[static_cast<size_t>(index)]; }
    // Notes of the current chord, k = 1..7 (1 the root); 0 = none.
    int RelativeNote(int k) const { return m_relativeNote[static_cast<size_t>(k - 1)]; }
    // Interval numbers of the current chord type, ascending, k = 1..7; 0 = none.
    int ChordIntervals(int k) const { return m_chordIntervals[static_cast<size_t>(k - 1)]; }

    // --- Notes and the current chord ---
    static int RelativeNoteNumber(int note);
    // The interval number of a note (1..12) in the current chord; 0 when none.
    int NoteInterval(int note) const;
    // The current chord's notes and intervals from the root of slot Selection()
    // and the type Subscript.
    void SetNotes();
    // Stores the working chord into slot Selection().
    void FillStoreFromBase();
    // Brings slot Selection() back as the working chord; its sounding notes
    // become the chord tones, whatever its type.
    void FillBaseFromStore();
    // The chord's notes are those its strings sound, upward from the Root of
    // slot Selection() (a chord of no catalogue type).
    void SetNotesFromStrings();

    // --- Spelling ---
    // Swaps the spelling of a black-key note (the right mouse button on its root
    // button); natural notes are left alone.
    void KeySharpOrFlat(int index);
    // Shows note `index` in its current spelling everywhere.
    void ChangeSharpOrFlat(int index);
    // Applies the spelling of all five black-key notes.
    void ApplyBlackKeySpellings();
    // The tip of root button `index`.
    QString PutRootMessage(int index) const;

    // --- Files ---
    // The spelling choices of the five black keys, BlackKeys order: 0 the
    // first name, 2 the second.
    std::array<int16_t, 5> Spellings() const;
    // Takes the bank a chord-sequence file brings into a freshly reset bank:
    // slots 1..`records`.size() (LastChord), the chord count, and the spelling
    // choices when the file holds them. Every named slot takes the type its
    // name gives and is shown.
    void TakeBank(std::span<const ChordRecord> records, int count,
                  const std::optional<std::array<int16_t, 5>>& spellings);

    // --- Identification ---
    // HalfTones(d): the note found d semitones above a reference note, 0 = none.
    int HalfTones(int distance) const { return m_halfTones[static_cast<size_t>(distance)]; }
    int DistinctNoteCount() const { return m_distinctCount; }
    int DistinctNotes(int i) const { return m_distinctNotes[static_cast<size_t>(i)]; }
    // Matches of the last identification, j = 1..FoundCount().
    int FoundCount() const { return m_foundCount; }
    int FoundRoot(int j) const { return m_foundChords[static_cast<size_t>(j - 1)].root; }
    int FoundType(int j) const { return m_foundChords[static_cast<size_t>(j - 1)].type; }

    void InitHalfTones();
    void FindHalfTones(int rootTest, int note);
    // Each distinct note as the root, the farthest above the reference first:
    // the catalogue's types whose note set it plays go into the found chords.
    // `distances` are the distinct notes' semitones above the reference and
    // `referenceSet` the set they make seen from it.
    void MatchChordTypes(const std::array<int, MaxFound>& distances, int referenceSet);
    // Names the chord of slot Selection() from its sounding strings. Success -1
    // when at least one catalogue type matches, else 0; message tells the user.
    void FindChord(QString& message, int16_t& success);
    // The found-chords list lines of the last identification, in the order found.
    QStringList FoundChordLines() const;
    // Takes root and type from entry `entry` (0-based) of the found-chords list.
    void SetFromList(int entry);
    // For the chosen type, which strings play each interval. Callers pass an
    // empty message, 1 and -1; Success turns 0 when an interval is missing.
    void ChordCompleteness(QString& message, int intervalPointer, int16_t& success);

private:
    struct FoundChord {
        int16_t root = 0;
        int16_t type = 0;
    };

    static size_t Index(int string) { return static_cast<size_t>(string - 1); }
    ChordRecord& Current() { return m_bank[m_selection]; }
    const ChordRecord& Current() const { return m_bank[m_selection]; }

    ChordFiler& m_filer;
    const UiTextTable& m_texts;
    const Task& m_taskMode;
    ChordListeners m_listeners;

    ChordBank m_bank;
    int m_selection = 0;
    int m_count = 0;
    int m_bankNumber = 1;
    std::array<int16_t, 12> m_sharpFlatState{};
    std::array<int16_t, MaxChordNotes> m_relativeNote{};
    std::array<int16_t, MaxChordNotes> m_chordIntervals{};
    std::array<int16_t, 12> m_halfTones{};
    std::array<int16_t, MaxFound> m_distinctNotes{};
    int m_distinctCount = 0;
    std::array<FoundChord, MaxFound> m_foundChords{};
    int m_foundCount = 0;
};

} // namespace fingrove
