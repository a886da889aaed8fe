/*
 * Checks ChordDiagram against hand-worked numbers: the fret a diagram starts at for a chord and
 * capo, and where each string's mark sits on a 60 by 100 surface. It also checks the grid lines,
 * the page colours, the label font size and the label text. Chords come from the local Chord
 * helper, which reads six fret strings, and the expected coordinates follow from the string
 * spacing, the dot radius and the fret spacing.
 */
#include "guitar/ChordDiagram.h"
#include "theory/ChordRecord.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

using Kind = ChordDiagram::MarkKind;

// A chord from its frets, string 1 (low E) first, "x" for a muted string.
ChordRecord Chord(std::initializer_list<const char*> frets)
{
    // Strings not listed keep the default ChordRecord values. An "x" sets only the mute state and
    // leaves that string's fret untouched.
    ChordRecord chord;
    size_t i = 0;
    for (const char* fret : frets) {
        if (QByteArray(fret) == "x") {
            chord.Mute[i] = StringState::Muted;
        } else {
            // toInt gives 0 for text that is not a number, so an unknown token reads as an open
            // string.
            chord.Fret[i] = int16_t(QByteArray(fret).toInt());
        }
        ++i;
    }
    return chord;
}

} // namespace

TEST(ChordDiagram, TheFretRangeStartsAtTheCapoOnlyForOpenChordsThatFitFiveFrets)
{
    // Each row gives the expected min, minplus and max from FindMinFret, plus the diagram's first
    // fret. Open E without a capo starts at 1, and the E shape behind capo 2 starts at 3. The open
    // string with a fret-7 note starts at 7. When nothing sounds, min stays 100, max stays -1 and
    // the first fret is the capo plus one, so 4 for capo 3.
    const struct {
        const char* name;
        ChordRecord chord;
        int capo;
        int min, minplus, max;
        int firstFret;
    } cases[] = {
        {"open E", Chord({"0", "2", "2", "1", "0", "0"}), 0, 0, 0, 2, 1},
        {"barre at 5", Chord({"5", "7", "7", "6", "5", "5"}), 0, 5, 4, 7, 5},
        {"E shape behind a capo on 2", Chord({"2", "4", "4", "3", "2", "2"}), 2, 2, 2, 4, 3},
        {"fretted only, capo on 2", Chord({"x", "5", "7", "7", "6", "x"}), 2, 5, 4, 7, 5},
        {"open string with a high note", Chord({"0", "7", "x", "x", "x", "x"}), 0, 0, 6, 7, 7},
        {"one open string", Chord({"x", "x", "x", "x", "x", "0"}), 0, 0, 0, 0, 1},
        {"nothing sounds", Chord({"x", "x", "x", "x", "x", "x"}), 3, 100, 99, -1, 4},
    };
    for (const auto& c : cases) {
        int min = 0;
        int minplus = 0;
        int max = 0;
        ChordDiagram::FindMinFret(c.chord, c.capo, min, minplus, max);
        EXPECT_EQ(min, c.min) << c.name;
        EXPECT_EQ(minplus, c.minplus) << c.name;
        EXPECT_EQ(max, c.max) << c.name;
        // The first fret is read from a full diagram on the same 60 by 100 surface with no label
        // height.
        EXPECT_EQ(ChordDiagram(c.chord, c.capo, {60, 100}, 0).FirstFret(), c.firstFret) << c.name;
    }
}

TEST(ChordDiagram, DotsSitInTheFretSpacesOpenStringsOnTheFirstLine)
{
    // 60 x 100: strings 10 apart from x 5, frets 25 apart, dots of radius 10/3.
    const double r = 10.0 / 3.0;
    // The fret spacing is a quarter of the grid height: 25 without a label, 20 below a 20-unit
    // label. A dot in the n-th fret space below the first fret sits at top + r + spacing·(n −
    // 0.5), so fret 2 of open E is r + 37.5. A fret equal to the capo counts as open and sits on
    // the first line. A muted string's y is the grid top.
    const struct {
        const char* name;
        ChordRecord chord;
        int capo;
        double top;
        QList<std::tuple<Kind, double>> marks; // kind and y (muted: the stroke's top)
    } cases[] = {
        {"open E",
         Chord({"0", "2", "2", "1", "0", "0"}),
         0,
         0,
         {{Kind::Open, r},
          {Kind::Fretted, r + 37.5},
          {Kind::Fretted, r + 37.5},
          {Kind::Fretted, r + 12.5},
          {Kind::Open, r},
          {Kind::Open, r}}},
        {"barre at 5",
         Chord({"5", "7", "7", "6", "5", "5"}),
         0,
         0,
         {{Kind::Fretted, r + 12.5},
          {Kind::Fretted, r + 62.5},
          {Kind::Fretted, r + 62.5},
          {Kind::Fretted, r + 37.5},
          {Kind::Fretted, r + 12.5},
          {Kind::Fretted, r + 12.5}}},
        {"capo on 2, labelled",
         Chord({"x", "2", "4", "4", "4", "2"}),
         2,
         20,
         {{Kind::Muted, 20},
          {Kind::Open, 20 + r},
          {Kind::Fretted, 20 + r + 30},
          {Kind::Fretted, 20 + r + 30},
          {Kind::Fretted, 20 + r + 30},
          {Kind::Open, 20 + r}}},
    };
    for (const auto& c : cases) {
        const ChordDiagram d(c.chord, c.capo, {60, 100}, c.top);
        ASSERT_EQ(d.Marks().size(), 6) << c.name;
        for (int k = 0; k < 6; ++k) {
            const ChordDiagram::Mark& mark = d.Marks()[k];
            const double x = 5 + 10 * k;
            const auto [kind, y] = c.marks[k];
            EXPECT_EQ(mark.Kind, kind) << c.name << " string " << k + 1;
            if (kind == Kind::Muted) {
                // A muted string is one diagonal stroke across a 2r by 2r box, starting at the
                // string's y and centred on the string.
                EXPECT_EQ(mark.Stroke, QLineF(x - r, y, x + r, y + 2 * r)) << c.name;
            } else {
                EXPECT_DOUBLE_EQ(mark.Centre.x(), x) << c.name;
                EXPECT_DOUBLE_EQ(mark.Centre.y(), y) << c.name << " string " << k + 1;
                EXPECT_DOUBLE_EQ(mark.Radius, r) << c.name;
            }
        }
    }
}

TEST(ChordDiagram, TheGridFillsTheSurfaceBelowTheLabel)
{
    const ChordDiagram d(Chord({"0", "2", "2", "1", "0", "0"}), 0, {60, 100}, 20);
    // The grid keeps the full width and takes the height left below the 20-unit label, which is
    // 80.
    EXPECT_EQ(d.GridBox(), QRectF(0, 20, 60, 80));
    const double r = 10.0 / 3.0;
    QList<QLineF> strings;
    for (int i = 0; i < 6; ++i)
        strings.append(QLineF(5 + 10 * i, 20, 5 + 10 * i, 100));
    EXPECT_EQ(d.StringLines(), strings);
    QList<QLineF> frets;
    // There are four fret lines, each running from the first string at 5 to the last at 55. The
    // first lies one dot radius below the grid top, and the rest follow every 20 units, a quarter
    // of the 80-unit grid.
    for (int j = 0; j < 4; ++j)
        frets.append(QLineF(5, 20 + r + 20 * j, 55, 20 + r + 20 * j));
    EXPECT_EQ(d.FretLineSegments(), frets);
}

TEST(ChordDiagram, PagesHaveTheirColoursAndLongLabelsShrinkToFit)
{
    const uint32_t colours[] = {0xC0C0C0, 0x80FFFF, 0xFFFF80, 0x80FF80,
                                0xFF80FF, 0x8080FF, 0xFF8080};
    for (int page = 1; page <= 7; ++page)
        EXPECT_EQ(ChordDiagram::PageColour(page), colours[page - 1]) << page;

    const struct {
        double labelWidth, surfaceWidth, points;
    } fonts[] = {{40, 60, 8}, {60, 60, 8}, {120, 60, 4}, {90, 60, 8 * 60 / 90.0}};
    for (const auto& f : fonts) {
        EXPECT_DOUBLE_EQ(ChordDiagram::LabelFontSize(f.labelWidth, f.surfaceWidth), f.points)
            << f.labelWidth;
    }
    // The spaces around both the root and the suffix are dropped before they are joined.
    EXPECT_EQ(ChordDiagram::Label(QStringLiteral(" C"), QStringLiteral("m7      ")),
              QStringLiteral("Cm7"));
}
