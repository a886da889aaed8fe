#include "sound/MIDIFiler.h"

#include "sound/MCIClass.h"
#include "util/SettingsStore.h"
#include "util/TextNumbers.h"

#include <algorithm>

namespace fingrove {

namespace {

const QString Section = QStringLiteral("MIDI");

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
    engine.InstrumentType = Instrument;
    engine.JazzInstrType = JazzInstr;
    engine.DeviceID = Device;
    engine.MidiVolumeL = Volume;
    engine.JazzVol = JazzVolume;
    engine.GuitarVol = GuitarVolume;
    NewInstrumentIndex = OldInstrumentIndex;
    NewJazzInstrIndex = OldJazzInstrIndex;
}

void MIDIFiler::Init()
{
    m_engine.CloseOutputDevice();
    m_engine.OpenOutputDevice();
}

void MIDIFiler::SetDeviceID(long newDeviceId)
{
    m_engine.CloseOutputDevice();
    m_engine.DeviceID = newDeviceId;
    m_engine.OpenOutputDevice();
}

void MIDIFiler::Store(long device, uint8_t instrument, long instrumentIndex, long volume,
                      uint8_t jazzInstr, long jazzInstrIndex, uint8_t jazzVolume,
                      float guitarVolume)
{
    SettingsBatch batch(m_settings);
    m_settings.SaveNumber(Section, QStringLiteral("Device"), device);
    m_settings.SaveNumber(Section, QStringLiteral("Instrument"), instrument);
    m_settings.SaveNumber(Section, QStringLiteral("InstrumentIndex"), instrumentIndex);
    m_settings.SaveNumber(Section, QStringLiteral("Volume"), volume);
    m_settings.SaveNumber(Section, QStringLiteral("JazzInstr"), jazzInstr);
    m_settings.SaveNumber(Section, QStringLiteral("JazzInstrIndex"), jazzInstrIndex);
    m_settings.SaveNumber(Section, QStringLiteral("JazzVolume"), jazzVolume);
    // The text of a single: as many digits as it holds, no more.
    m_settings.SaveSetting(Section, QStringLiteral("GuitarVolume"),
                           QString::number(static_cast<double>(guitarVolume), 'g', 7));
}

void MIDIFiler::SetValues()
{
    const MCIClass& e = m_engine;
    Store(e.DeviceID, e.InstrumentType, NewInstrumentIndex, e.MidiVolumeL, e.JazzInstrType,
          NewJazzInstrIndex, e.JazzVol, e.GuitarVol);
}

void MIDIFiler::Cancel()
{
    Store(Device, Instrument, OldInstrumentIndex, Volume, JazzInstr, OldJazzInstrIndex, JazzVolume,
          GuitarVolume);
    m_engine.CloseOutputDevice();
    m_engine.DeviceID = Device;
    m_engine.InstrumentType = Instrument;
    m_engine.JazzInstrType = JazzInstr;
    m_engine.JazzVol = JazzVolume;
    m_engine.GuitarVol = GuitarVolume;
    m_engine.MidiVolumeL = Volume;
    m_engine.OpenOutputDevice();
}

QList<MIDIFiler::DeviceEntry> MIDIFiler::AssignDevices()
{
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
        if (id == Device)
            DeviceIndex = static_cast<int>(id + 1);
    }
    output.SetDeviceID(selected);
    return devices;
}

} // namespace fingrove
