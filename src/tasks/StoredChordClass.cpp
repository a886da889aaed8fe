#include "tasks/StoredChordClass.h"

#include "app/ControlEnabling.h"
#include "app/GuitarEvents.h"
#include "app/MainWindow.h"
#include "app/SequenceFileEvents.h"
#include "app/StrumListEvents.h"
#include "guitar/ChordDiagram.h"
#include "guitar/Fretboard.h"
#include "guitar/GuitarTuning.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/TuningPanel.h"
#include "program/Dialogs.h"
#include "program/TempoScale.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "strums/StrumListClass.h"
#include "tasks/StoredChordPicture.h"
#include "tasks/StoredChordStrip.h"
#include "text/ExpertClass.h"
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

void LetEventsRun()
{
    QCoreApplication::processEvents();
}

} // namespace

StoredChordClass::StoredChordClass(RunContext& context, MainWindow& window, ExpertClass& expert)
    : TaskBase(Task::StoredChords, context, window, expert)
{
}

StoredChordClass::~StoredChordClass()
{
    // The task showed a stored slot; the next task works on the working chord.
    m_context.Chord().SetSelection(0);
}

StoredChordStrip& StoredChordClass::Strip()
{
    return m_window.StoredChords();
}

void StoredChordClass::EnableDeleting(bool on)
{
    Enable(m_window.TaskButtons().Delete, on);
    Enable(m_window.TaskButtons().DeleteAll, on);
    Enable(m_window.EditEntries().Delete, on);
    Enable(m_window.EditEntries().DeleteAll, on);
}

// --- Storing ---

void StoredChordClass::SaveSequenceChord(int known)
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    // The standard-chords tour needs an empty bank.
    Enable(m_window.HelpEntries().StandardChordsDemo, false);

    if (chord.Count() >= ChordObject::GetLimit) {
        c.Dialog().MessageBox(c.UiText(47) + QString::number(chord.Last()) + c.UiText(306),
                              c.UiText(48), DialogButtons::Ok, DialogIcon::Warning);
        return;
    }

    int min = 0;
    int lowest = 0;
    int max = 0;
    ChordDiagram::FindMinFret(chord.Record(0), c.Board().CapoFretPosition, min, lowest, max);
    if (max - lowest > FingerSpan &&
        c.Dialog().MessageBox(c.UiText(45), c.UiText(46), DialogButtons::YesNo,
                              DialogIcon::Warning) != DialogAnswer::Yes)
        return;

    // The first slot a delete left empty, else a new one after the last used.
    int slot = chord.LastChord + 1;
    for (int s = 1; s <= chord.LastChord; ++s) {
        if (chord.Record(s).IsEmpty()) {
            slot = s;
            break;
        }
    }
    if (slot > chord.LastChord)
        chord.LastChord = static_cast<int16_t>(slot);
    chord.SetCount(chord.Count() + 1);
    chord.SetSelection(slot);
    chord.FillStoreFromBase();
    DisplaySavedChord(slot, known);
    chord.SetSelection(0);
}

void StoredChordClass::CheckSavedChord(int16_t& flag)
{
    RunContext& c = m_context;
    const ChordRecord& working = c.Chord().Record(0);
    for (int s = Neck::Strings; s >= 1; --s) {
        if (working.Mute[static_cast<size_t>(s - 1)] == StringState::Sounds)
            flag = -1;
    }
    if (flag == 0) {
        c.Dialog().MessageBox(c.UiText(340), c.UiText(341), DialogButtons::Ok, DialogIcon::Warning);
    }
}

void StoredChordClass::DisplaySavedChord(int pointer, int known)
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    if (known == -1) {
        const int selection = chord.Selection();
        chord.SetSelection(pointer);
        chord.SetName(c.Filer.ShortName(chord.Subscript));
        chord.SetChordType(chord.Subscript);
        chord.SetSelection(selection);
    }
    Strip().Display(pointer);
    LetEventsRun();
}

// --- Showing ---

void StoredChordClass::MarkSelection(int index)
{
    ChordObject& chord = m_context.Chord();
    if (StoredChordPicture* old = Strip().Picture(chord.OldSelection))
        old->SetSelected(false);
    if (StoredChordPicture* picture = Strip().Picture(index))
        picture->SetSelected(true);
    chord.OldSelection = static_cast<int16_t>(index);
}

void StoredChordClass::ShowStoredChord()
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    MarkSelection(chord.Selection() - 1);
    chord.FillBaseFromStore();
    m_window.WriteNotes(0);
    c.Board().SeeChordNotes(0);
    c.Board().AutoHoldString();
    EnableDeleting(true);
}

// --- Deleting ---

void StoredChordClass::DeleteSelected()
{
    ChordObject& chord = m_context.Chord();
    const int slot = chord.Selection();
    // Only a stored chord can go: not the working chord, not an empty slot.
    if (slot < 1 || slot > chord.LastChord || chord.Record(slot).IsEmpty())
        return;
    Strip().Remove(slot - 1);
    LetEventsRun();
    Enable(m_window.TaskButtons().Delete, false);
    Enable(m_window.EditEntries().Delete, false);
    chord.SetName(QString());
    m_context.Sequence().RemoveChord(slot);
    chord.SetCount(chord.Count() - 1);
}

void StoredChordClass::DeleteAll()
{
    ChordObject& chord = m_context.Chord();
    for (int slot = 1; slot <= chord.LastChord; ++slot) {
        chord.SetSelection(slot);
        DeleteSelected();
    }
    Reset();
}

void StoredChordClass::Reset()
{
    // Held as references: choosing another tab below may end this task.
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
    if (auto* strums = window.findChild<StrumListEvents*>()) {
        strums->FillList();
        strums->ChooseStrum(0);
    }
    window.TempoSlider()->setValue(TempoScale::StandardPosition);
    c.MCI().SetTempo(TempoScale::FactorAt(TempoScale::StandardPosition));
    c.Chord().SetRoot(1);
    if (auto* tuning = window.findChild<GuitarEvents*>())
        GuitarTuning(c, c, c.Run, c.Texts, c.Filer, c.Dialog(), c.Board(), c.Tuning,
                     tuning->Panel(), expert)
            .Labels();

    // Once sequence files exist, reading one skips the change of task.
    if (c.Run.TaskMode > Task::UnknownChords) {
        window.TaskTabs()->setCurrentIndex(DesignerChordsTab);
    }
    c.Sequence().SetPointer(0);
    c.Chord().Subscript = 0;
    if (c.Run.CurrentTask)
        c.Run.CurrentTask->Initialize();

    c.Chord().ApplyBlackKeySpellings();
}

// --- The task ---

void StoredChordClass::Exec()
{
    // A reset may switch to another task, which releases this one.
    const auto keepAlive = weak_from_this().lock();
    RunContext& c = m_context;
    switch (c.Run.CommandCode) {
    case Command::StartTask:
        Strip().SetTips(c.UiText(96), c.Chord().LastChord);
        // Here the Store button saves the chords on disk.
        m_window.TaskButtons().Store->setText(c.UiText(300).remove(u'&'));
        m_window.TaskButtons().Store->setToolTip(c.UiText(258));
        m_window.TaskButtons().DeleteAll->setToolTip(c.UiText(113));
        m_window.TaskButtons().Delete->setToolTip(c.UiText(93));
        m_window.StrumButton()->setToolTip(c.UiText(257));
        Initialize();
        break;
    case Command::Delete:
        DeleteSelected();
        if (c.Chord().Count() == 0)
            Reset();
        break;
    case Command::Store:
        // The chords and their sequence go to a file.
        if (auto* files = m_window.findChild<SequenceFileEvents*>())
            files->Save();
        break;
    case Command::ShowStoredChord:
        EnableDeleting(false);
        ShowStoredChord();
        break;
    case Command::DeleteAll: DeleteAll(); break;
    default: break;
    }
    if (!c.Run.StrumSetupActive)
        TutorialMessage();
    c.Run.CommandCode = Command::None;
}

void StoredChordClass::TutorialMessage()
{
    RunContext& c = m_context;
    switch (c.Run.CommandCode) {
    case Command::Delete: m_expert.MainMessage(c.UiText(36), -1); break;
    case Command::Store: m_expert.MainMessage(c.UiText(288), -1); break;
    case Command::ShowStoredChord: {
        const ChordObject& chord = c.Chord();
        const QString text = c.Filer.Notes(chord.Root()).trimmed() + u' ' + chord.Name().trimmed() +
                             QStringLiteral(".  ") + c.UiText(23);
        m_expert.MainMessage(text, -1);
        break;
    }
    default: break;
    }
}

void StoredChordClass::Initialize()
{
    RunContext& c = m_context;
    if (c.Run.StrumSetupActive)
        return;
    Enable(m_window.HelpEntries().StandardChordsDemo, false);
    m_expert.Init(QString::fromLatin1(Ring(Task::StoredChords)), HelpContext(Task::StoredChords));
    m_expert.RollHelp();
    // In this task the neck only shows the chord.
    c.Sequence().ResetPlayRange();
    if (Guitar* guitar = m_window.GuitarWindow())
        guitar->setEnabled(false);
    m_window.TaskButtons().DeleteAll->setText(c.UiText(225));
    m_window.EditEntries().DeleteAll->setText(c.UiText(296));
    TaskBase::Initialize();
    ChooseFirstStoredChord();
}

void StoredChordClass::ChooseFirstStoredChord()
{
    RunContext& c = m_context;
    ChordObject& chord = c.Chord();
    // The chord picked last, while it is still stored (a picture clicked in
    // another task picks it too).
    const int picked = chord.Selection();
    if (picked < 1 || picked > chord.LastChord || chord.Record(picked).IsEmpty()) {
        // The first stored chord of the page shown, else of the pages before it.
        int found = 0;
        for (int page = chord.BankNumber(); page >= 1 && found == 0; --page) {
            if (page != chord.BankNumber())
                chord.SetBankNumber(page);
            const int first = (page - 1) * ChordObject::VisibleChords + 1;
            for (int slot = first; slot < first + ChordObject::VisibleChords; ++slot) {
                if (slot <= chord.LastChord && !chord.Record(slot).IsEmpty()) {
                    found = slot;
                    break;
                }
            }
        }
        if (found == 0)
            return;
        chord.SetPointer(found);
    }
    c.Run.CommandCode = Command::ShowStoredChord;
    ShowStoredChord();
}

} // namespace fingrove
