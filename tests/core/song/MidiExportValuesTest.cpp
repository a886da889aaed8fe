/*
 * Checks how the MIDI export settings turn typed text into values, how a field corrects its value
 * when left, how tick counts are shown as a length, and how default timing derives the division
 * and tempo from the beats per minute. Each test runs a case table through static functions, with
 * no engine or file involved.
 */
#include "song/MidiExportValues.h"
#include "song/MidiExport.h"

#include <gtest/gtest.h>

using namespace fingrove;

TEST(MidiExportValues, TypedTempo)
{
    struct Case {
        const char* typed;
        long tempo;
    };
    // Anything that is not a positive number reads as 240000, and surrounding spaces are ignored.
    // Values past 8388607, the largest that fits three bytes, become 2000000.
    for (const Case& c :
         {Case{"0", 240000}, Case{"", 240000}, Case{"fast", 240000}, Case{"12abc", 240000},
          Case{"-5000", 240000}, Case{"1", 1}, Case{"500000", 500000}, Case{" 600000 ", 600000},
          Case{"8388607", 8388607}, Case{"8388608", 2000000}, Case{"99999999", 2000000}})
        EXPECT_EQ(MidiExportValues::TypedTempo(QString::fromLatin1(c.typed)), c.tempo) << c.typed;
}

TEST(MidiExportValues, TypedTicksAndNumerator)
{
    struct Case {
        const char* typed;
        int typedValue;
        int leftValue;
    };
    // Text that is not a number, or that passes 32767, reads as 500. Leaving the field lifts
    // anything below 1 to 1.
    for (const Case& c :
         {Case{"96", 96, 96}, Case{"32767", 32767, 32767}, Case{"32768", 500, 500},
          Case{"x", 500, 500}, Case{"", 500, 500}, Case{"0", 0, 1}, Case{"-20", -20, 1}}) {
        const int ticks = MidiExportValues::TypedTicks(QString::fromLatin1(c.typed));
        EXPECT_EQ(ticks, c.typedValue) << c.typed;
        EXPECT_EQ(MidiExportValues::TicksOnLeaving(ticks), c.leftValue) << c.typed;
    }
    // Typed numerators are capped at 32, and an empty field reads as 0. Leaving the field turns
    // anything below 1 into 4.
    for (const Case& c : {Case{"7", 7, 7}, Case{"32", 32, 32}, Case{"33", 32, 32},
                          Case{"99", 32, 32}, Case{"0", 0, 4}, Case{"-1", -1, 4}, Case{"", 0, 4}}) {
        const int numerator = MidiExportValues::TypedNumerator(QString::fromLatin1(c.typed));
        EXPECT_EQ(numerator, c.typedValue) << c.typed;
        EXPECT_EQ(MidiExportValues::NumeratorOnLeaving(numerator), c.leftValue) << c.typed;
    }
}

// The target: sixteenth notes under ticks per quarter note, seconds under SMPTE
// timing with ticks per frame above 255 counted as 255.
TEST(MidiExportValues, Target)
{
    // A sixteenth is a quarter of the division, so 6000 ticks over 125 give 48.
    EXPECT_EQ(MidiExportValues::TargetSixteenths(6000, 500), 48);
    EXPECT_EQ(MidiExportValues::TargetSixteenths(6000, 96), 250);
    EXPECT_EQ(MidiExportValues::TargetSixteenths(6000, 0), 0);
    // 2.5 and 3.5 sixteenths: halves go to even.
    EXPECT_EQ(MidiExportValues::TargetSixteenths(60, 96), 2);
    EXPECT_EQ(MidiExportValues::TargetSixteenths(84, 96), 4);

    struct Case {
        int ticks;
        int counted;
        const char* seconds; // of 6000 ticks at 25 frames a second
    };
    // Seconds are ticks over frames times counted ticks: 6000 / (25 * 255) is about 0.94, shown as
    // 0.9.
    for (const Case& c : {Case{40, 40, "6.0"}, Case{255, 255, "0.9"}, Case{300, 255, "0.9"},
                          Case{4, 4, "60.0"}, Case{0, 0, "0.0"}}) {
        EXPECT_EQ(MidiExportValues::TargetTicksPerFrame(c.ticks), c.counted) << c.ticks;
        EXPECT_EQ(MidiExportValues::TargetSeconds(6000, 25, c.ticks), QString(c.seconds))
            << c.ticks;
    }
}

TEST(MidiExportValues, DefaultTimingFollowsTheBeatsPerMinute)
{
    struct Case {
        int frames;
        int beats;
        int framesAfter;
        int ticks;
        long tempo;
    };
    // Under SMPTE timing the frames become 25, the ticks become the beats over three rounded (200
    // gives 67), and the tempo stays 123.
    for (const Case& c :
         {Case{0, 120, 0, 500, 500000}, Case{0, 100, 0, 500, 600000}, Case{0, 90, 0, 500, 666667},
          Case{0, 0, 0, 500, 500000}, Case{30, 120, 25, 40, 123}, Case{24, 90, 25, 30, 123},
          Case{29, 200, 25, 67, 123}}) {
        MidiExportSettings settings;
        settings.FramesPerSecond = c.frames;
        settings.Ticks = 7;
        settings.Tempo = 123;
        MidiExport::ApplyDefaultTiming(settings, c.beats);
        EXPECT_EQ(settings.FramesPerSecond, c.framesAfter) << c.frames << " " << c.beats;
        EXPECT_EQ(settings.Ticks, c.ticks) << c.frames << " " << c.beats;
        EXPECT_EQ(settings.Tempo, c.tempo) << c.frames << " " << c.beats;
    }
}
