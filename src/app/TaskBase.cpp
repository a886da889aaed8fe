/*
 * Holds the behaviour every task shares. On the StartTask command, Exec applies the task's
 * controls through GUIClass, then starts the tutorial ring for its mode. Ring and HelpContext are
 * static, so they can be asked for any mode without a task.
 */
#include "app/TaskBase.h"

#include "app/GUIClass.h"
#include "run/RunContext.h"
#include "text/ExpertClass.h"
#include "text/UiTextId.h"

namespace fingrove {

TaskBase::TaskBase(Task mode, RunContext& context, MainWindow& window, ExpertClass& expert)
    : m_mode(mode), m_context(context), m_window(window), m_expert(expert)
{
}

// Modes not listed, the sequencer among them, get the default ring of five hints.
QList<int> TaskBase::Ring(Task mode)
{
    switch (mode) {
    case Task::StandardChords:
        return {TextId::TuningInSetupMenuHint, TextId::CanStoreChordHint,
                TextId::TakeGuitarAndStrumHint};
    case Task::DesignerChords:
        return {TextId::MuteUnplayedStringsHint, TextId::DesignByColourHint,
                TextId::CancelNoteHint};
    case Task::UnknownChords:
        return {TextId::MuteUnplayedStringsHint, TextId::ClickUnknownChordHint,
                TextId::CancelNoteHint};
    case Task::StoredChords: return {TextId::SaveSequenceHint, TextId::StrumOrDeleteStoredHint};
    default:
        return {TextId::SetUpStrumsHint, TextId::InsertOrDeleteHint, TextId::SaveSequenceHint,
                TextId::TakeGuitarAndStrumHint, TextId::TuningInSetupMenuHint};
    }
}

int TaskBase::HelpContext(Task mode)
{
    // Help contexts are ten apart: a mode whose value is 3 gets 30.
    return static_cast<int>(mode) * 10;
}

void TaskBase::Exec()
{
    // Any other command leaves the task as it is.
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
    m_expert.Init(Ring(m_mode), HelpContext(m_mode));
    m_expert.RollHelp();
}

} // namespace fingrove
