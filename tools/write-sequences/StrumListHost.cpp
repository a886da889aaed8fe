/*
 * Gives the headless sequence writer its strum list: building the host installs it, selecting a
 * position loads that catalogue strum at its attack, and title lookups search only the standard
 * strums.
 */
#include "StrumListHost.h"

#include "run/RunContext.h"
#include "sequence/StrumLoading.h"
#include "strums/StrumListClass.h"

namespace fingrove {

StrumListHost::StrumListHost(RunContext& context) : CatalogueStrumHost(context), m_context(context)
{
    Install();
}

void StrumListHost::SelectStrum(int position)
{
    LoadStrum(m_context, m_context.Run, position, m_context.Strums().Attack(position));
}

int StrumListHost::StandardStrum(const QString& title) const
{
    const StrumListClass& strums = m_context.Strums();
    // Both bounds hold, so a catalogue shorter than the standard count is never read past its end.
    for (int position = 0; position < strums.StandardStrumCount && position < strums.Count();
         ++position) {
        if (strums.Items()[static_cast<size_t>(position)].Title == title)
            return position;
    }
    return -1;
}

} // namespace fingrove
