#pragma once

#include <cstdint>

namespace fingrove {

class ExpertClass;
class GuitarEvents;
class MainWindow;
class RunContext;
class StoredChordStrip;
class StrumListEvents;

// The bank of stored chords at the foot of the main window, as every part of
// the program uses it: the chord tasks store their working chord here, the
// Stored chords task shows and deletes chords, File - New and the Standard
// chords demonstration empty it. One lives as long as the windows.
class StoredChordBank {
public:
    StoredChordBank(RunContext& context, MainWindow& window, ExpertClass& expert,
                    StrumListEvents& strums, GuitarEvents& tuning);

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
    // The Delete and Delete all buttons and menu entries.
    void EnableDeleting(bool on);

    StoredChordStrip& Strip();

private:
    RunContext& m_context;
    MainWindow& m_window;
    ExpertClass& m_expert;
    StrumListEvents& m_strums;
    GuitarEvents& m_tuning;
};

} // namespace fingrove
