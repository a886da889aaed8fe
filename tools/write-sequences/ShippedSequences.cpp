#include "ShippedSequences.h"

namespace fingrove {

namespace {

// Tempo slider positions: the slider's value times 120 x 2.6042 / 320 is the
// tempo in beats a minute.
constexpr int Bpm72 = 74;
constexpr int Bpm80 = 82;
constexpr int Bpm84 = 86;
constexpr int Bpm90 = 92;
constexpr int Bpm100 = 102;

// The accompaniment instrument: General MIDI's tenor sax.
constexpr uint8_t TenorSax = 66;
// The chord selector's scale list: minor pentatonic; its first-note list: A.
constexpr int16_t MinorPentatonic = 4;
constexpr int16_t KeyOfA = 0;

SequencePlan BluesBackingTrack()
{
    SequencePlan plan;
    plan.FileName = QStringLiteral("Pentatonic.fgs");
    plan.Title = QStringLiteral("Blues in A - backing track");
    plan.Notes = QStringLiteral(
        "A 12-bar blues in A with a shuffle strum: A7, D7 and E7. Play Jazz in Sequence is on, "
        "so a tenor sax improvises on the A minor pentatonic scale. Click Strum, then solo along "
        "with the same five notes on your own guitar.");
    plan.TempoSlider = Bpm100;
    plan.Chords = {{QStringLiteral("A"), QStringLiteral("7"), QStringLiteral("x02020")},
                   {QStringLiteral("D"), QStringLiteral("7"), QStringLiteral("xx0212")},
                   {QStringLiteral("E"), QStringLiteral("7"), QStringLiteral("020100")}};
    // The twelve bars: four of I, two of IV, two of I, then V IV I and the
    // turnaround on V that leads back to the top.
    plan.Cells = {1, 1, 1, 1, 2, 2, 1, 1, 3, 2, 1, 3};
    plan.Strums = {{QStringLiteral("Blues shuffle"), 1, 12}};
    SequencePlan::Backing backing;
    // Most bars draw from the scale; the busiest rhythm, a note on every
    // beat, comes most often.
    backing.ScaleChance = 0.6f;
    backing.NoteMaskProb = {1, 2, 4, 2};
    backing.JazzVol = 100;
    backing.GuitarVol = 0.75f;
    backing.JazzInstrType = TenorSax;
    // An octave down puts the sax in its own range, from A below middle C.
    backing.JazzOctave = -12;
    backing.Scale = MinorPentatonic;
    backing.ScaleRoot = KeyOfA;
    plan.Accompaniment = backing;
    return plan;
}

SequencePlan OpenChords()
{
    SequencePlan plan;
    plan.FileName = QStringLiteral("Lesson 1 - Open chords.fgs");
    plan.Title = QStringLiteral("Lesson 1 - Open chords");
    plan.Notes = QStringLiteral(
        "Four open chords: G, C, D and Em. Strum down once on each beat and change chord on "
        "beat one of every bar. Learn each shape first, then practise the changes slowly; the "
        "last bar rings out. Click Strum to hear how it goes.");
    plan.TempoSlider = Bpm72;
    plan.Chords = {{QStringLiteral("G"), QStringLiteral("maj"), QStringLiteral("320003")},
                   {QStringLiteral("C"), QStringLiteral("maj"), QStringLiteral("x32010")},
                   {QStringLiteral("D"), QStringLiteral("maj"), QStringLiteral("xx0232")},
                   {QStringLiteral("E"), QStringLiteral("m"), QStringLiteral("022000")}};
    plan.Cells = {1, 2, 1, 3, 4, 2, 3, 1};
    plan.Strums = {{QStringLiteral("Down strum on every beat"), 1, 7}};
    return plan;
}

SequencePlan FolkStrum()
{
    SequencePlan plan;
    plan.FileName = QStringLiteral("Lesson 2 - Folk strum.fgs");
    plan.Title = QStringLiteral("Lesson 2 - Folk strum in D");
    plan.Notes = QStringLiteral(
        "D, G and A are chords I, IV and V of the key of D: with these three you can play "
        "hundreds of folk songs. The folk strum goes down, down-up, up-down-up. Keep your hand "
        "moving down and up in eighths; touch the strings only where the pattern says.");
    plan.TempoSlider = Bpm90;
    plan.Chords = {{QStringLiteral("D"), QStringLiteral("maj"), QStringLiteral("xx0232")},
                   {QStringLiteral("G"), QStringLiteral("maj"), QStringLiteral("320003")},
                   {QStringLiteral("A"), QStringLiteral("maj"), QStringLiteral("x02220")}};
    plan.Cells = {1, 2, 1, 3, 1, 2, 3, 1};
    plan.Strums = {{QStringLiteral("Folk"), 1, 7}};
    return plan;
}

SequencePlan BarreChords()
{
    SequencePlan plan;
    plan.FileName = QStringLiteral("Lesson 3 - Barre chords.fgs");
    plan.Title = QStringLiteral("Lesson 3 - Barre chords");
    plan.Notes = QStringLiteral(
        "F, Dm, Gm and C as barre chords: your first finger lies flat across the strings at one "
        "fret. The same four shapes move up and down the neck to give any chord. Press close "
        "behind the fret and strum lightly down and up in eighths.");
    plan.TempoSlider = Bpm84;
    // The E and A shapes, major and minor: F and Gm barre the sixth string,
    // Dm and C the fifth.
    plan.Chords = {{QStringLiteral("F"), QStringLiteral("maj"), QStringLiteral("133211")},
                   {QStringLiteral("D"), QStringLiteral("m"), QStringLiteral("x57765")},
                   {QStringLiteral("G"), QStringLiteral("m"), QStringLiteral("355333")},
                   {QStringLiteral("C"), QStringLiteral("maj"), QStringLiteral("x35553")}};
    // Two bars a chord leave time to set the barre.
    plan.Cells = {1, 1, 2, 2, 3, 3, 4, 4, 1};
    plan.Strums = {{QStringLiteral("Down and up in eighths"), 1, 8}};
    return plan;
}

SequencePlan CapoOnTwo()
{
    SequencePlan plan;
    plan.FileName = QStringLiteral("Lesson 4 - Capo on fret 2.fgs");
    plan.Title = QStringLiteral("Lesson 4 - Capo on fret 2");
    plan.Notes = QStringLiteral(
        "Put your capo on fret 2. The shapes you know as G, D, Em and C now sound A, E, F#m and "
        "D: the song moves up a tone with no new fingering. The strum is slow and dotted: a long "
        "down and a short up, twice in each bar.");
    plan.Capo = 2;
    plan.TempoSlider = Bpm80;
    // Frets from the nut: the capo stands for the nut two frets up.
    plan.Chords = {{QStringLiteral("A"), QStringLiteral("maj"), QStringLiteral("542225")},
                   {QStringLiteral("E"), QStringLiteral("maj"), QStringLiteral("xx2454")},
                   {QStringLiteral("F#"), QStringLiteral("m"), QStringLiteral("244222")},
                   {QStringLiteral("D"), QStringLiteral("maj"), QStringLiteral("x54232")}};
    plan.Cells = {1, 2, 3, 4, 1, 2, 3, 4, 1};
    plan.Strums = {{QStringLiteral("Ballad: slow strums"), 1, 8}};
    return plan;
}

} // namespace

std::vector<SequencePlan> ShippedSequences()
{
    return {BluesBackingTrack(), OpenChords(), FolkStrum(), BarreChords(), CapoOnTwo()};
}

} // namespace fingrove
