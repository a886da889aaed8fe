#pragma once

#include <cstdint>

namespace fingrove {

// The five tasks, numbered as the task tabs are (tab index + 1); the chord
// model asks which one runs, so they live this low.
enum class Task : int16_t {
    None = 0,
    StandardChords = 1,
    DesignerChords = 2,
    UnknownChords = 3,
    StoredChords = 4,
    Sequencer = 5,
};

inline constexpr Task TaskOfTab(int tab)
{
    return static_cast<Task>(tab + 1);
}

inline constexpr int TabOf(Task task)
{
    return static_cast<int>(task) - 1;
}

// What a control asks of the current task or of the dispatch. The numbers are
// the ones the program has always used; the sequencer reads some buttons its
// own way (Restart copies, Store pastes, Delete all inserts cells).
enum class Command : int16_t {
    None = 0, // a file dialog: only stop and restart a playing strum
    StartTask = 1,
    EndTask = 2,
    ChooseChord = 4,      // root button, Chord menu, chord selector
    ChooseFoundChord = 5, // a line of the found-chords list
    Strum = 13,
    Restart = 17,
    Delete = 18,
    ChooseShape = 19, // a chord-book picture
    Store = 20,
    ShowStoredChord = 21, // a stored-chord picture at the foot
    DeleteAll = 23,
    SwitchSound = 26,
    StartTuner = 101,
    ChooseTuning = 110,
    MoveCapo = 111,
    TurnPeg = 205,

    // What the task buttons above do in the sequencer.
    Copy = Restart,
    Paste = Store,
    Insert = DeleteAll,
};

} // namespace fingrove
