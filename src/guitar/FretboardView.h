#pragma once

#include <QString>
#include <cstdint>

namespace fingrove {

// What the fretboard model asks of the windows that show it: the guitar window
// paints the markers and the string labels; the main window's string buttons
// follow the strings of the working chord.
class FretboardView {
public:
    virtual ~FretboardView() = default;
    // Marker states, the capo bar or the layout changed: paint again.
    virtual void MarkersChanged() = 0;
    // The label at the nut end of `string` (1..6) reads `text` (a note name or "X").
    virtual void ShowLabelText(int string, const QString& text) = 0;
    // Whether the main window's Sound toggle is down.
    virtual bool SoundToggleDown() const = 0;
    // The string button of `string` (1..6).
    virtual void EnableStringButton(int string, bool enabled) = 0;
    virtual void ColourStringButton(int string, uint32_t rgb) = 0;
};

} // namespace fingrove
