/*
 * Tests the fretboard on the hand-worked neck from the fixture, whose markers are 300-twip squares
 * centred on HandCentre. It covers the note table and marker numbering, the ring colours of chord
 * tones, clicks on the neck and on the string labels, the capo column and bar, which tasks take
 * clicks, and how held notes and stored chords are shown. Each test starts from the fixture's
 * SetUp: chord data loaded, designer-chords mode, and a recording view. A click is always HitTest
 * at a point followed by MouseDownOnNeck, as ClickAt does. Shown and Ring turn marker states into
 * maps that can be compared whole.
 */
#include "core/guitar/FretboardFixture.h"

#include "text/UiTextId.h"

#include <map>

using namespace fingrove;

namespace {

using test::FretboardTest;
using test::HandCentre;

// Colours are 0xRRGGBB; Yellow, Green and Red mark chord tones 1, 2 and 3, and Grey is what a
// disabled string button is given.
constexpr uint32_t Yellow = 0xFFFF00;
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Red = 0xFF0000;
constexpr uint32_t Grey = 0xC0C0C0;

// The frets of `string` whose markers are shown, with their looks.
std::map<int, MarkerState> Shown(const Fretboard& board, int string)
{
    // Invisible markers are left out, so an empty map means nothing is drawn on the string.
    std::map<int, MarkerState> shown;
    // Frets run from 0 (the nut) to NumberFrets inclusive: 19 positions on the 18-fret neck.
    for (int f = 0; f <= board.NumberFrets(); ++f) {
        const MarkerState& m = board.Marker(board.ShapeFromFretString(f, string));
        if (m.Visible)
            shown[f] = m;
    }
    return shown;
}

// A hollow marker whose fill and border share one colour; border 2 is the normal ring and 1 the
// thin ring of a held or muted string.
MarkerState Ring(uint32_t colour, int border = 2)
{
    return {true, false, colour, colour, border};
}

} // namespace

TEST_F(FretboardTest, FretNotesAndMarkerIndicesInStandardTuning)
{
    EXPECT_EQ(board.NumberFrets(), 18);
    // Markers are numbered 19 (s - 1) + f, so the last one, fret 18 on string 6, is 95 + 18 = 113.
    EXPECT_EQ(Fretboard::StringsAndFrets(), 113);
    const struct {
        int fret, string, marker, note;
    } cases[] = {
        {5, 1, 5, 13},    // A on the low E string
        {5, 2, 24, 18},   // D on the A string
        {0, 1, 0, 8},     // open low E
        {0, 6, 95, 32},   // open high E
        {12, 3, 50, 30},  // D an octave up
        {18, 6, 113, 50}, // the last marker
    };
    for (const auto& c : cases) {
        EXPECT_EQ(board.ShapeFromFretString(c.fret, c.string), c.marker)
            << c.fret << "/" << c.string;
        // Notes count semitones with 1 = A, so open strings are 8, 13, 18, 23, 27, 32 and fret f
        // adds f: D on the A string at fret 5 is 13 + 5 = 18.
        EXPECT_EQ(board.FretNotes(c.fret, c.string), c.note) << c.fret << "/" << c.string;
    }

    // A retuned string takes effect once the table is rebuilt; the capo never
    // changes the table.
    board.SetOpenString(1, 6);
    // Retuning the low string from 8 to 6 changes nothing until FillFretboardWithNotes runs;
    // afterwards fret 5 gives 6 + 5 = 11, with no 4 added for the capo.
    board.CapoFretPosition = 4;
    EXPECT_EQ(board.FretNotes(5, 1), 13);
    board.FillFretboardWithNotes();
    EXPECT_EQ(board.FretNotes(0, 1), 6);
    EXPECT_EQ(board.FretNotes(5, 1), 11);
}

TEST_F(FretboardTest, ChordTonesRingAtTheirLowestPlaceFromTheCapoAndAnOctaveUp)
{
    // C = 4, E = 8 and G = 11. On the low E string fret 8 gives 16, which is 4 again, so C sits
    // there.
    ChooseChord(CNote, Major); // C E G: tones 1, 2, 3
    const struct {
        int capo;
        int string;
        std::map<int, int> toneAtFret;
    } cases[] = {
        // Low E: E at 0 and 12, G at 3 and 15, C at 8 only (20 is off the neck).
        {0, 1, {{0, 2}, {12, 2}, {3, 3}, {15, 3}, {8, 1}}},
        // B string: C a semitone up, E at 5 and 17, G at 8.
        {0, 5, {{1, 1}, {13, 1}, {5, 2}, {17, 2}, {8, 3}}},
        // Capo on 3: the low E sounds G at the capo.
        {3, 1, {{3, 3}, {15, 3}, {8, 1}, {12, 2}}},
        {3, 5, {{13, 1}, {5, 2}, {17, 2}, {8, 3}}},
    };
    // Indexed by tone number; slot 0 is unused.
    const uint32_t colours[] = {0, Yellow, Green, Red};
    for (const auto& c : cases) {
        board.CapoFretPosition = int16_t(c.capo);
        // These calls take 0 to turn a layer off and -1 to turn it on, so this shows only the
        // chord tones.
        board.SeeAllNotes(0);
        board.SeeChordNotes(-1);
        std::map<int, MarkerState> expected;
        for (const auto& [fret, tone] : c.toneAtFret)
            expected[fret] = Ring(colours[tone]);
        EXPECT_EQ(Shown(board, c.string), expected) << "capo " << c.capo << " string " << c.string;
        // Each ring is clickable where it is drawn.
        for (const auto& [fret, tone] : c.toneAtFret) {
            const QPointF centre = HandCentre(fret, c.string);
            // A hit box's edge lies half a marker (150 twips) left of and above the centre, so
            // rings are clickable exactly where they are drawn.
            EXPECT_EQ(board.HitCoordinates(fret, 0), centre.x() - 150);
            EXPECT_EQ(board.HitCoordinates(fret, c.string), centre.y() - 150);
        }
    }

    // Hidden rings still take clicks.
    board.CapoFretPosition = 0;
    board.SeeAllNotes(0);
    // With the chord layer hidden no ring is drawn, yet fret 8 on the low string still takes the
    // click and holds C, the chord's first tone.
    board.SeeChordNotes(0);
    EXPECT_TRUE(Shown(board, 1).empty());
    EXPECT_TRUE(Click(8, 1));
    EXPECT_EQ(context.Chord().Fret(1), 8);
    EXPECT_EQ(context.Chord().Interval(1), 1);
}

TEST_F(FretboardTest, ALeftClickHoldsTheNoteAndARightClickClearsTheString)
{
    context.Run.TaskMode = Task::UnknownChords;
    // Every string starts empty, and every fret is offered as a white ring.
    board.InitialiseStringsSilent(StringState::NoNote);
    board.SeeAllNotes(-1);
    ChordObject& chord = context.Chord();

    ASSERT_TRUE(Click(5, 2));
    EXPECT_EQ(chord.Mute(2), StringState::Sounds);
    EXPECT_EQ(chord.Fret(2), 5);
    EXPECT_EQ(chord.Note(2), 18);
    EXPECT_EQ(view.Labels[2], QStringLiteral("D"));
    EXPECT_TRUE(view.ButtonEnabled[2]);
    EXPECT_EQ(view.ButtonColour[2], MarkerState::White);
    // The held marker of fret 5 on string 2 is 19 + 5 = 24.
    EXPECT_EQ(board.HeldShape(2), 24);
    // Each click that changes the chord asks the current task for help once.
    EXPECT_EQ(task.HelpCalls, 1);
    std::map<int, MarkerState> expected;
    // Holding a string makes its other offers thin rings, while the held fret is a solid white
    // marker with a border of 2.
    for (int f = 0; f <= 18; ++f)
        expected[f] = Ring(MarkerState::White, 1);
    expected[5] = {true, true, MarkerState::White, MarkerState::White, 2};
    EXPECT_EQ(Shown(board, 2), expected);
    // The other strings are untouched.
    EXPECT_EQ(chord.Mute(1), StringState::NoNote);
    EXPECT_EQ(Shown(board, 1).at(5), Ring(MarkerState::White));

    // A right click anywhere on the string clears it: fret 0, the open note 13 again, label X, and
    // a grey disabled button.
    ASSERT_TRUE(Click(9, 2, false));
    EXPECT_EQ(chord.Mute(2), StringState::NoNote);
    EXPECT_EQ(chord.Fret(2), 0);
    EXPECT_EQ(chord.Note(2), 13);
    EXPECT_EQ(view.Labels[2], QStringLiteral("X"));
    EXPECT_FALSE(view.ButtonEnabled[2]);
    EXPECT_EQ(view.ButtonColour[2], Grey);
    for (const auto& [fret, marker] : Shown(board, 2))
        EXPECT_EQ(marker, Ring(MarkerState::White)) << fret;
    EXPECT_EQ(task.HelpCalls, 2);
}

TEST_F(FretboardTest, ClicksOutsideEveryHitBoxChangeNothing)
{
    context.Run.TaskMode = Task::UnknownChords;
    board.InitialiseStringsSilent(StringState::NoNote);
    board.SeeAllNotes(-1);
    // Boxes are 300 squares on HandCentre. Fret 1, string 1 spans x 1650–1950 and y 3600–3900, and
    // string 2's box ends at y 3600, so a point on that shared edge matches neither box, while
    // 1651/3601 is inside.
    const QPointF points[] = {
        {1800, 3600},  // fret 1, between strings 1 and 2 (on both boxes' edge)
        {2100, 3750},  // string 1, between the columns of frets 1 and 2
        {1200, 3750},  // beyond the nut
        {12500, 3750}, // past the last fret
        {1800, 1950},  // above the top string
        {1651, 3601},  // the corner of a box: inside
    };
    // Only the first five points are expected to miss; the sixth is checked on its own below.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(board.HitTest(points[i].x(), points[i].y()).Matched) << i;
        EXPECT_FALSE(board.MouseDownOnNeck(true)) << i;
    }
    EXPECT_EQ(task.HelpCalls, 0);
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(context.Chord().Mute(s), StringState::NoNote) << s;
        EXPECT_EQ(view.Labels[size_t(s)], QStringLiteral("X")) << s;
        for (const auto& [fret, marker] : Shown(board, s))
            EXPECT_EQ(marker, Ring(MarkerState::White)) << s << "/" << fret;
    }
    const NeckHit corner = board.HitTest(points[5].x(), points[5].y());
    EXPECT_TRUE(corner.Matched);
    EXPECT_EQ(corner.Fret, 1);
    EXPECT_EQ(corner.String, 1);
}

TEST_F(FretboardTest, TheCapoColumnHoldsTheOpenStringAsABlackDot)
{
    context.Run.TaskMode = Task::UnknownChords;
    board.CapoFretPosition = 3;
    board.SeeAllNotes(0);
    board.InitialiseStringsSilent(StringState::NoNote);
    board.SeeAllNotes(-1);

    // Below the capo nothing is offered or clickable.
    EXPECT_FALSE(Click(1, 4));
    EXPECT_EQ(Shown(board, 4).count(1), 0u);
    // With the capo on 3, frets 0 to 2 are not offered, which leaves frets 3 to 18: 16 markers.
    EXPECT_EQ(Shown(board, 4).size(), 16u);

    const NeckHit atCapo = board.HitTest(HandCentre(3, 1).x(), HandCentre(3, 1).y());
    ASSERT_TRUE(atCapo.Matched);
    EXPECT_EQ(atCapo.Hint, context.UiText(TextId::LeaveStringOpenHint));
    // The hint is placed three marker widths (900 twips) right of and below the marker centre.
    EXPECT_EQ(atCapo.HintAt, HandCentre(3, 1) + QPointF(900, 900));
    EXPECT_EQ(board.HitTest(HandCentre(4, 1).x(), HandCentre(4, 1).y()).Hint,
              context.UiText(TextId::FretTheStringHint));

    ASSERT_TRUE(Click(3, 1));
    const ChordObject& chord = context.Chord();
    EXPECT_EQ(chord.Fret(1), 3);
    // The capo column sounds the open E raised by the capo: 8 + 3 = 11.
    EXPECT_EQ(chord.Note(1), 11);
    EXPECT_EQ(view.Labels[1], QStringLiteral("G")); // three semitones above E
    const MarkerState& held = MarkerOf(3, 1);
    EXPECT_TRUE(held.Visible);
    // A note held at the capo is drawn as a black dot inside a white border, not as a white fill.
    EXPECT_TRUE(held.Solid);
    EXPECT_EQ(held.FillColour, MarkerState::Black);
    EXPECT_EQ(held.BorderColour, MarkerState::White);
}

TEST_F(FretboardTest, ALabelClickMutesTheStringAndItsHeldDotBecomesAThinRing)
{
    context.Run.TaskMode = Task::DesignerChords;
    ChooseChord(CNote, Major);
    board.InitialiseStringsSilent(StringState::NoNote);
    board.SeeChordNotes(-1);
    ASSERT_TRUE(Click(0, 6)); // open high E
    EXPECT_EQ(view.Labels[6], QStringLiteral("E"));
    EXPECT_EQ(MarkerOf(0, 6).FillColour, MarkerState::Black);

    // A left click on the label mutes the string; it counts as a second help request.
    ASSERT_TRUE(board.MouseDownOnLabel(6, true));
    EXPECT_EQ(context.Chord().Mute(6), StringState::Muted);
    EXPECT_EQ(view.Labels[6], QStringLiteral("X"));
    EXPECT_FALSE(view.ButtonEnabled[6]);
    EXPECT_EQ(view.ButtonColour[6], Grey);
    // On the muted high E string the offers become thin rings in their tone colours, and the open
    // string held before keeps its black fill inside a green border.
    const std::map<int, MarkerState> thin = {
        {0, {true, false, MarkerState::Black, Green, 1}},
        {12, Ring(Green, 1)},
        {3, Ring(Red, 1)},
        {15, Ring(Red, 1)},
        {8, Ring(Yellow, 1)},
    };
    EXPECT_EQ(Shown(board, 6), thin);
    EXPECT_EQ(task.HelpCalls, 2);

    // Clicking a position of a muted string holds it again.
    ASSERT_TRUE(Click(8, 6));
    EXPECT_EQ(context.Chord().Mute(6), StringState::Sounds);
    EXPECT_EQ(view.Labels[6], QStringLiteral("C"));
    EXPECT_TRUE(MarkerOf(8, 6).Solid);

    // The other button on the label leaves no note on the string.
    ASSERT_TRUE(board.MouseDownOnLabel(6, false));
    EXPECT_EQ(context.Chord().Mute(6), StringState::NoNote);
    EXPECT_EQ(context.Chord().Fret(6), 0);
    EXPECT_EQ(view.Labels[6], QStringLiteral("X"));
    for (const auto& [fret, marker] : Shown(board, 6))
        EXPECT_FALSE(marker.Solid) << fret;
}

TEST_F(FretboardTest, TasksThatOnlyShowTheNeckIgnoreClicks)
{
    const struct {
        int task;
        bool takesClicks;
    } cases[] = {{1, false}, {2, true}, {3, true}, {4, false}, {5, true}};
    for (const auto& c : cases) {
        context.Run.TaskMode = static_cast<Task>(c.task);
        board.InitialiseStringsSilent(StringState::NoNote);
        board.SeeAllNotes(-1);
        // Strings and the help count are reset for each task, so every case starts from empty
        // strings.
        task.HelpCalls = 0;
        EXPECT_EQ(board.HitTest(HandCentre(2, 3).x(), HandCentre(2, 3).y()).Ignored, !c.takesClicks)
            << c.task;
        EXPECT_EQ(board.MouseDownOnNeck(true), c.takesClicks) << c.task;
        EXPECT_EQ(board.MouseDownOnLabel(4, true), c.takesClicks) << c.task;
        EXPECT_EQ(context.Chord().Mute(3),
                  c.takesClicks ? StringState::Sounds : StringState::NoNote)
            << c.task;
        EXPECT_EQ(context.Chord().Mute(4), c.takesClicks ? StringState::Muted : StringState::NoNote)
            << c.task;
        EXPECT_EQ(task.HelpCalls, c.takesClicks ? 2 : 0) << c.task;
    }
}

TEST_F(FretboardTest, HeldNotesShowTheWorkingChordAndQuickDisplayAStoredOne)
{
    ChordObject& chord = context.Chord();
    ChooseChord(CNote, Major);
    // x32010: C major in the first position.
    const int frets[] = {0, 3, 2, 0, 1, 0};
    // The working chord is filled in by hand, and AutoHoldString then puts it on the board.
    board.InitialiseStringsSilent(StringState::Sounds);
    chord.SetMute(1, StringState::Muted);
    for (int s = 2; s <= 6; ++s) {
        chord.SetFret(s, frets[s - 1]);
        chord.SetNote(s, board.FretNotes(frets[s - 1], s));
    }
    board.SeeAllNotes(0);
    board.SeeChordNotes(0);
    board.AutoHoldString();

    const struct {
        int string;
        const char* label;
        uint32_t fill;
        uint32_t border;
    } held[] = {{2, "C", Yellow, Yellow},
                {3, "E", Green, Green},
                {4, "G", MarkerState::Black, Red}, // open: a black dot in its ring
                {5, "C", Yellow, Yellow},
                {6, "E", MarkerState::Black, Green}};
    EXPECT_TRUE(Shown(board, 1).empty());
    EXPECT_EQ(view.Labels[1], QStringLiteral("X"));
    for (const auto& h : held) {
        const std::map<int, MarkerState> expected = {
            {frets[h.string - 1], {true, true, h.fill, h.border, 2}}};
        EXPECT_EQ(Shown(board, h.string), expected) << h.string;
        EXPECT_EQ(view.Labels[size_t(h.string)], QLatin1String(h.label)) << h.string;
        EXPECT_EQ(view.ButtonColour[size_t(h.string)], h.border) << h.string;
        EXPECT_EQ(chord.Interval(h.string),
                  chord.NoteInterval(ChordObject::RelativeNoteNumber(chord.Note(h.string))));
    }

    // A stored chord shown from a sequence cell: G major 320003 in slot 1.
    chord.SetSelection(1);
    const int g[] = {3, 2, 0, 0, 0, 3};
    for (int s = 1; s <= 6; ++s) {
        chord.SetFret(s, g[s - 1]);
        chord.SetMute(s, StringState::Sounds);
    }
    chord.SetSelection(0);
    // QuickDisplay draws slot 1 with one held marker per string but leaves the working chord as it
    // was; G's fret 2 on string 2 differs from the working chord's 3.
    board.QuickDisplay(1);
    for (int s = 1; s <= 6; ++s) {
        const auto shown = Shown(board, s);
        ASSERT_EQ(shown.size(), 1u) << s;
        EXPECT_EQ(shown.begin()->first, g[s - 1]) << s;
        EXPECT_EQ(board.HeldShape(s), board.ShapeFromFretString(g[s - 1], s));
    }
    EXPECT_EQ(chord.Fret(2), 3); // the working chord is as it was
    EXPECT_EQ(chord.Mute(1), StringState::Muted);
}

TEST_F(FretboardTest, AllNotesAreOfferedFromTheCapoUpAndHidingMakesTheNeckDead)
{
    context.Run.TaskMode = Task::UnknownChords;
    board.CapoFretPosition = 2;
    board.SeeAllNotes(0);
    board.SeeAllNotes(-1);
    for (int s = 1; s <= 6; ++s) {
        const auto shown = Shown(board, s);
        // With the capo on 2, frets 2 to 18 are offered: 17 white rings on each string.
        EXPECT_EQ(shown.size(), 17u) << s;
        EXPECT_EQ(shown.begin()->first, 2) << s;
        EXPECT_EQ(shown.begin()->second, Ring(MarkerState::White)) << s;
    }
    EXPECT_TRUE(board.HitTest(HandCentre(2, 6).x(), HandCentre(2, 6).y()).Matched);

    // Hiding all notes removes both the rings and their hit boxes, so no fret matches a click.
    board.SeeAllNotes(0);
    for (int s = 1; s <= 6; ++s)
        EXPECT_TRUE(Shown(board, s).empty()) << s;
    for (int f = 0; f <= 18; f += 3)
        EXPECT_FALSE(board.HitTest(HandCentre(f, 3).x(), HandCentre(f, 3).y()).Matched) << f;
}

TEST_F(FretboardTest, TheCapoBarCoversTheCapoFretFromAboveTheTopString)
{
    board.PositionCapo();
    // The fixture's capo is at fret 0, so the bar starts out hidden.
    EXPECT_FALSE(board.CapoVisible());
    for (const int mirror : {1, -1}) {
        for (const int orientation : {1, -1}) {
            const GuitarGeometry geometry = test::HandGeometry(orientation, mirror);
            board.SetLayout(geometry);
            for (const int capo : {1, 2, 11}) {
                board.CapoFretPosition = int16_t(capo);
                board.PositionCapo();
                ASSERT_TRUE(board.CapoVisible());
                EXPECT_EQ(board.CapoRect(), geometry.CapoRect(capo))
                    << orientation << "/" << mirror << "/" << capo;
                // It spans the markers of all six strings at that fret.
                const QRectF top = geometry.MarkerRect(mirror == 1 ? 6 : 1, capo);
                // The bar's top lies a quarter marker (75 twips) above the top string's marker:
                // string 6 in the normal view, string 1 in the mirror view.
                EXPECT_DOUBLE_EQ(board.CapoRect().top(), top.top() - 75.0);
                EXPECT_DOUBLE_EQ(board.CapoRect().left(), top.left());
            }
        }
    }
    board.CapoFretPosition = 0;
    board.PositionCapo();
    EXPECT_FALSE(board.CapoVisible());
}
