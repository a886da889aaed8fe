#pragma once

#include <QString>

namespace fingrove {

// What the tuning logic asks of the windows: the tuning list and capo label of
// the tuner panel, the captions that name the tuning, the pegs on the guitar
// and the string buttons of the main window.
class TuningView {
public:
    virtual ~TuningView() = default;

    // The tuning list: the entry chosen and its text; choosing from code raises
    // no click.
    virtual int TuningListIndex() const = 0;
    virtual QString TuningListText() const = 0;
    virtual void SetTuningListIndex(int index) = 0;

    // The six peg buttons together with the guitar window.
    virtual void EnableGuitarAndPegs(bool enabled) = 0;
    // The tip of the peg of `string` (1..6).
    virtual void SetPegTip(int string, const QString& tip) = 0;
    // The root buttons and the chord-name choice are switched off when the open
    // strings form no chord.
    virtual void DisableRootAndChordChoice() = 0;
    // Presses the string button of `string` (1..6), which sounds the string.
    virtual void PressStringButton(int string) = 0;

    virtual void ShowCapoLabel(const QString& text) = 0;
    // The caption of the chord-pictures panel while the tuner runs.
    virtual void ShowTunerCaption(const QString& text) = 0;
    // The main window's caption, and the sequence name that goes into it.
    virtual void ShowMainCaption(const QString& text) = 0;
    virtual QString SequenceName() const = 0;
};

} // namespace fingrove
