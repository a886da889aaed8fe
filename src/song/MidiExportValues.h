#pragma once

#include <QString>

namespace fingrove {

// How the export window takes what is typed into its boxes, and the length of
// a build it shows as the target. Pure functions: the window keeps the boxes.
class MidiExportValues {
public:
    // The tempo taken when the box holds nothing usable, and the one taken
    // for a tempo too large for the file's three bytes.
    static constexpr long FallbackTempo = 240000;
    static constexpr long LargeTempo = 2000000;
    static constexpr long TooLargeTempo = 8388608;

    // The tempo box (microseconds per quarter note): empty, not a number, 0 or
    // negative gives FallbackTempo; TooLargeTempo or more gives LargeTempo;
    // anything else is taken as typed.
    static long TypedTempo(const QString& text);
    // The ticks box as it is typed: not a number or more than 32767 gives the
    // default ticks a quarter note.
    static int TypedTicks(const QString& text);
    // The ticks box as it is left: 0 or less becomes 1.
    static int TicksOnLeaving(int ticks);
    // The numerator box as it is typed: more than 32 gives 32; not a number 0.
    static int TypedNumerator(const QString& text);
    // The numerator box as it is left: less than 1 becomes 4.
    static int NumeratorOnLeaving(int numerator);

    // The target under ticks per quarter note: the build's length in sixteenth
    // notes (0 for no ticks).
    static long TargetSixteenths(long totalTime, int ticksPerQuarter);
    // Ticks per frame as the SMPTE target counts them: at most 255, the most
    // the file's division word holds.
    static int TargetTicksPerFrame(int ticks);
    // The target under SMPTE timing: the build's length in seconds with one
    // decimal ("0.0" for no ticks).
    static QString TargetSeconds(long totalTime, int framesPerSecond, int ticksPerFrame);
};

} // namespace fingrove
