#include "app/TaskBase.h"

#include "app/GUIClass.h"
#include "run/RunContext.h"
#include "text/ExpertClass.h"

namespace fingrove {

TaskBase::TaskBase(Task mode, RunContext& context, MainWindow& window, ExpertClass& expert)
    : m_mode(mode), m_context(context), m_window(window), m_expert(expert)
{
}

const char* TaskBase::Ring(Task mode)
{
    switch (mode) {
    case Task::StandardChords: return "022 216 023";
    case Task::DesignerChords: return "027 028 029";
    case Task::UnknownChords: return "027 030 029";
    case Task::StoredChords: return "292 035";
    default: return "291 050 292 023 022";
    }
}

int TaskBase::HelpContext(Task mode)
{
    return static_cast<int>(mode) * 10;
}

void TaskBase::Exec()
{
    if (m_context.Run.CommandCode == Command::StartTask) {
        Initialize();
        Help();
    }
}

void TaskBase::Initialize()
{
    GUIClass(m_window, m_context).ApplyTaskControls(m_mode);
}

void TaskBase::Help()
{
    m_expert.Init(QString::fromLatin1(Ring(m_mode)), HelpContext(m_mode));
    m_expert.RollHelp();
}

} // namespace fingrove
