/*
 * Checks how MIDIFiler moves the "MIDI" settings section between the SettingsStore and the
 * engine's Sound fields. Each test builds a filer on the fixture's engine and store. The
 * constructor's third argument decides whether stored values are copied into the engine or only
 * read into the filer's own fields. Init and SetDeviceID open devices on the fixture's recording
 * device, whose Opened and Log lists show what happened. SetValues saves the engine's current
 * values, and Cancel writes back what the constructor found and applies it to the engine again.
 */
#include "sound/MIDIFiler.h"
#include "SoundFixture.h"

#include <gtest/gtest.h>

using namespace fingrove;
using namespace fingrove::test;

namespace {

using Filer = SoundFixture;

// Every key in these tests is saved and read under this section name.
const QString Midi = QStringLiteral("MIDI");

} // namespace

TEST_F(Filer, AFreshInstallAppliesTheDefaults)
{
    // These non-default values are set first, so the expectations show that the constructor
    // overwrote them.
    engine().Sound.InstrumentType = 1;
    engine().Sound.DeviceID = 3;
    MIDIFiler filer(engine(), context.Settings, true);
    // With nothing stored, the device falls back to -1, the id the device list gives the default
    // synthesizer.
    EXPECT_EQ(engine().Sound.DeviceID, -1);
    EXPECT_EQ(engine().Sound.InstrumentType, 25);
    EXPECT_EQ(engine().Sound.JazzInstrType, 50);
    EXPECT_EQ(engine().Sound.MidiVolumeL, 45874);
    EXPECT_EQ(engine().Sound.JazzVol, 127);
    EXPECT_FLOAT_EQ(engine().Sound.GuitarVol, 1.0f);
    // The two index fields belong to the filer, not the engine. The instrument index default, 2,
    // differs from the instrument type default, 25, while the jazz index default equals its type,
    // 50.
    EXPECT_EQ(filer.NewInstrumentIndex, 2);
    EXPECT_EQ(filer.NewJazzInstrIndex, 50);
}

TEST_F(Filer, StoredValuesApplyOnlyWhileTheSequenceIsUntitled)
{
    SettingsStore& s = context.Settings;
    s.SaveNumber(Midi, QStringLiteral("Device"), 1);
    s.SaveNumber(Midi, QStringLiteral("Instrument"), 27);
    s.SaveNumber(Midi, QStringLiteral("InstrumentIndex"), 4);
    s.SaveNumber(Midi, QStringLiteral("Volume"), 30000);
    s.SaveNumber(Midi, QStringLiteral("JazzInstr"), 33);
    s.SaveNumber(Midi, QStringLiteral("JazzInstrIndex"), 10);
    s.SaveNumber(Midi, QStringLiteral("JazzVolume"), 100);
    // GuitarVolume is stored as text rather than a number, and it is read back as the float 0.75.
    s.SaveSetting(Midi, QStringLiteral("GuitarVolume"), QStringLiteral("0.75"));

    // With false, the engine is not given the stored device 1 or instrument 27, yet the filer's
    // Instrument field still reads 27.
    MIDIFiler kept(engine(), s, false);
    EXPECT_EQ(engine().Sound.DeviceID, -1);
    EXPECT_EQ(engine().Sound.InstrumentType, 25);
    EXPECT_EQ(kept.Instrument, 27);

    // A second filer on the same store, built with true, copies every stored key into the engine
    // and the two indexes into its own fields.
    MIDIFiler applied(engine(), s, true);
    EXPECT_EQ(engine().Sound.DeviceID, 1);
    EXPECT_EQ(engine().Sound.InstrumentType, 27);
    EXPECT_EQ(engine().Sound.MidiVolumeL, 30000);
    EXPECT_EQ(engine().Sound.JazzInstrType, 33);
    EXPECT_EQ(engine().Sound.JazzVol, 100);
    EXPECT_FLOAT_EQ(engine().Sound.GuitarVol, 0.75f);
    EXPECT_EQ(applied.NewInstrumentIndex, 4);
    EXPECT_EQ(applied.NewJazzInstrIndex, 10);
}

TEST_F(Filer, InitReopensTheStoredDeviceWithItsInstrument)
{
    device().Ports = {QStringLiteral("Port A"), QStringLiteral("Port B")};
    context.Settings.SaveNumber(Midi, QStringLiteral("Device"), 1);
    context.Settings.SaveNumber(Midi, QStringLiteral("Instrument"), 26);
    // Opening the default device beforehand gives Init an open device to replace. Opened therefore
    // records -1 and then the stored 1.
    engine().OpenOutputDevice(); // the default device was open
    MIDIFiler filer(engine(), context.Settings, true);
    filer.Init();
    EXPECT_EQ(device().Opened, (std::vector<int>{-1, 1}));
    // The last message on the reopened device carries the stored instrument 26 as its first data
    // byte.
    EXPECT_EQ(device().Log.back().Message, (MidiMessage{204, 26, 0}));

    // SetDeviceID records the id in the engine and opens that device at once.
    filer.SetDeviceID(0);
    EXPECT_EQ(engine().Sound.DeviceID, 0);
    EXPECT_EQ(device().Opened.back(), 0);
}

TEST_F(Filer, OkStoresTheEnginesValuesAndCancelPutsBackThoseFound)
{
    SettingsStore& s = context.Settings;
    s.SaveNumber(Midi, QStringLiteral("Instrument"), 27);
    MIDIFiler filer(engine(), s, true);
    // These engine values are changed after construction, so SetValues is seen to save the current
    // values rather than the ones loaded.
    engine().Sound.InstrumentType = 40;
    engine().Sound.GuitarVol = 0.7f;
    engine().Sound.MidiVolumeL = 1000;
    filer.NewInstrumentIndex = 17;
    filer.SetValues();
    EXPECT_EQ(s.GetNumber(Midi, QStringLiteral("Instrument"), 0), 40);
    EXPECT_EQ(s.GetNumber(Midi, QStringLiteral("InstrumentIndex"), 0), 17);
    EXPECT_EQ(s.GetNumber(Midi, QStringLiteral("Volume"), 0), 1000);
    // The float 0.7 is saved as the short text "0.7".
    EXPECT_EQ(s.GetSetting(Midi, QStringLiteral("GuitarVolume"), QString()), QStringLiteral("0.7"));
    // Keys that were never changed are written too, so each one exists after SetValues.
    for (const char* key : {"Device", "JazzInstr", "JazzInstrIndex", "JazzVolume"})
        EXPECT_TRUE(s.HasSetting(Midi, QString::fromLatin1(key))) << key;

    // Cancel puts back what the constructor found: the stored 27, and the defaults 2 and "1" for
    // keys that were missing. It pushes those into the engine, leaves the device open (state 1)
    // and resends instrument 27.
    filer.Cancel();
    EXPECT_EQ(s.GetNumber(Midi, QStringLiteral("Instrument"), 0), 27);
    EXPECT_EQ(s.GetNumber(Midi, QStringLiteral("InstrumentIndex"), 0), 2);
    EXPECT_EQ(s.GetSetting(Midi, QStringLiteral("GuitarVolume"), QString()), QStringLiteral("1"));
    EXPECT_EQ(engine().Sound.InstrumentType, 27);
    EXPECT_EQ(engine().Sound.MidiVolumeL, 45874);
    EXPECT_FLOAT_EQ(engine().Sound.GuitarVol, 1.0f);
    EXPECT_EQ(engine().Output().DeviceState(), 1);
    EXPECT_EQ(device().Log.back().Message, (MidiMessage{204, 27, 0}));
}

TEST_F(Filer, AssignDevicesListsEveryDeviceAndFindsTheStoredOne)
{
    // The second port name holds an embedded NUL, and the listed name stops at it, giving "Synth".
    device().Ports = {QStringLiteral("USB MIDI"), QStringLiteral("Synth\u0000garbage")};
    context.Settings.SaveNumber(Midi, QStringLiteral("Device"), 1);
    MIDIFiler filer(engine(), context.Settings, false);
    const auto devices = filer.AssignDevices();
    // The default device comes first with id -1, so port n sits at list index n+1 and the stored
    // device 1 is found at index 2.
    ASSERT_EQ(devices.size(), 3);
    EXPECT_EQ(devices[0].Name, QStringLiteral("Test synthesizer"));
    EXPECT_EQ(devices[0].Id, -1);
    EXPECT_EQ(devices[1].Name, QStringLiteral("USB MIDI"));
    EXPECT_EQ(devices[2].Name, QStringLiteral("Synth"));
    EXPECT_EQ(devices[2].Id, 1);
    EXPECT_EQ(filer.DeviceIndex, 2);

    context.Settings.SaveNumber(Midi, QStringLiteral("Device"), 7); // unplugged since
    MIDIFiler gone(engine(), context.Settings, false);
    gone.AssignDevices();
    // A stored id that matches no port leaves DeviceIndex at -2. That value is neither a list
    // index nor the default device's id.
    EXPECT_EQ(gone.DeviceIndex, -2);
}
