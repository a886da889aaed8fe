#pragma once

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace fingrove {

class UiTextTable;
class WindowLayout;
struct MidiExportSettings;

// The export window's "Target output" page: the time signature, the pan,
// the range (all of the sequence or its selection), the closing bar in which
// the strings ring on, the playback position and the line that says where
// the file is being written.
class MidiTargetPage : public QWidget {
    Q_OBJECT
public:
    // The position slider's range: its maximum stands for the build's whole length.
    static constexpr int PositionMaximum = 1000;

    MidiTargetPage(const UiTextTable& texts, WindowLayout& layout);

    // Offers the time signatures, showing 4/4, and the pan of `settings`.
    void Fill(const MidiExportSettings& settings);
    // Chooses the whole sequence; the selection is offered or not.
    void OfferSelection(bool offered);
    // From here on the controls answer the user.
    void Connect();

    // The time signature, pan, range and closing bar shown.
    void ApplyTo(MidiExportSettings& settings) const;

    // Shows `ticks` of a build `length` ticks long on the position slider.
    void ShowPosition(long ticks, long length);
    // The ticks that slider position `value` stands for in a build `length` ticks long.
    static long TicksAt(int value, long length);
    // The line under the slider; empty clears it.
    void ShowWriting(const QString& text);

    // The text id the mouse over `control` explains (0 clears the message
    // box), when `control` is this page or its time signature frame.
    std::optional<int> HintOver(const QWidget* control) const;

signals:
    void Changed();
    // The range or the closing bar changed: the build's length changes with it.
    void RangeChanged();
    // The user moved the position slider to `value`.
    void PositionMoved(int value);

private:
    void TimeSignatureChosen(int index);
    void NumeratorEdited(const QString& text);
    void NumeratorLeft();

    // The time signature's denominator as a power of two.
    int m_denominatorPower = 2;

    QGroupBox* m_signatureFrame;
    QComboBox* m_signatures;
    QLineEdit* m_numerator;
    QLabel* m_denominator;
    QSlider* m_pan;
    QRadioButton* m_all;
    QRadioButton* m_selection;
    QCheckBox* m_sustain;
    QSlider* m_position;
    QLabel* m_writing;
};

} // namespace fingrove
