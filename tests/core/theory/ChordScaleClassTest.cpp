#include "theory/ChordScaleClass.h"
#include "core/theory/TheoryFixture.h"

using namespace fingrove;

namespace {

// The note set of semitones above the first note.
int Set(std::initializer_list<int> semitones)
{
    int set = 0;
    for (int s : semitones)
        set |= 1 << s;
    return set;
}

class ChordScaleTest : public test::TheoryTest {
protected:
    ChordScaleClass Scales() { return ChordScaleClass(filer, chord, &selector, &window); }

    QList<ScaleEntry> AddShippedScales()
    {
        const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA), m_user.Path());
        return SystemLists(folder).AddScales(filer, texts, chord, &selector);
    }

    static constexpr int C = 3; // first-note entry of C (note 4)
};

} // namespace

TEST_F(ChordScaleTest, AddScalesListsEveryScaleDoubledAndTheNoteNames)
{
    chord.KeySharpOrFlat(9);                // the user spells F# as Gb...
    filer.SetNotes(2, QStringLiteral("?")); // ...and a stale name is put right
    selector.Calls.clear();
    const QList<ScaleEntry> scales = AddShippedScales();
    ASSERT_EQ(scales.size(), 23);
    EXPECT_EQ(scales[0], (ScaleEntry{QStringLiteral("No scale - chord types"), 0}));
    EXPECT_EQ(scales[1],
              (ScaleEntry{QStringLiteral("Major (Ionian)"), Set({0, 2, 4, 5, 7, 9, 11}) * 4097}));
    EXPECT_EQ(scales[22].Name, QStringLiteral("Diminished (half-whole)"));
    for (const ScaleEntry& scale : scales) {
        // The upper twelve bits repeat the lower twelve.
        EXPECT_EQ(scale.ItemData >> 12, scale.ItemData & 4095) << scale.Name.toStdString();
    }
    EXPECT_EQ(selector.Scales, scales);
    EXPECT_EQ(selector.Calls,
              (QStringList{"FillScaleList 23", "FillFirstNoteList A Bb B C C# D Eb E F Gb G Ab"}));
    EXPECT_EQ(filer.Notes(2), QStringLiteral("Bb"));
}

TEST_F(ChordScaleTest, AddScalesReadsEntryZeroEvenWithoutAnyScale)
{
    const struct {
        const char* file;
        QList<ScaleEntry> scales;
    } cases[] = {
        {"[Scales]\r\nTotal=0\r\n0=None\r\nM0=0\r\n", {{"None", 0}}},
        {"[Scales]\r\n0=None\r\n", {{"None", 0}}},
        {"[Scales]\r\nTotal = 1 \r\n0= None \r\n1= Fifths \r\nM1= 129 \r\n",
         {{"None", 0}, {"Fifths", 129 * 4097}}},
        // Bits above the octave are no notes.
        {"[Scales]\r\nTotal=1\r\n0=None\r\n1=Wide\r\nM1=4097\r\n", {{"None", 0}, {"Wide", 4097}}},
    };
    for (const auto& c : cases) {
        test::TempDir shipped;
        shipped.Write(QStringLiteral("Chords.INI"), c.file);
        const ProgramFolder folder(shipped.Path(), m_user.Path());
        EXPECT_EQ(SystemLists(folder).AddScales(filer, texts, chord, nullptr), c.scales) << c.file;
    }
}

TEST_F(ChordScaleTest, TheTypeTreeNestsAllButTheFirstTypesOfEachFamily)
{
    const QList<SelectorLine> lines = Scales().FillChordTypeCombo();
    // (type, level): major heads, 17 nested, 3 beside; minor head, 7 nested, 1 beside;
    // augmented head and 5 nested; the diminished entry.
    QList<std::pair<int, int>> expected;
    const auto add = [&expected](int first, int last, int level) {
        for (int t = first; t <= last; ++t)
            expected.append(std::pair{t, level});
    };
    add(0, 0, 1);
    add(4, 20, 2);
    add(1, 3, 1);
    add(21, 21, 1);
    add(23, 29, 2);
    add(22, 22, 1);
    add(30, 30, 1);
    add(31, 35, 2);
    add(36, 36, 1);
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].ItemData, expected[i].first) << i;
        EXPECT_EQ(lines[i].Level, expected[i].second) << i;
        EXPECT_EQ(lines[i].Text, filer.LongName(expected[i].first)) << i;
    }
    EXPECT_EQ(selector.Tree, lines);

    // The Chord menu: every major, minor and augmented type, by family.
    EXPECT_EQ(window.Calls.size(), 21 + 9 + 6);
    EXPECT_EQ(window.Calls[0], QStringLiteral("ChordMenu Major 0 Major"));
    EXPECT_EQ(window.Calls[20], QStringLiteral("ChordMenu Major 20 9th b5"));
    EXPECT_EQ(window.Calls[21], QStringLiteral("ChordMenu Minor 0 Minor"));
    EXPECT_EQ(window.Calls[30], QStringLiteral("ChordMenu Augmented 0 Augmented"));
    EXPECT_EQ(window.Calls[35], QStringLiteral("ChordMenu Augmented 5 7th #5 b9"));
}

TEST(ChordScaleMarks, EachMarkAndWhichWins)
{
    const int scale = Set({0, 2, 4, 7, 9}); // C D E G A
    const struct {
        int chord;
        int mask;
        const char* mark;
    } cases[] = {
        {scale, 0, " ="},                  // exactly the scale (and so also both others)
        {scale | Set({11}), 0, " >"},      // the scale and more
        {Set({0, 4, 7}), Set({4}), " <"},  // only scale notes
        {Set({0, 3, 7}), Set({3}), " ~"},  // its colour note is outside
        {Set({0, 6}), 0, " ~"},            // no colour notes at all
        {Set({0, 4, 8}), Set({4, 8}), ""}, // a colour note inside, another outside
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChordScaleClass::ScaleMark(c.chord, c.mask, scale), QString::fromUtf8(c.mark))
            << c.chord;
}

TEST_F(ChordScaleTest, ScaleChordsComeByTypeThenRootWithTheirMarks)
{
    const int32_t pentatonic = Set({0, 2, 4, 7, 9}) * 4097; // C major pentatonic from C
    const QList<SelectorLine> lines = Scales().ListScaleChords(pentatonic, C);
    EXPECT_EQ(selector.Tree, lines);

    // The major triads: only C's lies in the scale; the others are marked by
    // their third (the type's colour note) being outside.
    QStringList majors;
    for (const SelectorLine& line : lines) {
        if ((line.ItemData & 0xFFFF) == 0)
            majors << line.Text;
    }
    EXPECT_EQ(majors, (QStringList{"C Major <", "C# Major ~", "D Major ~", "E Major ~",
                                   "F# Major ~", "G Major ~", "A Major ~", "B Major ~"}));
    // Chords with exactly the scale's notes.
    QStringList exact;
    for (const SelectorLine& line : lines) {
        if (line.Text.endsWith(QStringLiteral(" =")))
            exact << line.Text;
    }
    EXPECT_EQ(exact, (QStringList{"C 6/9 =", "D 11th ="}));

    // Order and item data: type ascending, root upward from C (note 4 .. 15).
    int previous = -1;
    for (const SelectorLine& line : lines) {
        const int type = line.ItemData & 0xFFFF;
        const int root = line.ItemData >> 16;
        EXPECT_EQ(line.Level, 1);
        EXPECT_GE(root, 4);
        EXPECT_LE(root, 15);
        EXPECT_TRUE(line.Text.startsWith(filer.Notes(root) + u' '));
        EXPECT_GT(type * 100 + root, previous);
        previous = type * 100 + root;
    }
}

TEST_F(ChordScaleTest, CirclesShowTheScaleAndTheChordFromItsRoot)
{
    const int32_t major = Set({0, 2, 4, 5, 7, 9, 11}) * 4097;
    chord.SetRoot(1); // A minor over the C major scale
    const auto circles = Scales().DrawChord(Set({0, 3, 7}), major, C);
    EXPECT_EQ(selector.Circles, circles);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const NoteCircle& circle = circles[static_cast<size_t>(k)];
        EXPECT_EQ(circle.InScale, bool((Set({0, 2, 4, 5, 7, 9, 11}) >> k) & 1));
        // A is circle 9 (the tenth), C circle 0, E circle 4.
        EXPECT_EQ(circle.InChord, k == 9 || k == 0 || k == 4);
        EXPECT_EQ(circle.IsRoot, k == 9);
    }
    // No chord: the scale alone.
    for (const NoteCircle& circle : Scales().DrawChord(0, major, C))
        EXPECT_FALSE(circle.InChord || circle.IsRoot);
}

TEST_F(ChordScaleTest, SelectRootSwitchesBetweenTypesAndScaleChords)
{
    // The selector's own click handler makes the first line the current chord.
    selector.OnFirstLineClick = [this](const SelectorLine& line) {
        chord.Subscript = static_cast<int16_t>(line.ItemData & 0xFFFF);
        chord.SetRoot(line.ItemData >> 16);
    };
    int32_t scaleMask = 1;
    int16_t playJazz = 0;
    const int32_t minorPentatonic = Set({0, 3, 5, 7, 10}) * 4097;
    Scales().SelectRoot({4, minorPentatonic, 0}, false, scaleMask, playJazz); // from A
    EXPECT_EQ(scaleMask, minorPentatonic);
    EXPECT_EQ(playJazz, -1);
    EXPECT_EQ(
        selector.Calls.mid(0, 3),
        (QStringList{"ShowFirstNoteList true", "ShowTree " + QString::number(selector.Tree.size()),
                     "SelectFirstTreeLine"}));
    EXPECT_EQ(selector.Tree.first().Text, QStringLiteral("A Major ~"));
    // The circles follow the chord the click made current: A major.
    EXPECT_EQ(chord.Root(), 1);
    EXPECT_TRUE(selector.Circles[0].IsRoot);
    EXPECT_TRUE(selector.Circles[4].InChord && !selector.Circles[4].InScale);

    // While a sequence file is read nothing is selected or drawn.
    selector.Calls.clear();
    Scales().SelectRoot({4, minorPentatonic, 2}, true, scaleMask, playJazz);
    EXPECT_EQ(selector.Calls, (QStringList{"ShowFirstNoteList true",
                                           "ShowTree " + QString::number(selector.Tree.size())}));

    // No scale: the type tree and the menu captions, no accompaniment scale.
    selector.Calls.clear();
    window.Calls.clear();
    Scales().SelectRoot({0, 0, 2}, false, scaleMask, playJazz);
    EXPECT_EQ(scaleMask, 0);
    EXPECT_EQ(playJazz, 0);
    EXPECT_EQ(selector.Calls,
              (QStringList{"ShowFirstNoteList false", "ShowNoteCircles", "ShowTree 37"}));
    EXPECT_EQ(window.Calls.size(), 36);
    for (const NoteCircle& circle : selector.Circles)
        EXPECT_EQ(circle, NoteCircle{});
}
