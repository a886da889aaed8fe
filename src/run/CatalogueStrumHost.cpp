/*
 * Serves the pick table from the run context's strum list: the standard count, titles and attacks
 * are read from it, and loading goes through LoadListStrum. The tempo position is kept here and
 * passed to the sound engine only when one is installed. Install makes this object the context's
 * PickHost, and the destructor clears that pointer only while it still names this object, so a
 * host installed later stays.
 */
#include "run/CatalogueStrumHost.h"

#include "run/RunContext.h"
#include "sequence/SequenceClass.h"
#include "sequence/StrumLoading.h"
#include "sound/MCIClass.h"
#include "strums/StrumListClass.h"

namespace fingrove {

CatalogueStrumHost::CatalogueStrumHost(RunContext& context) : m_catalogue(context) {}

CatalogueStrumHost::~CatalogueStrumHost()
{
    if (m_catalogue.PickHost == this)
        m_catalogue.PickHost = nullptr;
}

void CatalogueStrumHost::Install()
{
    m_catalogue.PickHost = this;
}

bool CatalogueStrumHost::SequencerActive() const
{
    return m_catalogue.Sequence().Active != 0;
}

int CatalogueStrumHost::StandardStrumCount() const
{
    return m_catalogue.Strums().StandardStrumCount;
}

QString CatalogueStrumHost::StrumTitle(int position) const
{
    const auto& items = m_catalogue.Strums().Items();
    // A position outside the list gives an empty title instead of reading past the items.
    if (position < 0 || position >= static_cast<int>(items.size()))
        return {};
    return items[static_cast<size_t>(position)].Title;
}

int CatalogueStrumHost::StrumAttack(int position) const
{
    return m_catalogue.Strums().Attack(position);
}

void CatalogueStrumHost::SelectStrum(int position)
{
    // The item's own stored attack is used, so a selection loads the strum as the list holds it.
    Load(position, m_catalogue.Strums().Attack(position));
}

int CatalogueStrumHost::Load(int position, int attack)
{
    return LoadListStrum(m_catalogue, m_catalogue.Run, position, attack);
}

void CatalogueStrumHost::SetTempoSlider(int position)
{
    m_tempoSlider = position;
    // Without an engine the position is only kept. Example: position 160 gives the factor 160 /
    // 320 = 0.5.
    if (m_catalogue.HasMCI())
        m_catalogue.MCI().SetTempo(TempoScale::FactorAt(position));
}

} // namespace fingrove
