#pragma once

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace fingrove {

class UiTextTable;
class WindowLayout;
struct MidiExportSettings;

// The export window's "Advanced timing" page: the timing format (ticks a
// quarter note, or SMPTE frames a second), the ticks, the tempo, "Default
// timing" and the target, the length of the last build in sixteenths or in
// seconds. What is typed is put right as it is typed or when its box is
// left; every change of the timing is signalled.
class MidiTimingPage : public QWidget {
    Q_OBJECT
public:
    // The default timing follows `beatsPerMinute`.
    MidiTimingPage(const UiTextTable& texts, WindowLayout& layout, int beatsPerMinute);

    // Offers the formats and starts at ticks a quarter note with the default timing.
    void Start();
    // From here on the controls answer the user.
    void Connect();

    // The timing shown: frames a second (0 for ticks a quarter note), ticks
    // and tempo.
    void ApplyTo(MidiExportSettings& settings) const;
    // The length of the last build in ticks, which the target shows.
    void SetLength(long ticks) { m_length = ticks; }
    void ShowTarget();

    // The text id the mouse over `control` explains (0 clears the message
    // box), when `control` is this page or one of its frames.
    std::optional<int> HintOver(const QWidget* control, QPoint globalPos) const;

signals:
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Smpte() const;
    int FramesPerSecond() const;
    void FillTicks(int format);
    void FormatChosen(int format);
    void DefaultTiming();
    void ClearDefaultTiming();
    void CaptionTiming();
    int TicksShown() const;
    void SetTicksShown(int ticks);
    void TicksEdited(const QString& text);
    void TicksLeft();
    void TempoEdited(const QString& text);
    void TempoLeft();
    void TempoArrow(bool up);
    void SetTempoShown(long tempo);

    const UiTextTable& m_texts;
    int m_beatsPerMinute;
    // The tempo as last typed or set, in microseconds a quarter note.
    long m_tempoValue;
    long m_length = 0;

    QGroupBox* m_timingFrame;
    QComboBox* m_formats;
    QComboBox* m_ticks;
    QGroupBox* m_tempoFrame;
    QLineEdit* m_tempo;
    QSpinBox* m_tempoArrows;
    QCheckBox* m_defaultTiming;
    QGroupBox* m_targetFrame;
    QLabel* m_target;
};

} // namespace fingrove
