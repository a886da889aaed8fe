#include "song/MidiExportValues.h"

#include "midifile/MidiFileDefaults.h"
#include "util/Rounding.h"

#include <algorithm>
#include <optional>

namespace fingrove {

namespace {

constexpr int MostTicks = 32767;
constexpr int MostNumerator = 32;
constexpr int FallbackNumerator = 4;
constexpr int MostTicksPerFrame = 255;

// The whole text as a whole number, or nothing when it is not one.
std::optional<long> WholeNumber(const QString& text)
{
    bool ok = false;
    const long value = text.trimmed().toLong(&ok);
    return ok ? std::optional<long>(value) : std::nullopt;
}

} // namespace

long MidiExportValues::TypedTempo(const QString& text)
{
    const std::optional<long> tempo = WholeNumber(text);
    // A negative tempo means nothing to a file: it is refused like 0.
    if (!tempo || *tempo <= 0)
        return FallbackTempo;
    if (*tempo >= TooLargeTempo)
        return LargeTempo;
    return *tempo;
}

int MidiExportValues::TypedTicks(const QString& text)
{
    const std::optional<long> ticks = WholeNumber(text);
    if (!ticks || *ticks > MostTicks)
        return MidiFileDefaults::TicksPerQuarter;
    // Far negative values are as good as 0: leaving the box makes them 1.
    return static_cast<int>(std::max<long>(*ticks, -MostTicks));
}

int MidiExportValues::TicksOnLeaving(int ticks)
{
    return ticks <= 0 ? 1 : ticks;
}

int MidiExportValues::TypedNumerator(const QString& text)
{
    const std::optional<long> numerator = WholeNumber(text);
    if (!numerator)
        return 0;
    return static_cast<int>(std::clamp<long>(*numerator, -MostNumerator, MostNumerator));
}

int MidiExportValues::NumeratorOnLeaving(int numerator)
{
    return numerator < 1 ? FallbackNumerator : numerator;
}

long MidiExportValues::TargetSixteenths(long totalTime, int ticksPerQuarter)
{
    if (ticksPerQuarter <= 0)
        return 0;
    return Round(static_cast<double>(totalTime) * 4.0 / ticksPerQuarter);
}

int MidiExportValues::TargetTicksPerFrame(int ticks)
{
    return std::min(ticks, MostTicksPerFrame);
}

QString MidiExportValues::TargetSeconds(long totalTime, int framesPerSecond, int ticksPerFrame)
{
    const int ticks = TargetTicksPerFrame(ticksPerFrame);
    // The frame rate is counted a hair slow, as the window has always shown it.
    const double perSecond = ticks * (framesPerSecond - 1.0 / 128.0);
    if (ticks <= 0 || perSecond <= 0)
        return QStringLiteral("0.0");
    return QString::number(static_cast<double>(totalTime) / perSecond, 'f', 1);
}

} // namespace fingrove
