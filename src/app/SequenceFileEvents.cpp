/*
 * Carries out the sequence file commands and lets a loaded file update the windows. Each command
 * first stops any playing strum, then builds a new SequenceSaverClass over the run's context with
 * this object as its host. The saver does the asking, reading and writing, and calls back the host
 * methods below to clear the grid, empty and redraw the stored chords, rebuild the strum list,
 * retune the guitar and show the sequencer tab and tutorial notes.
 */
#include "app/SequenceFileEvents.h"

#include "app/ControlEnabling.h"
#include "app/GuitarEvents.h"
#include "app/MainWindow.h"
#include "app/StrumListEvents.h"
#include "guitar/Fretboard.h"
#include "guitar/GuitarTuning.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/TuningPanel.h"
#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "song/SequenceSaverClass.h"
#include "sound/MCIClass.h"
#include "tasks/Sequencer.h"
#include "tasks/StoredChordBank.h"
#include "tasks/StoredChordStrip.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>

namespace fingrove {

// The leading backslash makes Open treat it as a path inside the program folder.
const QString SequenceFileEvents::BackingTrackFile = QStringLiteral("\\Sequences\\Pentatonic.fgs");

SequenceFileEvents::SequenceFileEvents(RunContext& context, MainWindow& window, ExpertClass& expert,
                                       GuitarEvents& tuning, StrumListEvents& strums,
                                       StoredChordBank& bank)
    : QObject(&window), m_context(context), m_window(window), m_expert(expert), m_tuning(tuning),
      m_strums(strums), m_bank(bank)
{
    connect(window.Menus().NewEntry(), &QAction::triggered, this, [this] { New(); });
    connect(window.Menus().FileEntry(0), &QAction::triggered, this, [this] { Open(); });
    connect(window.Menus().FileEntry(1), &QAction::triggered, this, [this] { Save(); });
    connect(window.Menus().FileEntry(2), &QAction::triggered, this, [this] { SaveAs(); });
    connect(window.Menus().HelpEntries().Lessons, &QAction::triggered, this, [this] {
        StopPlaying();
        // The lessons open through the saver's Lessons source, with no file named.
        Saver().Retrieve(QString(), SequenceSaverClass::OpenFrom::Lessons);
    });
    connect(window.Menus().HelpEntries().BackingTrackDemo, &QAction::triggered, this,
            [this] { Open(BackingTrackFile); });
    // Opening needs no stored chord: it is offered from the start.
    Enable(window.Menus().FileEntry(0), true);
    Enable(window.Menus().HelpEntries().Lessons, true);
    Enable(window.Menus().HelpEntries().BackingTrackDemo, true);
}

SequenceSaverClass SequenceFileEvents::Saver()
{
    RunContext& c = m_context;
    // A saver is made for each command and never kept, so no state lingers between commands.
    return SequenceSaverClass(c, c.Run, c.Texts, c.Dialog(), c.Folder, c.Board(), c.MCI(), this);
}

void SequenceFileEvents::StopPlaying()
{
    if (m_context.MCI().MIDIToggle)
        m_context.MCI().StartStopStrum();
}

void SequenceFileEvents::New()
{
    StopPlaying();
    Saver().TestSave();
    // DeleteAll runs only when the chord object counts at least one chord.
    if (m_context.Chord().Count() > 0)
        m_bank.DeleteAll();
}

bool SequenceFileEvents::Open(const QString& name)
{
    StopPlaying();
    return Saver().Retrieve(name);
}

bool SequenceFileEvents::Save()
{
    StopPlaying();
    return Saver().Save();
}

bool SequenceFileEvents::SaveAs()
{
    StopPlaying();
    return Saver().SaveAs();
}

void SequenceFileEvents::TestSave()
{
    Saver().TestSave();
}

// --- What a load shows ---

void SequenceFileEvents::ClearSequencerGrid()
{
    // Only a current Sequencer task has a grid; with any other task nothing happens.
    if (auto* sequencer = dynamic_cast<Sequencer*>(m_context.Run.CurrentTask))
        sequencer->DeleteChords();
}

void SequenceFileEvents::BankEmptied()
{
    // The old chords' pictures go; the file's are drawn as they are read.
    for (int index = ChordObject::GetLimit - 1; index >= 0; --index)
        m_window.StoredChords().Remove(index);
    // Numbering restarts at bank 1 and the found-chords list is emptied.
    m_context.Chord().SetBankNumber(1);
    m_window.ShowFoundChords({});
}

void SequenceFileEvents::StrumListRebuilt(int position)
{
    m_strums.ShowRestoredList(position);
}

void SequenceFileEvents::RetuneGuitar()
{
    RunContext& c = m_context;
    Fretboard& board = c.Board();
    {
        // Signals are blocked while the list and the capo arrows are set, so their change handlers
        // do not fire on values the file has already applied to the board.
        const QSignalBlocker block(m_window.TuningList());
        m_window.TuningList()->setCurrentIndex(board.OpenString(Neck::Strings + 1));
    }
    {
        const QSignalBlocker block(m_window.CapoArrows());
        m_window.CapoArrows()->setValue(board.CapoFretPosition);
    }
    // The notes are laid out on the new tuning before the capo is placed and the labels are
    // redrawn.
    board.FillFretboardWithNotes();
    board.PositionCapo();
    // A GuitarTuning is built here only to redraw the labels.
    GuitarTuning(c, c, c.Run, c.Texts, c.Filer, c.Dialog(), board, c.Tuning, m_tuning.Panel(),
                 m_expert)
        .Labels();
    m_window.GuitarWindow()->update();
}

void SequenceFileEvents::InitializeSequencer()
{
    // Initialize goes to whichever task is current, if there is one.
    if (m_context.Run.CurrentTask)
        m_context.Run.CurrentTask->Initialize();
}

void SequenceFileEvents::ShowSequencerTab()
{
    m_window.TaskTabs()->setCurrentIndex(TabOf(Task::Sequencer));
}

void SequenceFileEvents::ShowTutorial(const QString& notes)
{
    m_window.ShowTutorialText(notes);
}

} // namespace fingrove
