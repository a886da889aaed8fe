#pragma once

#include "program/TempoScale.h"
#include "run/CatalogueStrumHost.h"

namespace fingrove {

class RunContext;

// The main window's side of the pick table without a window: the strum list
// is the run's strum catalogue, a selected item loads its strum at its attack,
// and the tempo slider is a number.
class StrumListHost : public CatalogueStrumHost {
public:
    // Installs itself as the run's pick-table host.
    explicit StrumListHost(RunContext& context);

    // The builder says when the sequencer counts as running, and keeps the
    // tempo slider's number itself.
    bool SequencerActive() const override { return Sequencer; }
    void SelectStrum(int position) override;
    int TempoSlider() const override { return Tempo; }
    void SetTempoSlider(int position) override { Tempo = position; }

    // The list position of the standard strum titled `title`; -1 when none is.
    int StandardStrum(const QString& title) const;

    bool Sequencer = false;
    int Tempo = TempoScale::StandardPosition;

private:
    RunContext& m_context;
};

} // namespace fingrove
