/*
 * Routes a single decoded message to the matching synthesizer call by its kind.
 */
#include "sound/backends/ApplyToSynth.h"

#include "midifile/MidiStatus.h"

#include <fluidsynth.h>

namespace fingrove {

void ApplyToSynth(fluid_synth_t* synth, const MidiMessage& message)
{
    const int channel = message.Channel();
    const int data1 = message.Data1 & 0x7F;
    const int data2 = message.Data2 & 0x7F;
    switch (message.Kind()) {
    case MidiStatus::NoteOff: fluid_synth_noteoff(synth, channel, data1); break;
    case MidiStatus::NoteOn:
        // A note-on of velocity 0 counts as a note-off.
        if (data2 == 0)
            fluid_synth_noteoff(synth, channel, data1);
        else
            fluid_synth_noteon(synth, channel, data1, data2);
        break;
    case MidiStatus::KeyPressure: fluid_synth_key_pressure(synth, channel, data1, data2); break;
    case MidiStatus::ControlChange: fluid_synth_cc(synth, channel, data1, data2); break;
    case MidiStatus::ProgramChange: fluid_synth_program_change(synth, channel, data1); break;
    case MidiStatus::ChannelPressure: fluid_synth_channel_pressure(synth, channel, data1); break;
    // The two seven-bit bytes form one 14-bit bend value, low byte first: 0x00 and 0x40 give 8192,
    // the centre.
    case MidiStatus::PitchBend: fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7)); break;
    default:
        // Only the system reset is acted on here; any other status reaching this branch does
        // nothing.
        if (message.Status == MidiStatus::SystemReset)
            fluid_synth_system_reset(synth);
        break;
    }
}

} // namespace fingrove
