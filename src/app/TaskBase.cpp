#include "app/TaskBase.h"

#include "app/GUIClass.h"
#include "program/RunContext.h"
#include "text/ExpertClass.h"

namespace fingrove {

TaskBase::TaskBase(int mode, RunContext& context, MainWindow& window, ExpertClass& expert)
    : m_mode(mode), m_context(context), m_window(window), m_expert(expert)
{
}

const char* TaskBase::Ring(int mode)
{
    switch (mode) {
    case 1: return "022 216 023";
    case 2: return "027 028 029";
    case 3: return "027 030 029";
    case 4: return "292 035";
    default: return "291 050 292 023 022";
    }
}

int TaskBase::HelpContext(int mode)
{
    return mode * 10;
}

void TaskBase::Exec()
{
    if (m_context.CommandCode == 1) {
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
