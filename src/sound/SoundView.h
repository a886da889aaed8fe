#pragma once

#include <QString>

namespace fingrove {

// What the sound engine shows or reads on the main window. The main window
// implements it; the engine never touches a control itself.
class SoundView {
public:
    virtual ~SoundView() = default;
    // The Play menu's sound entry (SoundMenu): "&MIDI Off" while sound is on.
    virtual void SetSoundMenuCaption(const QString& caption) = 0;
    // The sound toggle, its tip and the sound entry show sound on or off.
    virtual void ShowSoundState(bool on) = 0;
    // The string marks Line1 (1..6): string s shows exactly when bit s - 1 of
    // `strings` is set.
    virtual void ShowSoundingStrings(int strings) = 0;
    // The tempo slider's value (HScroll1).
    virtual double TempoSliderValue() const = 0;
    // The Strum button and menu entry read "Stop Strum" while playing, "Strum" not.
    virtual void ShowStrumming(bool playing) = 0;
    // The pause toggle button is let up.
    virtual void ReleasePauseButton() = 0;
};

} // namespace fingrove
