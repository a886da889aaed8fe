#pragma once

namespace fingrove {

// What the chord model asks of the guitar window.
class FretboardListener {
public:
    virtual ~FretboardListener() = default;
    // Colour the markers of the current chord's tones: visible -1 shows them as
    // rings, 0 leaves them hidden but clickable.
    virtual void SeeChordNotes(int visible) = 0;
};

} // namespace fingrove
