#pragma once

#include "program/TempoScale.h"
#include "sequence/PickSequenceHost.h"
#include "strums/StrumListClass.h"

namespace fingrove {

class RunContext;

// The pick table's side of the strum list, served from the run's strum
// catalogue: the counts, titles and attacks of its items; selecting an item
// loads its strum at its attack, kept within the attack slider's range; the
// tempo slider is a number that sets the sound engine's tempo. The main
// window's strum list builds on it with its controls; a run without windows
// (writing or exporting files) installs it as it is.
class CatalogueStrumHost : public PickSequenceHost {
public:
    // The attack slider's range.
    static constexpr int LowestAttack = StrumListClass::LowestAttack;
    static constexpr int HighestAttack = StrumListClass::HighestAttack;

    explicit CatalogueStrumHost(RunContext& context);
    ~CatalogueStrumHost() override;
    CatalogueStrumHost(const CatalogueStrumHost&) = delete;
    CatalogueStrumHost& operator=(const CatalogueStrumHost&) = delete;

    // Becomes the run's pick-table host, until it goes.
    void Install();

    bool SequencerActive() const override;
    int StandardStrumCount() const override;
    QString StrumTitle(int position) const override;
    int StrumAttack(int position) const override;
    // Chooses the strum at `position` as a click does and loads it.
    virtual void SelectStrum(int position);
    int TempoSlider() const override { return m_tempoSlider; }
    void SetTempoSlider(int position) override;

    // Loads the strum at `position` with `attack` (kept within the slider's
    // range and with the item); returns the position loaded, which is the
    // first strum's when that one cannot be read, or -1.
    int Load(int position, int attack);

private:
    RunContext& m_catalogue;
    int m_tempoSlider = TempoScale::StandardPosition;
};

} // namespace fingrove
