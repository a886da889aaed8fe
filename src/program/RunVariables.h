#pragma once

#include "program/TaskCodes.h"

#include <QString>
#include <cstdint>

namespace fingrove {

class TaskObject;

// The variables of one run that several parts of the program read and set:
// the task and command in force, the flags of windows that are open, and the
// start-up measurements. Plain values; whoever needs them takes a reference.
struct RunVariables {
    // Tasks and commands. The running task is owned by the task dispatch.
    TaskObject* CurrentTask = nullptr;
    Command CommandCode = Command::None;
    Task TaskMode = Task::None;
    Task PreviousTask = Task::None;

    // Flags of what is going on (-1 set, 0 not).
    int16_t StartUpDone = 0;
    int16_t StrumSetupActive = 0;
    int16_t ChordSelectorState = 0; // 5 while the chord selector is open from the chord-name panel
    int16_t DemoActive = 0;
    int16_t DialogOpen = 0; // a window that rests the main window's choices is open
    int16_t MidiFileWindowOpen = 0;
    int16_t SequenceLoading = 0; // a chord-sequence file is being read
    // The MIDI setup window last closed on its accompaniment page.
    bool MIDIJazzSelected = false;

    // The chord-book picture chosen last.
    int16_t SelectedStandard = 0;
    // The strum chosen in the strum list and the attack it was loaded with.
    int16_t StrumListIndex = 0;
    int16_t StrumAttack = 128;
    // A note number plus NoteOffset is its MIDI key.
    int16_t NoteOffset = 32;

    // Start-up and layout.
    QString VersionTag;
    long FormWidth = 1;
    long FullFormWidth = 1;
    // Screen scaling: all scaled fonts are multiplied by FontScale; chord
    // diagrams start DiagramTop twips down.
    double FontScale = 1.0;
    int DiagramTop = 220;
    // Empty-loop iterations a millisecond, measured at start-up for the sound engine.
    long DelayCalibration = 0;
};

} // namespace fingrove
