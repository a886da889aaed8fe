#pragma once

#include "app/WindowLayout.h"
#include "midifile/MidiFileDefaults.h"
#include "song/MidiExport.h"
#include "song/MidiExportSettings.h"

#include <QDialog>
#include <QString>
#include <QTimer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace fingrove {

class MainWindow;
class RunContext;
class StrumPlayer;
class TutorialListener;

// The MIDI export window: the timing format, tempo, time signature, instrument,
// channel, pan, range and closing bar of the file the chord sequence is written
// to. The events are built whenever a setting changes and Play or OK needs
// them; Play sounds the built file through the MIDI output, OK writes it.
// While it is open the main window's choices rest, the engine plays no queue
// of its own, and it is left on channel 13 when the window closes.
class MidiForm : public QDialog {
    Q_OBJECT
public:
    // File menu "Export to Midi File": stops a playing strum, asks where to
    // write the file and, unless that is cancelled, opens the window modally.
    static void Export(RunContext& context, MainWindow& window, StrumPlayer& player);

    // The window over `window`, writing to `filename`; the events are built
    // with the default settings before it shows.
    MidiForm(RunContext& context, MainWindow& window, StrumPlayer& player, QString filename);
    ~MidiForm() override;

    // OK: builds the events afresh, writes the file and closes; a file that
    // cannot be written is reported once and the window stays open.
    void Ok();
    // Cancel, the Escape key and the window's close button.
    void reject() override;

    // Position slider's range: its maximum stands for the build's whole length.
    static constexpr int PositionMaximum = 1000;
    // The window's size in twips on the 12000 x 9000 twip design screen.
    static constexpr int DesignWidth = 7800;
    static constexpr int DesignHeight = 5700;
    // The playback timer's period in milliseconds.
    static constexpr int PositionPeriod = 500;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Place(QWidget* control, QWidget* parent, QRect design);
    void BuildTimingPage(QWidget* page);
    void BuildInstrumentPage(QWidget* page);
    void BuildTargetPage(QWidget* page);
    void BuildButtons();
    void ScaleToScreen();
    void WatchPointer();
    void FillLists();
    void Connect();

    // Timing.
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
    void NumeratorEdited(const QString& text);
    void NumeratorLeft();
    void TimeSignatureChosen(int index);

    // The events.
    void Changed();
    void ApplySettings();
    bool ApplyChanges();
    void ShowTarget();
    void RangeChanged();
    void ShowWriting(bool writing);

    // Playback.
    void Play();
    void PlayMIDIFile();
    void PauseToggled(bool paused);
    void Stop();
    void PositionTick();
    void PositionMoved(int value);
    void ShowPosition(long ticks);

    // The mouse's explanation in the main window's message box: a text id,
    // 0 to clear the box, -1 for nothing to say.
    int HintAt(QPoint globalPos) const;
    void ShowHintAt(QPoint globalPos, bool entered);

    void CloseExport();

    RunContext& m_context;
    MainWindow& m_window;
    TutorialListener& m_tutorial;
    MidiExport m_export;
    WindowLayout m_layout;
    QString m_filename;
    MidiExportSettings m_settings;

    // The engine's beats a minute as the window found them: later speed
    // factors change the engine's figure, never the default timing.
    int m_beatsPerMinute = 120;
    // Beats a minute / 120 x 1000: the SMPTE playback speed's yardstick.
    long m_clockScale = 1000;
    long m_startTempo = MidiFileDefaults::Tempo;
    bool m_exportChanged = false;
    bool m_playing = false;
    // Playback start position in ticks, and where the last queued event stands.
    long m_start = 0;
    long m_playEnd = 0;
    int m_shownHint = -1;
    int m_helpContext = 0;
    bool m_closed = false;
    QTimer m_timer;

    QTabWidget* m_tabs;
    QWidget* m_timingPage;
    QWidget* m_instrumentPage;
    QWidget* m_targetPage;
    QGroupBox* m_timingFrame;
    QComboBox* m_formats;
    QComboBox* m_ticks;
    QGroupBox* m_tempoFrame;
    QLineEdit* m_tempo;
    QSpinBox* m_tempoArrows;
    QCheckBox* m_defaultTiming;
    QGroupBox* m_targetFrame;
    QLabel* m_target;
    QComboBox* m_instruments;
    QComboBox* m_channels;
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
    QPushButton* m_play;
    QPushButton* m_pause;
    QPushButton* m_stop;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace fingrove
