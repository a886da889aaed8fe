#include "sound/MCIClass.h"

#include "midifile/MidiStatus.h"
#include "program/Dialogs.h"
#include "program/RunVariables.h"
#include "program/TempoScale.h"
#include "sound/MessageTag.h"
#include "sound/SequencePlayer.h"
#include "sound/SoundView.h"
#include "text/UiTextId.h"
#include "text/UiTextTable.h"
#include "util/Rounding.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace fingrove {

namespace {

// A delay unit of the strum files is this many MIDI time units; the tempo slider
// works in delay units.
constexpr double DelayUnit = 2.6042;
// Where the tempo slider would stand for exactly 120 beats per minute, taken
// when no window shows one.
constexpr double StartTempoSlider = TempoScale::PositionsPerFactor / DelayUnit;

// Random numbers in [0, 1) from a generator seeded once from the clock.
std::function<double()> ClockSeededRandom()
{
    const auto seed = static_cast<std::mt19937_64::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return [generator = std::mt19937_64(seed),
            numbers = std::uniform_real_distribution<double>(0.0, 1.0)]() mutable {
        return numbers(generator);
    };
}

} // namespace

MCIClass::MCIClass(const RunVariables& run, const UiTextTable& texts, Dialogs& dialogs,
                   std::unique_ptr<MidiOutput> output, std::unique_ptr<EventPump> events)
    : m_run(run), m_texts(texts), m_dialogs(dialogs), m_output(std::move(output)),
      m_events(std::move(events)), m_random(ClockSeededRandom())
{
    Calibration = run.DelayCalibration;
    InitJazz();
    m_output->QueueEmpty = [this] { OnQueueEmpty(); };
    m_output->MessageSent = [this](int32_t tag) { OnMessageSent(tag); };
    m_output->Error = [this](int16_t code, const QString& message) { OnError(code, message); };
}

MCIClass::~MCIClass()
{
    m_output->QueueEmpty = nullptr;
    m_output->MessageSent = nullptr;
    m_output->Error = nullptr;
}

void MCIClass::OpenOutputDevice()
{
    if (m_output->DeviceState() != 0)
        return;
    m_output->SetDeviceID(Sound.DeviceID);
    const MidiResult opened = m_output->SetAction(MidiOutput::ActionOpen);
    if (!opened.Ok)
        MIDIError = opened.Description;
    if (!MIDIError.isEmpty())
        return;
    SetVolume();
    InitialiseSound();
}

void MCIClass::CloseOutputDevice()
{
    if (m_output->DeviceState() <= 0)
        return;
    m_output->SetAction(MidiOutput::ActionStop);
    m_output->SetAction(MidiOutput::ActionClose);
}

void MCIClass::EnableSound(int16_t choice)
{
    if (choice == -1) {
        // Cleared before opening, so that a device that will not open says why
        // (and one that does gets its volume and instrument).
        MIDIError.clear();
        OpenOutputDevice();
        // The user asked for sound and does not get it: say why, once.
        if (!MIDIError.isEmpty())
            m_dialogs.MessageBox(MIDIError, QString(), DialogButtons::Ok, DialogIcon::Warning);
        if (m_view)
            m_view->SetSoundMenuCaption(m_texts.UiText(TextId::MenuMidiOff));
    } else {
        if (m_view)
            m_view->SetSoundMenuCaption(m_texts.UiText(TextId::MenuMidiOn));
        CloseOutputDevice();
        MIDIError = QStringLiteral("Closed");
    }
}

void MCIClass::SendMIDIOut(uint8_t message, uint8_t data1, uint8_t data2, long timeVal,
                           int16_t action, long tag)
{
    MidiOutput& out = *m_output;
    out.SetMessageTag(tag);
    out.SetMessage(message);
    out.SetData1(data1);
    out.SetData2(data2);
    out.SetTimeVal(timeVal);
    out.SetAction(action);
    out.SetMessageTag(0);
}

void MCIClass::PlayNote(int note, int16_t choice, int16_t jazz)
{
    if (!MIDIError.isEmpty() || note < 1 || note > 254)
        return;
    const int voice = Channel - (jazz ? 1 : 0);
    const auto key = static_cast<uint8_t>(note + m_run.NoteOffset);
    uint8_t status = 0;
    uint8_t velocity = 0;
    if (choice) {
        status = MidiStatus::OnChannel(MidiStatus::NoteOn, voice);
        velocity = jazz ? Sound.JazzVol : static_cast<uint8_t>(Round(127.0 * Sound.GuitarVol));
    } else {
        status = MidiStatus::OnChannel(MidiStatus::NoteOff, voice);
    }
    OpenOutputDevice();
    SendMIDIOut(status, key, velocity, 0, MidiOutput::ActionSendNow, 0);
}

void MCIClass::SetVolume()
{
    MidiVolumeR = Sound.MidiVolumeL;
    if (m_output->DeviceState() <= 0)
        return;
    if (m_output->CanSetStereoVolume()) {
        m_output->SetVolumeLeft(Sound.MidiVolumeL);
        m_output->SetVolumeRight(MidiVolumeR);
    } else if (m_output->CanSetVolume()) {
        m_output->SetVolumeLeft(Sound.MidiVolumeL);
    }
}

void MCIClass::InitialiseSound()
{
    if (!MIDIError.isEmpty())
        return;
    SendMIDIOut(MidiStatus::OnChannel(MidiStatus::ProgramChange, Channel), Sound.InstrumentType, 0,
                0, MidiOutput::ActionSendNow, 0);
}

void MCIClass::InitialiseJazz()
{
    if (!MIDIError.isEmpty())
        return;
    SendMIDIOut(MidiStatus::OnChannel(MidiStatus::ProgramChange, AccompanimentChannel),
                Sound.JazzInstrType, 0, 0, MidiOutput::ActionSendNow, 0);
}

void MCIClass::InitJazz()
{
    Jazz.NoteMask = {17, 25, 85, 49};
    Jazz.NoteMaskProb = {1, 1, 1, 1};
    Jazz.NumberNotes = 8;
    Jazz.ScaleChance = 0.0f;
    Sound.JazzVol = 127;
    Sound.GuitarVol = 1.0f;
    Jazz.JazzSequence = false;
    Jazz.JazzOnly = false;
    Jazz.PlayJazz = 0;
    m_maskPlaces = {1, 1, 1, 1};
}

void MCIClass::SetMonteCarlo()
{
    // A weight below 0 gives its mask no place.
    for (size_t i = 0; i < m_maskPlaces.size(); ++i)
        m_maskPlaces[i] = std::max<int64_t>(0, Jazz.NoteMaskProb[i]);
}

int32_t MCIClass::RandomNoteMask()
{
    // Drawn even from an empty table, so that an entry always takes the same
    // draws in the same order.
    const double r = RandomNumber();
    int64_t places = 0;
    for (const int64_t n : m_maskPlaces)
        places += n;
    if (places == 0)
        return 0;
    // Halves to even, as Round does.
    int64_t place = static_cast<int64_t>(std::nearbyint(r * static_cast<double>(places - 1)));
    place = std::clamp<int64_t>(place, 0, places - 1);
    for (size_t i = 0; i < m_maskPlaces.size(); ++i) {
        if (place < m_maskPlaces[i])
            return Jazz.NoteMask[i];
        place -= m_maskPlaces[i];
    }
    return Jazz.NoteMask.back();
}

double MCIClass::RandomNumber()
{
    const double r = m_random ? m_random() : 0.0;
    if (!(r > 0.0))
        return 0.0; // also what a source that is not a number gives
    return std::min(r, std::nextafter(1.0, 0.0));
}

void MCIClass::SetRandomSource(std::function<double()> source)
{
    m_random = source ? std::move(source) : ClockSeededRandom();
}

void MCIClass::SetTempo(double value)
{
    m_tempo = value * m_practiceFactor;
    const double beats = m_tempo * 120.0 * DelayUnit;
    if (!std::isfinite(beats) || std::fabs(beats) > std::numeric_limits<int16_t>::max())
        return;
    m_beatsPerMinute = static_cast<int16_t>(Round(beats));
    if (m_beatsPerMinute == 0)
        return;
    const double bpm = m_beatsPerMinute;
    const double percent = bpm > 120 ? bpm / 120.0 * 100.0 - 100.0 : 100.0 - 120.0 / bpm * 100.0;
    m_output->SetTempoPercent(static_cast<float>(percent));
    UsedCalibration = Round(static_cast<double>(Calibration) * 120.0 / bpm);
}

void MCIClass::SetPracticeTempo(double factor)
{
    m_practiceFactor = factor;
    SetTempo(TempoScale::FactorAt(m_view ? m_view->TempoSliderValue() : StartTempoSlider));
}

void MCIClass::Delay(double msec)
{
    // As long as msec time units last at the current tempo.
    const double scale = m_beatsPerMinute > 0 ? 120.0 / m_beatsPerMinute : 1.0;
    m_events->Wait(msec * scale);
}

void MCIClass::TimerDelay(double msecs)
{
    m_events->Wait(msecs);
}

void MCIClass::Play()
{
    m_output->SetAction(MidiOutput::ActionPlay);
}

void MCIClass::Pause()
{
    m_output->SetAction(MidiOutput::ActionPause);
}

void MCIClass::Trigger(int16_t midi)
{
    MIDIToggle = true;
    CloseOutputDevice();
    OpenOutputDevice();
    m_output->SetMessageTag(0);
    m_events->LetEventsRun();
    // What restarting the device reported has been handled (and hidden when the
    // caller asked); a device that fails while playing is the user's to know of.
    HideMidiError = false;
    PlaySequence(midi);
}

void MCIClass::QueueEmpty()
{
    if (DemoFlag != -1) {
        m_output->SetAction(MidiOutput::ActionStop);
        if (m_run.TaskMode == Task::Sequencer && !Mode.StrumSetup)
            Trigger(0);
        else
            PlaySequence(0);
    } else if (Mode.Demonstration) {
        StartStopStrum();
    }
}

void MCIClass::OnQueueEmpty()
{
    // A MIDI file plays and ends its own queue.
    if (Mode.MidiFile)
        return;
    QueueEmpty();
}

void MCIClass::OnMessageSent(int32_t tag)
{
    if (MessageTag::IsPlayPosition(tag))
        Stage = tag;
    else
        ShowGraphics(tag);
}

void MCIClass::OnError(int16_t code, const QString& message)
{
    const bool failed = code != 0 && code != 8;
    if (failed)
        MIDIError = message;
    else
        MIDIError.clear();
    // The sound toggle follows, so that one click switches a lost device on again.
    if (m_view)
        m_view->ShowSoundState(!failed);
    if (failed && !HideMidiError)
        m_dialogs.MessageBox(message, QString(), DialogButtons::Ok, DialogIcon::Warning);
    HideMidiError = false;
}

void MCIClass::ShowGraphics(int32_t tag)
{
    if (m_view)
        m_view->ShowSoundingStrings(MessageTag::Strings(tag));
    if (MessageTag::HasPlayMark(tag) && m_player)
        m_player->ShowPlayMarks(tag);
}

void MCIClass::PlaySequence(int16_t fileOut)
{
    if (m_player)
        m_player->PlaySequence(fileOut);
}

void MCIClass::StartStopStrum()
{
    if (m_player)
        m_player->StartStopStrum();
}

} // namespace fingrove
