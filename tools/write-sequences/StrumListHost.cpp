#include "StrumListHost.h"

#include "run/RunContext.h"
#include "sequence/StrumLoading.h"
#include "strums/StrumListClass.h"

namespace fingrove {

StrumListHost::StrumListHost(RunContext& context) : m_context(context)
{
    m_context.PickHost = this;
}

StrumListHost::~StrumListHost()
{
    m_context.PickHost = nullptr;
}

int StrumListHost::StandardStrumCount() const
{
    return m_context.Strums().StandardStrumCount;
}

int StrumListHost::SongStrumCount() const
{
    return m_context.Strums().SongStrumCount;
}

QString StrumListHost::StrumTitle(int position) const
{
    const StrumListClass& strums = m_context.Strums();
    return position >= 0 && position < strums.Count()
               ? strums.Items()[static_cast<size_t>(position)].Title
               : QString();
}

int StrumListHost::StrumAttack(int position) const
{
    return m_context.Strums().Attack(position);
}

void StrumListHost::RebuildStrumList()
{
    m_context.Strums().Init();
}

void StrumListHost::SelectStrum(int position)
{
    LoadStrum(m_context, m_context.Run, position, m_context.Strums().Attack(position));
}

int StrumListHost::StandardStrum(const QString& title) const
{
    const StrumListClass& strums = m_context.Strums();
    for (int position = 0; position < strums.StandardStrumCount && position < strums.Count();
         ++position) {
        if (strums.Items()[static_cast<size_t>(position)].Title == title)
            return position;
    }
    return -1;
}

} // namespace fingrove
