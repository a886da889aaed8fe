#pragma once

#include "program/TaskCodes.h"
#include "program/TaskObject.h"

#include <QList>

namespace fingrove {

class ExpertClass;
class MainWindow;
class RunContext;

// What every task does the same way: on start it sets the main window's controls
// for the task and shows the task's tutorial sentences. Tasks build on it; a
// task with no work of its own yet runs as this alone.
class TaskBase : public TaskObject {
public:
    TaskBase(Task mode, RunContext& context, MainWindow& window, ExpertClass& expert);

    void Exec() override;
    void Initialize() override;
    void Help() override;

    Task Mode() const { return m_mode; }

    // The tutorial ring and help context a task starts with.
    static QList<int> Ring(Task mode);
    static int HelpContext(Task mode);

protected:
    Task m_mode;
    RunContext& m_context;
    MainWindow& m_window;
    ExpertClass& m_expert;
};

} // namespace fingrove
