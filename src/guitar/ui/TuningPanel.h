#pragma once

#include "guitar/TuningView.h"

#include <functional>

class QComboBox;

namespace fingrove {

class Guitar;
class GuitarHost;

// The tuning logic's view of the windows: the tuning list and capo label of the
// host's tuner panel, its chord-pictures panel, its caption and string buttons,
// and the guitar window with its pegs.
class TuningPanel : public TuningView {
public:
    TuningPanel(GuitarHost& host, Guitar& guitar);

    // Fills a tuning list with the preset tunings, in list order.
    static void FillTuningTypes(QComboBox* list);

    // Where the name of the open chord sequence comes from (none: no name).
    std::function<QString()> SequenceNameSource;
    // Sounds string 1..6 (the tuner); without it the string's button is clicked.
    std::function<void(int string)> SoundString;

    int TuningListIndex() const override;
    QString TuningListText() const override;
    void SetTuningListIndex(int index) override;
    void EnableGuitarAndPegs(bool enabled) override;
    void SetPegTip(int string, const QString& tip) override;
    void DisableRootAndChordChoice() override;
    void PressStringButton(int string) override;
    void ShowCapoLabel(const QString& text) override;
    void ShowTunerCaption(const QString& text) override;
    void ShowMainCaption(const QString& text) override;
    QString SequenceName() const override;

private:
    GuitarHost& m_host;
    Guitar& m_guitar;
};

} // namespace fingrove
