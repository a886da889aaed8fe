#include "app/Dispatcher.h"

#include "program/Dialogs.h"
#include "app/MainWindow.h"
#include "app/RootButton.h"
#include "program/RunContext.h"
#include "app/TaskBase.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace fingrove {

namespace {

void LetEventsRun()
{
    QCoreApplication::processEvents();
}

} // namespace

Dispatcher::Dispatcher(RunContext& context, MainWindow& window, ExpertClass& expert)
    : m_context(context), m_window(window), m_expert(expert)
{
    m_factory = [this](int mode) -> std::shared_ptr<TaskObject> {
        return std::make_shared<TaskBase>(mode, m_context, m_window, m_expert);
    };
}

Dispatcher::~Dispatcher()
{
    m_context.CurrentTask = nullptr;
}

bool Dispatcher::Strumming()
{
    return m_context.MCI().MIDIToggle;
}

void Dispatcher::Dispatch()
{
    RunContext& c = m_context;
    m_window.setCursor(Qt::WaitCursor);
    // A view caption printed on the guitar goes with the next command.
    if (ClearGuitarMessage)
        ClearGuitarMessage();

    if (c.CommandCode == 26) {
        if (Strumming())
            c.MCI().StartStopStrum();
        c.MCI().EnableSound(m_window.SoundButton()->isChecked() ? -1 : 0);
        m_window.unsetCursor();
        return;
    }
    if (c.CommandCode == 13) {
        c.MCI().StartStopStrum();
        m_window.unsetCursor();
        return;
    }

    m_resumeStrum = false;
    if (Strumming()) {
        c.MCI().StartStopStrum();
        m_resumeStrum = true;
        LetEventsRun();
    }
    switch (c.TaskMode) {
    case 1: StartStandardTask(); break;
    case 2: StartDesignTask(); break;
    case 3: StartUnknownTask(); break;
    case 4: StartStoredTask(); break;
    case 5: StartSequencerTask(); break;
    default: break;
    }
    LetEventsRun();
    if (m_resumeStrum) {
        c.MCI().StartStopStrum();
        LetEventsRun();
    }
    m_window.unsetCursor();
    c.CommandCode = 0;
}

void Dispatcher::StartChordTask(int mode)
{
    if (m_context.CommandCode == 1) {
        StartTask(mode);
    } else if (m_context.CommandCode == 2) {
        // The object itself goes when the next task takes its place.
        m_tasks[mode].reset();
    }
}

void Dispatcher::StartTask(int mode)
{
    m_context.CurrentTask = nullptr;
    m_current.reset();
    if (!m_tasks[mode])
        m_tasks[mode] = m_factory(mode);
    ResetPlayback();
    m_current = m_tasks[mode];
    m_context.CurrentTask = m_current.get();
    m_current->Exec();
}

void Dispatcher::StartSequencerTask()
{
    if (m_context.CommandCode == 1) {
        StartTask(5);
    } else if (m_context.CommandCode == 2) {
        if (m_current)
            m_current->Exec();
        m_context.CurrentTask = nullptr;
        m_current.reset();
        m_tasks[5].reset();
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

int16_t Dispatcher::CheckStoredChords(int selectedTab)
{
    RunContext& c = m_context;
    if (c.Chord().Count() > 0)
        return 0;
    if (selectedTab == 4) {
        c.Dialog->MessageBox(c.UiText(281), c.UiText(282), DialogButtons::Ok, DialogIcon::Warning);
        return c.PreviousTask == 4 ? 2 : c.TaskMode;
    }
    if (selectedTab == 3) {
        c.Dialog->MessageBox(c.UiText(61), c.UiText(62), DialogButtons::Ok, DialogIcon::Warning);
        return c.TaskMode;
    }
    return 0;
}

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
    if (c.StrumSetupActive) {
        // Put the tabs back without running this handler again.
        SelectTab(previousTab, true);
        return;
    }
    if (c.StartUpDone) {
        const int16_t back = CheckStoredChords(tab);
        if (back > 0) {
            SelectTab(back - 1, false);
            return;
        }
        c.PreviousTask = c.TaskMode;
        c.CommandCode = 2;
        Dispatch();
        c.TaskMode = static_cast<int16_t>(tab + 1);
        if (c.TaskMode >= 3) {
            if (UnloadChordSelector)
                UnloadChordSelector();
            if (RootButton* selected = m_window.Root(c.Chord().SelectedRoot - 1))
                selected->SetHighlighted(false);
        }
        c.CommandCode = 1;
        Dispatch();
    }
    if (c.DemoActive && EndDemonstration)
        EndDemonstration();
}

} // namespace fingrove
