#pragma once

#include "program/TaskCodes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace fingrove {

class ExpertClass;
class MainWindow;
class RunContext;
class TaskObject;

// Delivers commands to the tasks: starts and ends them with the task tabs, and
// stops a playing strum around a task change and starts it again afterwards.
class Dispatcher {
public:
    // Makes the task object of a task (1 Standard .. 5 Sequencer).
    using TaskFactory = std::function<std::shared_ptr<TaskObject>(Task mode)>;

    Dispatcher(RunContext& context, MainWindow& window, ExpertClass& expert);
    ~Dispatcher();

    void SetTaskFactory(TaskFactory factory) { m_factory = std::move(factory); }

    // Delivers the run's CommandCode.
    void Dispatch();
    // The task entries, chosen by TaskMode.
    void StartStandardTask() { StartChordTask(Task::StandardChords); }
    void StartDesignTask() { StartChordTask(Task::DesignerChords); }
    void StartUnknownTask() { StartChordTask(Task::UnknownChords); }
    void StartStoredTask() { StartChordTask(Task::StoredChords); }
    void StartSequencerTask();

    // Stops a playing strum, hides the notes on the neck and clears the play range.
    void ResetPlayback();
    // 0 when the chosen tab may open, else the task to return to.
    Task CheckStoredChords(int selectedTab);
    // The task tabs' change from `previousTab` to `tab` (also when set from code).
    void TabChanged(int tab, int previousTab);

    // Called to end a running demonstration when the task changes.
    std::function<void()> EndDemonstration;
    // Called to clear a view caption printed on the guitar.
    std::function<void()> ClearGuitarMessage;
    // Called to hide every note on the neck (ResetPlayback).
    std::function<void()> HideAllNotes;
    // Called to unload the chord selector window.
    std::function<void()> UnloadChordSelector;

private:
    void StartChordTask(Task mode);
    void StartTask(Task mode);
    void SelectTab(int tab, bool silently);
    bool Strumming();

    RunContext& m_context;
    MainWindow& m_window;
    ExpertClass& m_expert;
    TaskFactory m_factory;
    // Each chord task's object, made on first use; index 0 unused.
    static size_t Slot(Task mode) { return static_cast<size_t>(mode); }
    std::array<std::shared_ptr<TaskObject>, 6> m_tasks;
    std::shared_ptr<TaskObject> m_current;
    bool m_resumeStrum = false;
};

} // namespace fingrove
