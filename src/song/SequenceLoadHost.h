#pragma once

#include <QString>

namespace fingrove {

// What loading a chord-sequence file asks of the windows. The saver changes
// the models itself (chords, cells, pick table, tuning values, accompaniment)
// and calls these so that the windows show the result; none of them reads or
// changes what the saver has put into the models. The main window implements
// it.
class SequenceLoadHost {
public:
    virtual ~SequenceLoadHost() = default;

    // Before a load while the sequencer runs: its grid deletes the cells
    // Start..Finish (the whole sequence, which the saver has selected), so the
    // cells of the old sequence vanish from the screen.
    virtual void ClearSequencerGrid() = 0;
    // The stored chords, the sequence and the pick table have just been made
    // afresh for the load: the bank's pictures are hidden, page 1 shows, the
    // found-chords list is emptied.
    virtual void BankEmptied() = 0;
    // The strum list holds the strums of the loaded sequence (SONG.INI) and
    // the one at `position` was loaded last (-1: none could be): the strum
    // list shows them, that one chosen with its attack.
    virtual void StrumListRebuilt(int position) = 0;
    // The accompaniment settings and the chord selector's scale and scale root
    // have been loaded into the sound engine: an open chord selector shows them.
    virtual void AccompanimentLoaded() = 0;
    // The fretboard model holds the loaded open strings, tuning choice (its
    // seventh open-string value) and capo: the tuning list shows the choice,
    // the guitar is retuned and the capo bar placed.
    virtual void RetuneGuitar() = 0;
    // After the load, when the sequencer task runs: its Initialize, which fills
    // the strum list and draws the cells.
    virtual void InitializeSequencer() = 0;
    // After the load, when another task runs: the main window switches to the
    // sequencer's tab.
    virtual void ShowSequencerTab() = 0;
    // The loaded notes go into the main window's tutorial text box.
    virtual void ShowTutorial(const QString& notes) = 0;
};

} // namespace fingrove
