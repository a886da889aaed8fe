/*
 * Reads the MIDI device, instrument and volume choices from section "MIDI" of the settings store,
 * clamped into range, and keeps them as the found values. Found packs them as the engine takes
 * them. The constructor applies them for an untitled sequence, SetValues stores the engine's
 * current values, and Cancel stores and applies the found ones again. Init, SetDeviceID and Cancel
 * each close the engine's device before opening it, since opening does nothing on an open device.
 */
#include "sound/MIDIFiler.h"

#include "sound/MCIClass.h"
#include "util/SettingsStore.h"
#include "util/TextNumbers.h"

#include <algorithm>

namespace fingrove {

namespace {

const QString Section = QStringLiteral("MIDI");

// Clamps before narrowing, so a stored 300 becomes 255 and -5 becomes 0 rather than wrapping.
uint8_t Byte(long value)
{
    return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}

} // namespace

MIDIFiler::MIDIFiler(MCIClass& engine, SettingsStore& settings, bool untitledSequence)
    : m_engine(engine), m_settings(settings)
{
    Device = settings.GetNumber(Section, QStringLiteral("Device"), -1);
    Instrument = Byte(settings.GetNumber(Section, QStringLiteral("Instrument"), 25));
    OldInstrumentIndex = settings.GetNumber(Section, QStringLiteral("InstrumentIndex"), 2);
    Volume = std::clamp(settings.GetNumber(Section, QStringLiteral("Volume"), 45874), 0L, 65535L);
    JazzInstr = Byte(settings.GetNumber(Section, QStringLiteral("JazzInstr"), 50));
    OldJazzInstrIndex = settings.GetNumber(Section, QStringLiteral("JazzInstrIndex"), 50);
    JazzVolume = Byte(settings.GetNumber(Section, QStringLiteral("JazzVolume"), 127));
    GuitarVolume = static_cast<float>(
        std::clamp(settings.GetReal(Section, QStringLiteral("GuitarVolume"), 1.0), 0.0, 1.0));
    if (!untitledSequence)
        return;
    engine.Sound = Found();
    // The new indexes start as the found ones, so OK without a change in the window stores the
    // same indexes back.
    NewInstrumentIndex = OldInstrumentIndex;
    NewJazzInstrIndex = OldJazzInstrIndex;
}

SoundSettings MIDIFiler::Found() const
{
    SoundSettings found;
    found.DeviceID = Device;
    found.InstrumentType = Instrument;
    found.JazzInstrType = JazzInstr;
    found.MidiVolumeL = Volume;
    found.JazzVol = JazzVolume;
    found.GuitarVol = GuitarVolume;
    return found;
}

void MIDIFiler::Init()
{
    // Close first: OpenOutputDevice returns at once on an open device, so without it the volume
    // and guitar instrument in force would not be sent.
    m_engine.CloseOutputDevice();
    m_engine.OpenOutputDevice();
}

void MIDIFiler::SetDeviceID(long newDeviceId)
{
    m_engine.CloseOutputDevice();
    m_engine.Sound.DeviceID = newDeviceId;
    m_engine.OpenOutputDevice();
}

void MIDIFiler::Store(const SoundSettings& sound, long instrumentIndex, long jazzInstrIndex)
{
    SettingsBatch batch(m_settings);
    m_settings.SaveNumber(Section, QStringLiteral("Device"), sound.DeviceID);
    m_settings.SaveNumber(Section, QStringLiteral("Instrument"), sound.InstrumentType);
    m_settings.SaveNumber(Section, QStringLiteral("InstrumentIndex"), instrumentIndex);
    m_settings.SaveNumber(Section, QStringLiteral("Volume"), sound.MidiVolumeL);
    m_settings.SaveNumber(Section, QStringLiteral("JazzInstr"), sound.JazzInstrType);
    m_settings.SaveNumber(Section, QStringLiteral("JazzInstrIndex"), jazzInstrIndex);
    m_settings.SaveNumber(Section, QStringLiteral("JazzVolume"), sound.JazzVol);
    // The text of a single: as many digits as it holds, no more.
    m_settings.SaveSetting(Section, QStringLiteral("GuitarVolume"),
                           QString::number(static_cast<double>(sound.GuitarVol), 'g', 7));
}

void MIDIFiler::SetValues()
{
    Store(m_engine.Sound, NewInstrumentIndex, NewJazzInstrIndex);
}

void MIDIFiler::Cancel()
{
    Store(Found(), OldInstrumentIndex, OldJazzInstrIndex);
    m_engine.CloseOutputDevice();
    m_engine.Sound = Found();
    m_engine.OpenOutputDevice();
}

QList<MIDIFiler::DeviceEntry> MIDIFiler::AssignDevices()
{
    // Stays -2 when the device count is negative (the list is then empty) or when no id matches
    // Device.
    DeviceIndex = -2;
    QList<DeviceEntry> devices;
    MidiOutput& output = m_engine.Output();
    const int count = output.DeviceCount();
    if (count < 0)
        return devices;
    const long selected = output.DeviceID();
    for (long id = -1; id < count; ++id) {
        output.SetDeviceID(id);
        devices.append({TrimAtNull(output.DeviceName()), id});
        // Positions count from 0 with the default device -1 first, so a stored Device 2 is
        // position 3.
        if (id == Device)
            DeviceIndex = static_cast<int>(id + 1);
    }
    // The loop leaves the last id selected on the output; the device chosen before is put back.
    output.SetDeviceID(selected);
    return devices;
}

} // namespace fingrove
