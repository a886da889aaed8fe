/*
 * Answers the pick table's questions from the run context's strum catalogue and sequence, with no
 * widgets. Construction registers the object as the context's PickHost and sets the tempo to the
 * start-up slider position. Destruction clears that registration again.
 */
#include "app/CommandLineExportHost.h"

#include "app/StrumListEvents.h"
#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sequence/StrumLoading.h"
#include "sound/MCIClass.h"
#include "strums/StrumListClass.h"

#include <algorithm>

namespace fingrove {

CommandLineExportHost::CommandLineExportHost(RunContext& context) : m_context(context)
{
    m_context.PickHost = this;
    // The sound engine's tempo is set here as well as the member, so an export that never moves
    // the slider still plays at the standard tempo.
    SetTempoSlider(StandardTempoSlider);
}

CommandLineExportHost::~CommandLineExportHost()
{
    m_context.PickHost = nullptr;
}

bool CommandLineExportHost::SequencerActive() const
{
    return m_context.Sequence().Active != 0;
}

int CommandLineExportHost::StandardStrumCount() const
{
    return m_context.Strums().StandardStrumCount;
}

int CommandLineExportHost::SongStrumCount() const
{
    return m_context.Strums().SongStrumCount;
}

QString CommandLineExportHost::StrumTitle(int position) const
{
    const auto& items = m_context.Strums().Items();
    // An out-of-range position yields an empty title rather than failing.
    if (position < 0 || position >= static_cast<int>(items.size()))
        return {};
    return items[static_cast<size_t>(position)].Title;
}

int CommandLineExportHost::StrumAttack(int position) const
{
    return m_context.Strums().Attack(position);
}

void CommandLineExportHost::RebuildStrumList()
{
    m_context.Strums().Init();
}

void CommandLineExportHost::SelectStrum(int position)
{
    // Only attacks the window's slider can show are played, as there.
    StrumListClass& strums = m_context.Strums();
    const int attack = std::clamp(strums.Attack(position), StrumListEvents::LowestAttack,
                                  StrumListEvents::HighestAttack);
    // The clamped attack is stored back in the list before loading, so later reads of the attack
    // give what was played.
    strums.SetAttack(position, attack);
    LoadStrum(m_context, m_context.Run, position, attack);
}

void CommandLineExportHost::SetTempoSlider(int position)
{
    m_tempoSlider = position;
    // The engine's tempo is the slider position divided by 320; the standard 123 gives 0.384375.
    m_context.MCI().SetTempo(position / 320.0);
}

} // namespace fingrove
