#pragma once

namespace fingrove {

// The tempo slider's scale: a position of the slider over PositionsPerFactor
// is the sound engine's tempo factor. Every window and headless run that
// holds a tempo slider, and the engine when none is shown, read it from here.
struct TempoScale {
    static constexpr double PositionsPerFactor = 320.0;
    // The slider's place for 120 beats a minute, where it starts and where a
    // sequence file without windows keeps it.
    static constexpr int StandardPosition = 123;

    // The engine's tempo factor at slider position `position`.
    static constexpr double FactorAt(double position) { return position / PositionsPerFactor; }
};

} // namespace fingrove
