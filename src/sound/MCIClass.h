#pragma once

#include "sound/AccompanimentSettings.h"
#include "sound/EventPump.h"
#include "sound/MidiOutput.h"
#include "sound/PlayerMode.h"
#include "sound/SoundSettings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace fingrove {

class Dialogs;
class SequencePlayer;
class UiTextTable;
struct RunVariables;
class SoundView;

// The program's one sound object: the state of MIDI output (device, instruments,
// volumes, channel, tempo, error state), every message the program plays, and the
// output component's events. Everything here runs on the user-interface thread.
//
// Sound state: MIDIError empty means sound is on; "Closed" means the user switched
// it off; any other text is the last device error. While it is not empty no note
// is sent and the player runs silently in real time.
class MCIClass {
public:
    MCIClass(const RunVariables& run, const UiTextTable& texts, Dialogs& dialogs,
             std::unique_ptr<MidiOutput> output, std::unique_ptr<EventPump> events);
    ~MCIClass();
    MCIClass(const MCIClass&) = delete;
    MCIClass& operator=(const MCIClass&) = delete;

    // The main window, once it exists.
    void SetView(SoundView* view) { m_view = view; }
    SoundView* View() const { return m_view; }
    // The strum and sequence player, once it exists.
    void SetPlayer(SequencePlayer* player) { m_player = player; }
    bool HasPlayer() const { return m_player != nullptr; }

    MidiOutput& Output() { return *m_output; }
    const MidiOutput& Output() const { return *m_output; }
    EventPump& Events() { return *m_events; }

    // The device and instruments, and the accompaniment's choices.
    SoundSettings Sound;
    AccompanimentSettings Jazz;
    // What the open windows ask of playing; the windows set it.
    PlayerMode Mode;

    // State, by the names the program has always used.
    int16_t Channel = 12;
    long MidiVolumeR = 45874;
    QString MIDIError;
    bool HideMidiError = false;
    bool MIDIToggle = false;
    long Calibration = 0;
    long UsedCalibration = 0;
    long TotalTime = 0;
    int16_t DemoFlag = 0;
    long Stage = 0;
    int16_t Start = 0;
    int16_t Finish = 0;
    bool StrumPracticeActive = false;

    // The accompaniment's defaults: masks 17, 25, 85, 49 of equal weight, 8
    // slots, chord notes only, not with the sequencer, not alone, full velocity,
    // the guitar at full loudness and no accompaniment with the next strum.
    void InitJazz();
    // Rebuilds the mask table from NoteMaskProb: mask i takes NoteMaskProb[i]
    // places, in order of i.
    void SetMonteCarlo();
    // One of the four masks, drawn through the mask table: place
    // round(r * (places - 1)) with r in [0, 1), so the first and last places
    // come half as often as the others. 0 (no slot sounds) when the table is empty.
    int32_t RandomNoteMask();
    // The accompaniment's random numbers, in [0, 1). They come from a generator
    // seeded from the clock unless another source is set (a test scripts them);
    // whatever a source returns is kept inside [0, 1).
    double RandomNumber();
    void SetRandomSource(std::function<double()> source);

    // Opens the device unless it is open, then sends volume and guitar instrument.
    void OpenOutputDevice();
    void CloseOutputDevice();
    // The user's sound switch: -1 on, anything else off. Switched on, a device
    // that will not open says why in a message.
    void EnableSound(int16_t choice);
    // The only way a message reaches the output component; failures are passed over.
    void SendMIDIOut(uint8_t message, uint8_t data1, uint8_t data2, long timeVal, int16_t action,
                     long tag);
    // Sounds (choice nonzero) or silences one note at once, on the guitar voice or
    // (jazz nonzero) the accompaniment voice. Notes outside 1..254 are not played.
    void PlayNote(int note, int16_t choice, int16_t jazz = 0);
    void SetVolume();
    void InitialiseSound();
    void InitialiseJazz();

    // The tempo factor: the tempo slider writes TempoScale::FactorAt(its value).
    double Tempo() const { return m_tempo; }
    void SetTempo(double value);
    // Practice speed factor (1, or 0.5 for half tempo); re-reads the tempo slider.
    void SetPracticeTempo(double factor);
    int16_t BeatsPerMinute() const { return m_beatsPerMinute; }

    // A wait scaled to the tempo (msec at 120 beats per minute), letting events run.
    void Delay(double msec);
    // A wait of `msecs` milliseconds, letting events run.
    void TimerDelay(double msecs);

    void Play();
    void Pause();
    bool Playing() const { return m_output->DeviceState() == 2; }
    // Restarts the device and plays from the beginning. HideMidiError covers the
    // restart only: an error while playing is shown.
    void Trigger(int16_t midi);
    // The queue has run out: repeat, or end a counted play.
    void QueueEmpty();

    // The output component's events; connected when the engine is made.
    void OnQueueEmpty();
    void OnMessageSent(int32_t tag);
    void OnError(int16_t code, const QString& message);
    // Shows what a sent message means: the sounding strings, then the play marks.
    void ShowGraphics(int32_t tag);

    // The strum and sequence player's operations; nothing happens without one.
    void PlaySequence(int16_t fileOut);
    void StartStopStrum();

private:
    const RunVariables& m_run;
    const UiTextTable& m_texts;
    Dialogs& m_dialogs;
    std::unique_ptr<MidiOutput> m_output;
    std::unique_ptr<EventPump> m_events;
    SoundView* m_view = nullptr;
    SequencePlayer* m_player = nullptr;
    std::function<double()> m_random;
    // The mask table: how many places each mask takes, as SetMonteCarlo left it.
    std::array<int64_t, 4> m_maskPlaces{};
    double m_tempo = 0.0;
    double m_practiceFactor = 1.0;
    int16_t m_beatsPerMinute = 0;
};

} // namespace fingrove
