#include "sound/backends/ApplyToSynth.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// A synthesizer with no SoundFont and no sound: its channels still keep the
// controllers and the pitch bend they are given.
class Synth {
public:
    Synth() : m_settings(new_fluid_settings()), m_synth(new_fluid_synth(m_settings)) {}
    ~Synth()
    {
        delete_fluid_synth(m_synth);
        delete_fluid_settings(m_settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    void Apply(const MidiMessage& message) { ApplyToSynth(m_synth, message); }
    int Controller(int channel, int controller) const
    {
        int value = -1;
        EXPECT_EQ(fluid_synth_get_cc(m_synth, channel, controller, &value), FLUID_OK);
        return value;
    }
    int PitchBend(int channel) const
    {
        int value = -1;
        EXPECT_EQ(fluid_synth_get_pitch_bend(m_synth, channel, &value), FLUID_OK);
        return value;
    }

private:
    fluid_settings_t* m_settings;
    fluid_synth_t* m_synth;
};

constexpr int Volume = 7;
constexpr int Pan = 10;
constexpr int Bend = -1; // the case reads the pitch bend, not a controller

} // namespace

// The channel is the status's low four bits, only seven bits of each data
// byte count, and a pitch bend's first data byte is its low seven bits.
TEST(ApplyToSynth, ControllersAndPitchBendReachTheMessagesChannel)
{
    const struct {
        const char* name;
        MidiMessage message;
        int channel;
        int controller;
        int value;
    } cases[] = {
        {"volume on channel 4", {0xB3, Volume, 90}, 3, Volume, 90},
        {"pan on channel 16", {0xBF, Pan, 20}, 15, Pan, 20},
        {"data bytes keep seven bits", {0xB3, 0x80 | Volume, 0xFF}, 3, Volume, 127},
        {"bend: low seven bits first", {0xE5, 0x01, 0x40}, 5, Bend, 0x40 << 7 | 0x01},
        {"bend all the way up", {0xE0, 0x7F, 0x7F}, 0, Bend, 0x3FFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Synth synth;
        synth.Apply(c.message);
        if (c.controller == Bend) {
            EXPECT_EQ(synth.PitchBend(c.channel), c.value);
            EXPECT_EQ(synth.PitchBend(c.channel == 0 ? 1 : 0), 0x2000); // the others at rest
        } else {
            EXPECT_EQ(synth.Controller(c.channel, c.controller), c.value);
        }
    }
}

// A system reset puts every channel's controllers back; the other system
// messages (a clock, a start) change nothing.
TEST(ApplyToSynth, OnlyTheSystemResetOfTheSystemMessagesActs)
{
    Synth synth;
    const int defaultVolume = synth.Controller(2, Volume);
    synth.Apply({0xB2, Volume, 20});
    synth.Apply({0xE2, 0, 0});
    for (const uint8_t status : {uint8_t{0xF8}, uint8_t{0xFA}, uint8_t{0xFE}})
        synth.Apply({status, 0, 0});
    EXPECT_EQ(synth.Controller(2, Volume), 20);
    EXPECT_EQ(synth.PitchBend(2), 0);

    synth.Apply({0xFF, 0, 0});
    EXPECT_EQ(synth.Controller(2, Volume), defaultVolume);
    EXPECT_EQ(synth.PitchBend(2), 0x2000);
}
