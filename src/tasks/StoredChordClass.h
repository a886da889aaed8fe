#pragma once

#include "app/TaskBase.h"

#include <cstdint>
#include <memory>

namespace fingrove {

class StoredChordStrip;

// The bank of stored chords at the foot of the main window and the Stored
// chords task (4), in which the user looks at, strums and deletes them.
//
// The other chord tasks store their chord through a short-lived instance:
//     StoredChordClass(context, window, expert).SaveSequenceChord(-1);
// The task itself is made by the task dispatch and shared, so that a reset that
// switches to another task does not pull it from under its own Exec.
class StoredChordClass : public TaskBase, public std::enable_shared_from_this<StoredChordClass> {
public:
    StoredChordClass(RunContext& context, MainWindow& window, ExpertClass& expert);
    ~StoredChordClass() override;

    void Exec() override;
    void Initialize() override;

    // Stores the working chord (slot 0) in the first free slot. `known` -1: a
    // catalogue chord, named by the short name of the chosen type; 0: a chord the
    // user named, keeping the name in slot 0. Refuses when the bank is full and
    // asks first when the chord spreads over more than four frets.
    void SaveSequenceChord(int known);
    // `flag` becomes -1 when a string of the working chord sounds; otherwise the
    // user is told that nothing is stored and `flag` stays (callers pass 0).
    void CheckSavedChord(int16_t& flag);
    // Makes, places and draws the picture of slot `pointer`; with `known` -1 the
    // slot is named after the chosen chord type first.
    void DisplaySavedChord(int pointer, int known);
    // Moves the selection border to picture `index`.
    void MarkSelection(int index);
    // The chord in the selected slot becomes the working chord on the neck.
    void ShowStoredChord();
    // Deletes the chord in the selected slot (nothing when it is empty).
    void DeleteSelected();
    // Deletes every stored chord, then resets.
    void DeleteAll();
    // The reset after the last stored chord is gone: a fresh bank and chord.
    void Reset();

private:
    StoredChordStrip& Strip();
    void EnableDeleting(bool on);
    void ChooseFirstStoredChord();
    void TutorialMessage();
};

} // namespace fingrove
