/*
 * Keeps the stored chords in the chord object's slots. Slot 0 is the working chord and slots
 * 1..LastChord are stored chords; a deleted slot stays empty until a later save reuses it. Saving
 * copies slot 0 into a free slot and draws its picture on the strip. Showing copies a slot back
 * into slot 0 and onto the neck. Deleting removes the picture and the sequence's use of the chord
 * and lowers the count. Reset rebuilds the chord object, sequence, strum list, tempo and tuning
 * labels once the bank is emptied.
 */
#include "tasks/StoredChordBank.h"

#include "app/ControlEnabling.h"
#include "app/GuitarEvents.h"
#include "app/MainWindow.h"
#include "app/StrumListEvents.h"
#include "guitar/ChordDiagram.h"
#include "guitar/Fretboard.h"
#include "guitar/GuitarTuning.h"
#include "guitar/ui/TuningPanel.h"
#include "program/Dialogs.h"
#include "program/TaskObject.h"
#include "program/TempoScale.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "strums/StrumListClass.h"
#include "tasks/StoredChordPicture.h"
#include "tasks/StoredChordStrip.h"
#include "text/ExpertClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

namespace fingrove {

namespace {

constexpr int DesignerChordsTab = TabOf(Task::DesignerChords);
// A chord whose fretted notes reach over more frets than this is hard to play.
constexpr int FingerSpan = 4;

// Handles pending events so strip changes appear at once; other queued handlers may run here too.
void LetEventsRun()
{
    QCoreApplication::processEvents();
}

} // namespace

StoredChordBank::StoredChordBank(RunContext& context, MainWindow& window, ExpertClass& expert,
                                 StrumListEvents& strums, GuitarEvents& tuning)
    : m_context(context), m_window(window), m_expert(expert), m_strums(strums), m_tuning(tuning)
{
}

StoredChordStrip& StoredChordBank::Strip()
{
    return m_window.StoredChords();
}

void StoredChordBank::EnableDeleting(bool on)
{
    Enable(m_window.TaskButtons().Delete, on);
    Enable(m_window.TaskButtons().DeleteAll, on);
    Enable(m_window.Menus().EditEntries().Delete, on);
    Enable(m_window.Menus().EditEntries().DeleteAll, on);
}

void StoredChordBank::SaveSequenceChord(int known)
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    // The standard-chords tour needs an empty bank.
    Enable(m_window.Menus().HelpEntries().StandardChordsDemo, false);

    // The bank is full once Count reaches GetLimit.
    if (chord.Count() >= ChordObject::GetLimit) {
        c.Dialog().MessageBox(c.UiText(TextId::YouMayStoreUpTo) + QString::number(chord.Last()) +
                                  c.UiText(TextId::DeleteAnotherFirst),
                              c.UiText(TextId::TooManyChordsTitle), DialogButtons::Ok,
                              DialogIcon::Warning);
        return;
    }

    int min = 0;
    int lowest = 0;
    int max = 0;
    // The spread is max minus lowest on the working chord with the current capo. For example,
    // lowest 3 and max 8 gives 5, which is more than FingerSpan, so the user is asked.
    ChordDiagram::FindMinFret(chord.Record(0), c.Board().CapoFretPosition, min, lowest, max);
    if (max - lowest > FingerSpan &&
        c.Dialog().MessageBox(c.UiText(TextId::FingerSpanQuestion),
                              c.UiText(TextId::FingerSpanTitle), DialogButtons::YesNo,
                              DialogIcon::Warning) != DialogAnswer::Yes)
        return;

    // The first slot a delete left empty, else a new one after the last used.
    int slot = chord.LastChord + 1;
    // For example, with LastChord 5 and slot 3 empty, slot 3 is used. With no empty slot, slot 6
    // is used and LastChord becomes 6.
    for (int s = 1; s <= chord.LastChord; ++s) {
        if (chord.Record(s).IsEmpty()) {
            slot = s;
            break;
        }
    }
    if (slot > chord.LastChord)
        chord.LastChord = static_cast<int16_t>(slot);
    chord.SetCount(chord.Count() + 1);
    // The selection points at the new slot so the copy from slot 0 and the naming in
    // DisplaySavedChord act on it. It then returns to 0 so later edits touch the working chord.
    chord.SetSelection(slot);
    chord.FillStoreFromBase();
    DisplaySavedChord(slot, known);
    chord.SetSelection(0);
}

void StoredChordBank::CheckSavedChord(int16_t& flag)
{
    RunContext& c = m_context;
    const ChordRecord& working = c.Chord().Record(0);
    for (int s = Neck::Strings; s >= 1; --s) {
        // Strings are numbered 1..Strings, so string s is at index s-1; any sounding string sets
        // the flag.
        if (working.Mute[static_cast<size_t>(s - 1)] == StringState::Sounds)
            flag = -1;
    }
    if (flag == 0) {
        c.Dialog().MessageBox(c.UiText(TextId::NoNotesMessage), c.UiText(TextId::NoNotesTitle),
                              DialogButtons::Ok, DialogIcon::Warning);
    }
}

void StoredChordBank::DisplaySavedChord(int pointer, int known)
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    if (known == -1) {
        const int selection = chord.Selection();
        // The slot is selected only for naming, and the caller's selection is restored afterwards.
        chord.SetSelection(pointer);
        chord.SetName(c.Filer.ShortName(chord.Subscript));
        chord.SetChordType(chord.Subscript);
        chord.SetSelection(selection);
    }
    Strip().Display(pointer);
    LetEventsRun();
}

void StoredChordBank::MarkSelection(int index)
{
    ChordObject& chord = m_context.Chord();
    // Picture indexes are 0-based, one below the slot; a missing picture is skipped.
    if (StoredChordPicture* old = Strip().Picture(chord.OldSelection))
        old->SetSelected(false);
    if (StoredChordPicture* picture = Strip().Picture(index))
        picture->SetSelected(true);
    chord.OldSelection = static_cast<int16_t>(index);
}

void StoredChordBank::ShowStoredChord()
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    MarkSelection(chord.Selection() - 1);
    // Copies the selected slot into slot 0, the working chord that the neck and note display read.
    chord.FillBaseFromStore();
    m_window.WriteNotes(0);
    c.Board().SeeChordNotes(0);
    c.Board().AutoHoldString();
    EnableDeleting(true);
}

void StoredChordBank::DeleteSelected()
{
    ChordObject& chord = m_context.Chord();
    const int slot = chord.Selection();
    // Only a stored chord can go: not the working chord, not an empty slot.
    if (slot < 1 || slot > chord.LastChord || chord.Record(slot).IsEmpty())
        return;
    Strip().Remove(slot - 1);
    LetEventsRun();
    Enable(m_window.TaskButtons().Delete, false);
    Enable(m_window.Menus().EditEntries().Delete, false);
    chord.SetName(QString());
    m_context.Sequence().RemoveChord(slot);
    chord.SetCount(chord.Count() - 1);
}

void StoredChordBank::DeleteAll()
{
    ChordObject& chord = m_context.Chord();
    // Every slot up to LastChord is selected in turn; DeleteSelected skips the empty ones.
    for (int slot = 1; slot <= chord.LastChord; ++slot) {
        chord.SetSelection(slot);
        DeleteSelected();
    }
    Reset();
}

void StoredChordBank::Reset()
{
    // Held as references: choosing another tab below may end the task in force.
    RunContext& c = m_context;
    MainWindow& window = m_window;
    ExpertClass& expert = m_expert;

    // Nothing may play from the objects about to go.
    if (c.MCI().MIDIToggle)
        c.MCI().StartStopStrum();
    // A fresh chord object (empty bank, page 1, first spellings, no
    // transposition), sequence and pick table.
    c.ResetChordObject();
    c.Chord().SetBankNumber(1);

    window.ShowFoundChords({});
    c.MCI().InitJazz();
    // The strum list afresh, its first strum chosen, at 120 beats a minute.
    c.Strums().Init();
    m_strums.FillList();
    m_strums.ChooseStrum(0);
    window.TempoSlider()->setValue(TempoScale::StandardPosition);
    c.MCI().SetTempo(TempoScale::FactorAt(TempoScale::StandardPosition));
    c.Chord().SetRoot(1);
    // A temporary GuitarTuning is built from the context's parts only to redraw the tuning labels.
    GuitarTuning(c, c, c.Run, c.Texts, c.Filer, c.Dialog(), c.Board(), c.Tuning, m_tuning.Panel(),
                 expert)
        .Labels();

    // Once sequence files exist, reading one skips the change of task.
    if (c.Run.TaskMode > Task::UnknownChords) {
        window.TaskTabs()->setCurrentIndex(DesignerChordsTab);
    }
    c.Sequence().SetPointer(0);
    c.Chord().Subscript = 0;
    // The running task, if any, initializes itself against the fresh objects.
    if (c.Run.CurrentTask)
        c.Run.CurrentTask->Initialize();

    c.Chord().ApplyBlackKeySpellings();
}

} // namespace fingrove
