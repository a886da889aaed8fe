#pragma once

#include "sound/MidiMessage.h"

typedef struct _fluid_synth_t fluid_synth_t;

namespace fingrove {

// Plays one MIDI message on the built-in synthesizer: note on and off (a
// note-on of velocity 0 ends the note), key and channel pressure, controllers,
// program changes and pitch bend on the message's channel, and a system reset.
// Data bytes are taken to their seven bits; other system messages are passed
// over. The device and the audio rendering both play through it, so a file
// sounds rendered as it sounds played.
void ApplyToSynth(fluid_synth_t* synth, const MidiMessage& message);

} // namespace fingrove
