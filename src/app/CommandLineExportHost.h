#pragma once

#include "sequence/PickSequenceHost.h"

namespace fingrove {

class RunContext;

// The pick table's side of the windows when a sequence is exported from the
// command line: the strum list is the run's catalogue with nothing shown,
// selecting an item loads its strum as a click would, and the tempo slider is
// a number that sets the sound engine's tempo, so an export plays at the
// tempo the sequence file keeps.
class CommandLineExportHost : public PickSequenceHost {
public:
    // Installs itself as the context's pick-table host for its lifetime.
    explicit CommandLineExportHost(RunContext& context);
    ~CommandLineExportHost() override;
    CommandLineExportHost(const CommandLineExportHost&) = delete;
    CommandLineExportHost& operator=(const CommandLineExportHost&) = delete;

    bool SequencerActive() const override;
    int StandardStrumCount() const override;
    int SongStrumCount() const override;
    QString StrumTitle(int position) const override;
    int StrumAttack(int position) const override;
    void RebuildStrumList() override;
    void SelectStrum(int position) override;
    int TempoSlider() const override { return m_tempoSlider; }
    void SetTempoSlider(int position) override;

    // The slider's position at start-up: 120 beats a minute.
    static constexpr int StandardTempoSlider = 123;

private:
    RunContext& m_context;
    int m_tempoSlider = StandardTempoSlider;
};

} // namespace fingrove
