#pragma once

#include "program/TaskObject.h"

namespace fingrove {

class ExpertClass;
class MainWindow;
class RunContext;

// What every task does the same way: on start it sets the main window's controls
// for the task and shows the task's tutorial sentences. Tasks build on it; a
// task with no work of its own yet runs as this alone.
class TaskBase : public TaskObject {
public:
    TaskBase(int mode, RunContext& context, MainWindow& window, ExpertClass& expert);

    void Exec() override;
    void Initialize() override;
    void Help() override;

    int Mode() const { return m_mode; }

    // The tutorial ring and help context a task starts with.
    static const char* Ring(int mode);
    static int HelpContext(int mode);

protected:
    int m_mode;
    RunContext& m_context;
    MainWindow& m_window;
    ExpertClass& m_expert;
};

} // namespace fingrove
