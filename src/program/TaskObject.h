#pragma once

namespace fingrove {

// What every task answers: Exec performs the command in the run's CommandCode,
// Initialize resets the task's controls and state, Help writes its tutorial.
class TaskObject {
public:
    virtual ~TaskObject() = default;
    virtual void Exec() = 0;
    virtual void Initialize() = 0;
    virtual void Help() = 0;
    // Edit menu Copy and Paste (the sequencer uses them).
    virtual void Copy() {}
    virtual void Paste() {}
    // The sequencer's display toggle: the grid alone, or beside the guitar.
    virtual void PlayGuitar() {}
    // The sequencer's red marker on the cell that sounds: the player moves it
    // to cell `cell` as the cells play, shows it when a pass starts and hides
    // it when playing stops.
    virtual void PositionStrumPicture(int cell) { (void)cell; }
    virtual void ShowStrumPicture(bool visible) { (void)visible; }
};

} // namespace fingrove
