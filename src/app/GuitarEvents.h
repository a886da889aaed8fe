#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace fingrove {

class CapoSpinner;
class ExpertClass;
class GuitarTuning;
class MainWindow;
class RunContext;
class TuningPanel;

// Turns the tuning list, the capo arrows and the guitar's pegs into tuning
// commands (110, 111 and 205) for the tuning logic, and runs the tuner: a panel
// with the tuning, the capo and the note length, while one open string at a
// time sounds and blinks so that a real guitar can be tuned to it.
class GuitarEvents : public QObject {
    Q_OBJECT
public:
    GuitarEvents(RunContext& context, MainWindow& window, ExpertClass& expert);
    ~GuitarEvents() override;

    TuningPanel& Panel() { return *m_panel; }
    // Applies the tuning list's current entry (start-up selects the first).
    void ChangeTuning();
    // Runs the tuning logic on the run's CommandCode.
    void Executive();

    // The tuner button: the task's controls rest, the tuner panel shows and the
    // high E string starts to sound.
    void StartTuner();
    // The tuner's Finish button.
    void FinishTuner();
    bool TunerRunning() const;
    // A string button pressed while the tuner runs: that string sounds (0 is the
    // low E string's button), or, when it is the string sounding, goes quiet.
    void TuneString(int index);
    // String `index` sounds, whether it was sounding or not (a peg was turned).
    void SoundString(int index);
    // The note-length arrows: up shortens the notes, down lengthens them.
    void NoteLengthArrow(bool up);
    // The blink timer's tick: the string's note goes off for a moment, or on.
    void Blink();
    // The tuner's note stops (the program is leaving).
    void StopString();

    // The guitar window goes where it belongs (beside the tuner panel while it
    // shows); set by the windows.
    std::function<void()> PositionGuitar;
    // Shows the chord's roots on the root buttons and menus again.
    std::function<void()> ShowSelectedRoot;

private:
    // The tuning logic of the tuner's run, or a fresh one for a single command.
    GuitarTuning& Tuning();
    void ShowNoteLength();
    void LightString(bool on);

    RunContext& m_context;
    MainWindow& m_window;
    ExpertClass& m_expert;
    std::unique_ptr<TuningPanel> m_panel;
    CapoSpinner* m_capo = nullptr;
    // Kept from the tuner's start to its end (it remembers the task and chord).
    std::unique_ptr<GuitarTuning> m_tuning;
    QTimer* m_blink = nullptr;
    int m_string = 0;      // the string sounding, 1..6 (0 none)
    bool m_noteOn = false; // its note is on (blinking: on, then off for a moment)
    // The note switched on, switched off by that number even when the string
    // was retuned meanwhile.
    int m_soundingNote = 0;
};

} // namespace fingrove
