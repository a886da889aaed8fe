#pragma once

#include <QString>

namespace fingrove {

// What the pick table needs from the windows around it: the main window's
// strum list that its strums come from, the tempo slider, and whether the
// sequencer is the task in force. The main window implements it; the table
// never touches a control itself.
class PickSequenceHost {
public:
    virtual ~PickSequenceHost() = default;

    // Only while the sequencer runs does a strum chosen with the strum setup
    // panel's OK join the sequence.
    virtual bool SequencerActive() const = 0;

    // The strum list: how many standard strums head it, and the text and
    // attack (item data) of the item at `position`.
    virtual int StandardStrumCount() const = 0;
    virtual QString StrumTitle(int position) const = 0;
    virtual int StrumAttack(int position) const = 0;

    // The tempo slider's position. Setting it also sets the sound engine's
    // tempo to the factor TempoScale gives for it.
    virtual int TempoSlider() const = 0;
    virtual void SetTempoSlider(int position) = 0;

    // The sequence strum list changed: a strum joined it or it was filled afresh.
    virtual void SequenceStrumsChanged() {}
};

} // namespace fingrove
