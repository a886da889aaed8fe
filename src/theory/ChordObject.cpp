/*
 * Keeps the chord bank and the working chord, and tells any listener that is present what changes.
 * Slot 0 is the working chord and slots 1 and up hold stored chords; Current() is the slot picked
 * by SetSelection. Note numbers run 1..12 from A, folded through ChordFiler::Fold. SetNotes builds
 * the chord's notes from its catalogue type, and SetNotesFromStrings builds them from the sounding
 * strings. Each black key has a spelling state that drives the shared note names in ChordFiler,
 * the root buttons and the selector.
 */
#include "theory/ChordObject.h"

#include "text/UiTextId.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordPointerListener.h"
#include "theory/ChordSelectorListener.h"
#include "theory/ChordWindowListener.h"
#include "theory/FretboardListener.h"

#include <algorithm>

namespace fingrove {

namespace {

// Bitmaps of the root buttons: note index × 10 + spelling state + 1, and + 2 for
// the pressed look.
constexpr int RootPictureBase = 1;

} // namespace

ChordObject::ChordObject(ChordFiler& filer, const UiTextTable& texts, const Task& taskMode)
    : m_filer(filer), m_texts(texts), m_taskMode(taskMode)
{
    // Both the working chord and the first stored slot start at root A (1).
    m_bank[0].Root = 1;
    m_bank[1].Root = 1;
    m_sharpFlatState.fill(Natural);
    // Black keys start at spelling 0; every other key stays Natural and is never toggled.
    for (int index : BlackKeys)
        m_sharpFlatState[static_cast<size_t>(index)] = 0;
}

int ChordObject::RelativeNoteNumber(int note)
{
    // For example, 13 gives 1 and 0 gives 12.
    return ChordFiler::Fold(note);
}

void ChordObject::SetRoot(int note)
{
    Current().Root = static_cast<int16_t>(RelativeNoteNumber(note));
}

void ChordObject::SetSelection(int slot)
{
    if (slot < 0)
        return;
    // Selecting a slot beyond the bank grows the bank first, so Current() always refers to an
    // existing record.
    m_bank.GrowTo(slot);
    m_selection = slot;
}

void ChordObject::SetCount(int count)
{
    m_count = count;
    if (m_listeners.Window)
        m_listeners.Window->EnableFileChoice(count > 0);
    if (m_listeners.Pointer)
        m_listeners.Pointer->ChordCountChanged(count);
}

void ChordObject::SetBankNumber(int page)
{
    // With integer division, a short last page is not counted; when no full page exists, pages is
    // 0 and page becomes 1.
    const int pages = Last() / VisibleChords;
    // Only pages that exist: the page spin button asks for one beyond either end.
    if (page > pages)
        page = pages;
    if (page <= 0)
        page = 1;
    m_bankNumber = page;
    ChordWindowListener* window = m_listeners.Window;
    if (!window)
        return;
    window->ShowBankNumber(page);
    for (int b = 1; b <= pages; ++b) {
        for (int c = 0; c < VisibleChords; ++c) {
            const int index = c + VisibleChords * (b - 1);
            // Picture index maps to bank slot index + 1 because slot 0 is the working chord; a
            // picture shows only on the chosen page and only when its slot holds a chord.
            window->ShowStoredChordPicture(index, b == page && !m_bank[index + 1].IsEmpty());
        }
    }
}

void ChordObject::SetPointer(int chordNumber)
{
    // The pointer listener hears the number before the selection moves.
    if (m_listeners.Pointer)
        m_listeners.Pointer->SetChordNumber(chordNumber);
    SetSelection(chordNumber);
}

int ChordObject::NoteInterval(int note) const
{
    int interval = 0;
    // When a note appears twice, the later entry wins; a note not in the chord gives 0.
    for (int k = 1; k <= MaxChordNotes; ++k) {
        if (RelativeNote(k) == note)
            interval = ChordIntervals(k);
    }
    return interval;
}

void ChordObject::SetNotes()
{
    m_chordIntervals.fill(0);
    std::fill(m_relativeNote.begin() + 1, m_relativeNote.end(), 0);
    const int root = Current().Root;
    m_relativeNote[0] = static_cast<int16_t>(root);
    // Each note of the type's set, from the root upward, as an interval number.
    const int set = m_filer.ChordClassInteger(Subscript);
    int k = 0;
    // Set bit b becomes interval b + 1, so a set with bits 0, 4 and 7 gives intervals 1, 5 and 8,
    // in rising order.
    for (int bit = 0; bit < 12 && k < MaxChordNotes; ++bit) {
        if (set & (1 << bit))
            m_chordIntervals[static_cast<size_t>(k++)] = static_cast<int16_t>(bit + 1);
    }
    for (int entry = 2; entry <= MaxChordNotes; ++entry) {
        const int interval = ChordIntervals(entry);
        if (interval != 0) {
            // Entry 1 stays the root; with root A (1), interval 5 gives note 5.
            m_relativeNote[static_cast<size_t>(entry - 1)] =
                static_cast<int16_t>(RelativeNoteNumber(root + interval - 1));
        }
    }
}

void ChordObject::FillStoreFromBase()
{
    const ChordRecord& base = m_bank[0];
    ChordRecord& store = Current();
    store.Note = base.Note;
    store.Fret = base.Fret;
    store.Mute = base.Mute;
    store.Root = base.Root;
    store.Name = base.Name;
    // Interval and Finger are not copied, and the stored type is the current Subscript.
    store.ChordType = Subscript;
}

void ChordObject::FillBaseFromStore()
{
    // The fretboard is told before slot 0 is overwritten; Root is not copied.
    if (m_listeners.Fretboard)
        m_listeners.Fretboard->SeeChordNotes(0);
    const ChordRecord& store = Current();
    ChordRecord& base = m_bank[0];
    base.Name = store.Name;
    base.Note = store.Note;
    base.Fret = store.Fret;
    base.Mute = store.Mute;
    SetNotesFromStrings();
}

void ChordObject::SetNotesFromStrings()
{
    const ChordRecord& chord = Current();
    m_relativeNote.fill(0);
    m_relativeNote[0] = chord.Root;
    InitHalfTones();
    // Putting the root at distance 0 keeps it first, whether or not a string plays it.
    m_halfTones[0] = chord.Root;
    for (int s = 1; s <= Neck::Strings; ++s) {
        const size_t i = Index(s);
        if (chord.Mute[i] == StringState::Sounds)
            FindHalfTones(chord.Root, RelativeNoteNumber(chord.Note[i]));
    }
    // The notes that sound, upward from the root.
    size_t entry = 1;
    // Doubled notes share one distance, so each sounding note is listed once, in rising order
    // above the root.
    for (size_t d = 1; d < m_halfTones.size() && entry < m_relativeNote.size(); ++d) {
        if (m_halfTones[d] != 0)
            m_relativeNote[entry++] = m_halfTones[d];
    }
}

void ChordObject::KeySharpOrFlat(int index)
{
    int16_t& state = m_sharpFlatState[static_cast<size_t>(index)];
    if (state == Natural)
        return;
    // A black key flips between states 0 and 2.
    state = static_cast<int16_t>(2 - state);
    ChangeSharpOrFlat(index);
}

void ChordObject::ChangeSharpOrFlat(int index)
{
    // A natural note has one spelling, its first.
    const int state = std::max<int>(0, m_sharpFlatState[static_cast<size_t>(index)]);
    const QString name = m_texts.UiText(TextId::NoteName(index + 1, state));
    m_filer.SetNotes(index + 1, name);
    if (ChordWindowListener* window = m_listeners.Window) {
        // With index 1 and state 2, the normal picture is 13 and the pressed one is 14.
        const int picture = index * 10 + state + RootPictureBase;
        window->SetRootButtonPictures(index, picture, picture + 1);
        window->CaptionNoteEntries(index, name);
    }
    if (m_listeners.Selector)
        m_listeners.Selector->SetFirstNoteName(index, name);
}

void ChordObject::ApplyBlackKeySpellings()
{
    for (int index : BlackKeys)
        ChangeSharpOrFlat(index);
}

QString ChordObject::PutRootMessage(int index) const
{
    const int state = m_sharpFlatState[static_cast<size_t>(index)];
    // Notes folds index + Transposition + 1 back into 1..12.
    if (state == Natural)
        return m_texts.UiText(TextId::ChangeRootTip) + m_filer.Notes(index + Transposition + 1);
    // The spelling not in use.
    return m_texts.UiText(TextId::NoteCouldBe) +
           m_texts.UiText(TextId::NoteName(index + 1, TextId::SecondSpelling - state)) +
           m_texts.UiText(TextId::SentenceEnd) + m_texts.UiText(TextId::ClickOtherButtonHint);
}

std::array<int16_t, 5> ChordObject::Spellings() const
{
    std::array<int16_t, 5> spellings{};
    for (size_t i = 0; i < spellings.size(); ++i)
        spellings[i] = static_cast<int16_t>(
            std::max<int>(0, m_sharpFlatState[static_cast<size_t>(BlackKeys[i])]));
    return spellings;
}

void ChordObject::TakeBank(std::span<const ChordRecord> records, int count,
                           const std::optional<std::array<int16_t, 5>>& spellings)
{
    // At most GetLimit records are taken, whatever count says.
    LastChord = static_cast<int16_t>(std::min<size_t>(records.size(), GetLimit));
    SetCount(count);
    for (int slot = 1; slot <= LastChord; ++slot) {
        const ChordRecord& record = records[static_cast<size_t>(slot - 1)];
        SetSelection(slot);
        ChordRecord& chord = Current();
        // SetRoot folds the stored root into 1..12.
        SetRoot(record.Root);
        chord.Name = ChordRecord::FitName(record.Name);
        chord.Note = record.Note;
        chord.Fret = record.Fret;
        chord.Interval = record.Interval;
        chord.Finger = record.Finger;
        chord.Mute = record.Mute;
    }
    if (spellings) {
        for (size_t i = 0; i < BlackKeys.size(); ++i) {
            const int index = BlackKeys[i];
            // Any choice but the first spelling is the second one.
            const int16_t state = (*spellings)[i] != 0 ? 2 : 0;
            // Only keys whose state changes are passed to ChangeSharpOrFlat, so unchanged keys
            // send no updates.
            if (state != m_sharpFlatState[static_cast<size_t>(index)]) {
                m_sharpFlatState[static_cast<size_t>(index)] = state;
                ChangeSharpOrFlat(index);
            }
        }
    }
    // This pass runs after every record and spelling is in place. Slots with blank names are
    // skipped, and the selection is left on the last named slot.
    for (int slot = 1; slot <= LastChord; ++slot) {
        const QString name = m_bank[slot].Name.trimmed();
        if (name.isEmpty())
            continue;
        SetSelection(slot);
        SetChordType(m_filer.ChrdTypeByStr(name));
        if (m_listeners.Window)
            m_listeners.Window->DisplaySavedChord(slot);
    }
}

} // namespace fingrove
