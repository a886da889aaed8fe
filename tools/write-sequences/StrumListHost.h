#pragma once

#include "sequence/PickSequenceHost.h"

namespace fingrove {

class RunContext;

// The main window's side of the pick table without a window: the strum list
// is the run's strum catalogue, a selected item loads its strum at its attack,
// and the tempo slider is a number.
class StrumListHost : public PickSequenceHost {
public:
    explicit StrumListHost(RunContext& context);
    ~StrumListHost() override;
    StrumListHost(const StrumListHost&) = delete;
    StrumListHost& operator=(const StrumListHost&) = delete;

    bool SequencerActive() const override { return Sequencer; }
    int StandardStrumCount() const override;
    int SongStrumCount() const override;
    QString StrumTitle(int position) const override;
    int StrumAttack(int position) const override;
    void RebuildStrumList() override;
    void SelectStrum(int position) override;
    int TempoSlider() const override { return Tempo; }
    void SetTempoSlider(int position) override { Tempo = position; }

    // The list position of the standard strum titled `title`; -1 when none is.
    int StandardStrum(const QString& title) const;

    bool Sequencer = false;
    int Tempo = 123;

private:
    RunContext& m_context;
};

} // namespace fingrove
