#pragma once

#include "program/TempoScale.h"
#include "run/RunContext.h"
#include "sequence/PickSequenceHost.h"
#include "sequence/StrumLoading.h"
#include "strums/StrumListClass.h"

#include <vector>

namespace fingrove::test {

// The windows' side of the pick table as the main window plays it: the strum
// list is the run's catalogue, selecting an item loads its strum, the tempo
// slider is a number.
class CatalogueHost : public PickSequenceHost {
public:
    explicit CatalogueHost(RunContext& context) : m_context(context) { m_context.PickHost = this; }
    ~CatalogueHost() override { m_context.PickHost = nullptr; }
    CatalogueHost(const CatalogueHost&) = delete;
    CatalogueHost& operator=(const CatalogueHost&) = delete;

    bool SequencerActive() const override { return Sequencer; }
    int StandardStrumCount() const override { return Strums().StandardStrumCount; }
    QString StrumTitle(int position) const override
    {
        return position >= 0 && position < Strums().Count()
                   ? Strums().Items()[static_cast<size_t>(position)].Title
                   : QString();
    }
    int StrumAttack(int position) const override { return Strums().Attack(position); }
    void SelectStrum(int position)
    {
        Selected.push_back(position);
        LoadStrum(m_context, m_context.Run, position, Strums().Attack(position));
    }
    int TempoSlider() const override { return Tempo; }
    void SetTempoSlider(int position) override { Tempo = position; }
    void SequenceStrumsChanged() override { ++Changes; }

    // Selects the strum at `position` with `attack`, as moving the attack
    // slider does.
    void SelectStrum(int position, int attack)
    {
        Strums().SetAttack(position, attack);
        SelectStrum(position);
    }

    bool Sequencer = false;
    int Tempo = TempoScale::StandardPosition;
    int Changes = 0;
    std::vector<int> Selected;

private:
    StrumListClass& Strums() const { return m_context.Strums(); }

    RunContext& m_context;
};

} // namespace fingrove::test
