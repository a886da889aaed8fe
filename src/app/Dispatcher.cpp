/*
 * Carries out the run's CommandCode. The sound switch and the strum are handled on the spot. Every
 * other command goes to the entry chosen by TaskMode, which starts or ends that task's object.
 * Task objects come from the factory and are kept one per task in m_tasks for reuse. m_current
 * owns the running one, and Run.CurrentTask is its raw pointer. A playing strum is stopped around
 * a task change and started again afterwards. TabChanged drives task changes by dispatching
 * EndTask for the old task and StartTask for the new one.
 */
#include "app/Dispatcher.h"

#include "app/MainWindow.h"
#include "app/RootButton.h"
#include "app/TaskBase.h"
#include "program/Dialogs.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace fingrove {

namespace {

// Handles the events queued so far before the next step goes on.
void LetEventsRun()
{
    QCoreApplication::processEvents();
}

} // namespace

Dispatcher::Dispatcher(RunContext& context, MainWindow& window, ExpertClass& expert)
    : m_context(context), m_window(window), m_expert(expert)
{
    // The default factory gives every task a TaskBase; SetTaskFactory replaces it.
    m_factory = [this](Task mode) -> std::shared_ptr<TaskObject> {
        return std::make_shared<TaskBase>(mode, m_context, m_window, m_expert);
    };
}

Dispatcher::~Dispatcher()
{
    // Run.CurrentTask points into m_current, so it is cleared before the owning pointer goes.
    m_context.Run.CurrentTask = nullptr;
}

bool Dispatcher::Strumming()
{
    return m_context.MCI().MIDIToggle;
}

void Dispatcher::Dispatch()
{
    RunContext& c = m_context;
    // Each return path below unsets this wait cursor again.
    m_window.setCursor(Qt::WaitCursor);
    // A view caption printed on the guitar goes with the next command.
    if (ClearGuitarMessage)
        ClearGuitarMessage();

    if (c.Run.CommandCode == Command::SwitchSound) {
        if (Strumming())
            c.MCI().StartStopStrum();
        // Sound follows the sound button: -1 when it is checked, 0 when it is not.
        c.MCI().EnableSound(m_window.SoundButton()->isChecked() ? -1 : 0);
        m_window.unsetCursor();
        return;
    }
    if (c.Run.CommandCode == Command::Strum) {
        c.MCI().StartStopStrum();
        m_window.unsetCursor();
        return;
    }

    // Remembers whether this command stopped a strum, so that only such a strum is started again
    // after the task entry.
    m_resumeStrum = false;
    if (Strumming()) {
        c.MCI().StartStopStrum();
        m_resumeStrum = true;
        LetEventsRun();
    }
    switch (c.Run.TaskMode) {
    case Task::StandardChords: StartStandardTask(); break;
    case Task::DesignerChords: StartDesignTask(); break;
    case Task::UnknownChords: StartUnknownTask(); break;
    case Task::StoredChords: StartStoredTask(); break;
    case Task::Sequencer: StartSequencerTask(); break;
    case Task::None: break;
    }
    LetEventsRun();
    if (m_resumeStrum) {
        c.MCI().StartStopStrum();
        LetEventsRun();
    }
    m_window.unsetCursor();
    // Only task commands reach this reset; the two sound commands return earlier and leave
    // CommandCode as it was.
    c.Run.CommandCode = Command::None;
}

void Dispatcher::StartChordTask(Task mode)
{
    if (m_context.Run.CommandCode == Command::StartTask) {
        StartTask(mode);
    } else if (m_context.Run.CommandCode == Command::EndTask) {
        // The object itself goes when the next task takes its place.
        m_tasks[Slot(mode)].reset();
    }
}

void Dispatcher::StartTask(Task mode)
{
    // The raw pointer and m_current are dropped before the new object is made, so nothing points
    // at the old task while the playback is reset.
    m_context.Run.CurrentTask = nullptr;
    m_current.reset();
    if (!m_tasks[Slot(mode)])
        m_tasks[Slot(mode)] = m_factory(mode);
    ResetPlayback();
    m_current = m_tasks[Slot(mode)];
    m_context.Run.CurrentTask = m_current.get();
    m_current->Exec();
}

void Dispatcher::StartSequencerTask()
{
    if (m_context.Run.CommandCode == Command::StartTask) {
        StartTask(Task::Sequencer);
    } else if (m_context.Run.CommandCode == Command::EndTask) {
        // The sequencer's EndTask first runs the current object once more with CommandCode still
        // EndTask, then drops both the current and the stored object.
        if (m_current)
            m_current->Exec();
        m_context.Run.CurrentTask = nullptr;
        m_current.reset();
        m_tasks[Slot(Task::Sequencer)].reset();
    }
}

void Dispatcher::ResetPlayback()
{
    if (Strumming())
        m_context.MCI().StartStopStrum();
    if (HideAllNotes)
        HideAllNotes();
    m_context.Sequence().ResetPlayRange();
}

// Only applies when no chord is stored. E.g. with TaskMode Standard and the Sequencer tab chosen,
// the message shows and Standard comes back. When the previous task was Stored chords, which is
// also empty, Designer chords comes back instead.
Task Dispatcher::CheckStoredChords(int selectedTab)
{
    RunContext& c = m_context;
    if (c.Chord().Count() > 0)
        return Task::None;
    if (selectedTab == TabOf(Task::Sequencer)) {
        c.Dialog().MessageBox(c.UiText(TextId::NoChordsForSequencer),
                              c.UiText(TextId::NoChordsForSequencerTitle), DialogButtons::Ok,
                              DialogIcon::Warning);
        return c.Run.PreviousTask == Task::StoredChords ? Task::DesignerChords : c.Run.TaskMode;
    }
    if (selectedTab == TabOf(Task::StoredChords)) {
        c.Dialog().MessageBox(c.UiText(TextId::NoStoredChords),
                              c.UiText(TextId::NoStoredChordsTitle), DialogButtons::Ok,
                              DialogIcon::Warning);
        return c.Run.TaskMode;
    }
    return Task::None;
}

// Silently, signals are blocked so TabChanged does not run. Choosing the tab already shown changes
// no index, so TabChanged is called directly to run the task again.
void Dispatcher::SelectTab(int tab, bool silently)
{
    QTabBar* tabs = m_window.TaskTabs();
    if (silently) {
        const QSignalBlocker block(tabs);
        tabs->setCurrentIndex(tab);
    } else if (tabs->currentIndex() == tab) {
        TabChanged(tab, tab);
    } else {
        tabs->setCurrentIndex(tab);
    }
}

void Dispatcher::TabChanged(int tab, int previousTab)
{
    RunContext& c = m_context;
    if (c.Run.StrumSetupActive) {
        // Put the tabs back without running this handler again.
        SelectTab(previousTab, true);
        return;
    }
    // Before start-up is done, a tab change only reaches the demonstration check below.
    if (c.Run.StartUpDone) {
        const Task back = CheckStoredChords(tab);
        if (back != Task::None) {
            SelectTab(TabOf(back), false);
            return;
        }
        c.Run.PreviousTask = c.Run.TaskMode;
        c.Run.CommandCode = Command::EndTask;
        Dispatch();
        c.Run.TaskMode = TaskOfTab(tab);
        // Unknown, Stored and Sequencer (the values from UnknownChords on) drop the chord selector
        // and the highlight on the selected root button; SelectedRoot counts from 1.
        if (c.Run.TaskMode >= Task::UnknownChords) {
            if (UnloadChordSelector)
                UnloadChordSelector();
            if (RootButton* selected = m_window.Root(c.Chord().SelectedRoot - 1))
                selected->SetHighlighted(false);
        }
        c.Run.CommandCode = Command::StartTask;
        Dispatch();
    }
    // Any tab change that gets past the two early returns ends a running demonstration.
    if (c.Run.DemoActive && EndDemonstration)
        EndDemonstration();
}

} // namespace fingrove
