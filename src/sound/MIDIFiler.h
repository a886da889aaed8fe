#pragma once

#include "sound/SoundSettings.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace fingrove {

class MCIClass;
class SettingsStore;

// Keeps the device and instrument choices in the settings store (section "MIDI")
// and applies them to the sound engine. One is made at start-up (its Init opens
// the device) and one by each opening of the MIDI setup window, whose OK stores
// the engine's values and whose Cancel puts back those found.
class MIDIFiler {
public:
    // Reads the stored values; they are applied to the engine only while the
    // current sequence is still the untitled one (a sequence file brings its own).
    MIDIFiler(MCIClass& engine, SettingsStore& settings, bool untitledSequence);

    // Start-up: close and open the device with the values in force.
    void Init();
    // Another device: closed, chosen and opened.
    void SetDeviceID(long newDeviceId);
    // OK: the engine's values become the stored ones.
    void SetValues();
    // Cancel: the values read at creation are stored again and put back on the engine.
    void Cancel();

    struct DeviceEntry {
        QString Name; // up to its first NUL character
        long Id;      // -1 .. DeviceCount - 1
    };
    // The devices to list, in order from -1; DeviceIndex becomes the position of
    // the stored device among them (-2 when it is not there).
    QList<DeviceEntry> AssignDevices();

    // As read at creation.
    long Device = -1;
    uint8_t Instrument = 25;
    long OldInstrumentIndex = 2;
    long Volume = 45874;
    uint8_t JazzInstr = 50;
    long OldJazzInstrIndex = 50;
    uint8_t JazzVolume = 127;
    float GuitarVolume = 1.0f;

    long NewInstrumentIndex = 2;
    long NewJazzInstrIndex = 50;
    int DeviceIndex = -2;
    bool AdjustActive = false;

    // The values read at creation, as the engine takes them.
    SoundSettings Found() const;

private:
    void Store(const SoundSettings& sound, long instrumentIndex, long jazzInstrIndex);

    MCIClass& m_engine;
    SettingsStore& m_settings;
};

} // namespace fingrove
