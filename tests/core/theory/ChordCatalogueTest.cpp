/*
 * Checks the chord catalogue that ships with the program, the lookups ChordFiler offers over it,
 * how SystemLists reads and refuses a Chords.INI file, and the shipped scale list read straight
 * from the file with ProfileFile. The ShippedCatalogue fixture points a ProgramFolder at the build
 * data folder plus a temporary user folder, and SetUp fills its filer before each test. The tests
 * without the fixture build their own filer from the shipped UI texts and either edit it by hand
 * or write their own catalogue into a temporary shipped folder.
 */
#include "support/TempDir.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/SystemLists.h"
#include "util/ProfileFile.h"
#include "util/ProgramFolder.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

UiTextTable ShippedTexts()
{
    UiTextTable table;
    table.Load(QStringLiteral(FINGROVE_BUILD_DATA "/uitext.tsv"));
    return table;
}

// The note set of a chord from its intervals in semitones above the root.
int Set(std::initializer_list<int> semitones)
{
    // Bit s stands for the note s semitones above the root, so Set({0, 4, 7}) is 1 + 16 + 128 =
    // 145, the major triad value the parser test below reads back.
    int set = 0;
    for (int s : semitones)
        set |= 1 << s;
    return set;
}

class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA), m_user.Path());
        const auto error = SystemLists(folder).FillChordData(filer);
        ASSERT_EQ(error.Number, 0) << error.Description.toStdString();
    }
    test::TempDir m_user;
    // Must stay declared before filer: members are built in declaration order and filer is
    // constructed from texts.
    UiTextTable texts = ShippedTexts();
    ChordFiler filer{texts};
};

} // namespace

TEST_F(ShippedCatalogue, FamiliesFitTheChordMenuAndSelector)
{
    EXPECT_LE(filer.NumberChordTypes, ChordFiler::MaxChordTypes);
    // The four families must share out every type between them with none left over.
    EXPECT_EQ(filer.NumberMajor + filer.NumberMinor + filer.NumberAugmented +
                  filer.NumberDiminished,
              filer.NumberChordTypes);
    EXPECT_GE(filer.NumberMajor, 4);
    EXPECT_LE(filer.NumberMajor, 21);
    EXPECT_GE(filer.NumberMinor, 2);
    EXPECT_LE(filer.NumberMinor, 9);
    EXPECT_GE(filer.NumberAugmented, 1);
    EXPECT_LE(filer.NumberAugmented, 10);
    EXPECT_EQ(filer.NumberDiminished, 1);
    EXPECT_EQ(filer.LongName(0), QStringLiteral("Major"));
    // Families follow each other in the order major, minor, and so on, so the first minor type
    // sits at index NumberMajor.
    EXPECT_EQ(filer.LongName(filer.NumberMajor), QStringLiteral("Minor"));
}

TEST_F(ShippedCatalogue, NamesAreUsableAndRecordsPointAtTheChordBook)
{
    QSet<QString> shortNames;
    QSet<QString> longNames;
    QSet<int> sets;
    for (int k = 0; k < filer.NumberChordTypes; ++k) {
        const QString shortName = filer.ShortName(k);
        EXPECT_FALSE(shortName.isEmpty()) << k;
        EXPECT_LE(shortName.size(), 8) << k;
        // Names are compared in lower case because ChrdTypeByStr ignores case, so two names
        // differing only in case would make one of them unreachable.
        EXPECT_FALSE(shortNames.contains(shortName.toLower())) << "short name repeats: " << k;
        shortNames.insert(shortName.toLower());
        EXPECT_FALSE(longNames.contains(filer.LongName(k))) << k;
        longNames.insert(filer.LongName(k));
        // Bit 0 is the root itself; a note set without it would not be a chord on that root.
        EXPECT_TRUE(filer.ChordClassInteger(k) & 1) << "no root: " << k;
        // Only the twelve low bits, one octave, may be used.
        EXPECT_EQ(filer.ChordClassInteger(k) & ~0xFFF, 0) << k;
        EXPECT_FALSE(sets.contains(filer.ChordClassInteger(k)))
            << "same notes as another type: " << k;
        sets.insert(filer.ChordClassInteger(k));
        EXPECT_NE(filer.Mask(k), 0) << k;
        // Chord book records are numbered from one, so type k points at record k + 1.
        EXPECT_EQ(filer.ChordClassPointer(k), k + 1) << k;
        EXPECT_EQ(filer.ChrdTypeByStr(shortName.toUpper()), k);
    }
}

TEST_F(ShippedCatalogue, CommonTypesHoldTheirNotes)
{
    const struct {
        const char* shortName;
        int set;
    } cases[] = {
        {"maj", Set({0, 4, 7})},         {"m", Set({0, 3, 7})},       {"7", Set({0, 4, 7, 10})},
        {"maj7", Set({0, 4, 7, 11})},    {"m7", 1 + 8 + 128 + 1024},  {"6", Set({0, 4, 7, 9})},
        {"m6", Set({0, 3, 7, 9})},       {"sus4", Set({0, 5, 7})},    {"sus2", Set({0, 2, 7})},
        {"9", Set({0, 2, 4, 7, 10})},    {"aug", Set({0, 4, 8})},     {"dim7", Set({0, 3, 6, 9})},
        {"m7b5", Set({0, 3, 6, 10})},    {"add9", Set({0, 2, 4, 7})}, {"7sus4", Set({0, 5, 7, 10})},
        {"m(maj7)", Set({0, 3, 7, 11})},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.shortName);
        // An unknown name gives index 0 rather than an error, so the short name must be compared
        // to catch a missing type.
        const int k = filer.ChrdTypeByStr(name);
        EXPECT_EQ(filer.ShortName(k), name) << c.shortName << " is not in the catalogue";
        EXPECT_EQ(filer.ChordClassInteger(k), c.set) << c.shortName;
    }
    // Intervals are numbered from one for the root, so the fifth, seven semitones up, is number 8.
    EXPECT_EQ(filer.IntervalName(1), QStringLiteral("Root"));
    EXPECT_EQ(filer.IntervalName(8), QStringLiteral("Perfect 5th"));
    for (int v = 1; v <= 20; ++v)
        EXPECT_FALSE(filer.IntervalName(v).isEmpty()) << v;
}

TEST(ChordFiler, NoteNamesFoldIntoTheOctave)
{
    const UiTextTable texts = ShippedTexts();
    ChordFiler filer(texts);
    // Note numbers fold by twelve: 1, 13 and 25 all name the same note.
    for (int n : {1, 13, 25})
        EXPECT_EQ(filer.Notes(n), QStringLiteral("A")) << n;
    EXPECT_EQ(filer.Notes(0), QStringLiteral("Ab"));
    EXPECT_EQ(filer.Notes(12), QStringLiteral("Ab"));
    EXPECT_EQ(filer.Notes(4), QStringLiteral("C"));
    filer.SetNotes(24, QStringLiteral("G#"));
    // SetNotes folds its number too, so renaming 24 renames 0 and 12.
    EXPECT_EQ(filer.Notes(0), QStringLiteral("G#"));
    filer.ResetNoteNames();
    EXPECT_EQ(filer.Notes(12), QStringLiteral("Ab"));
}

TEST(ChordFiler, ShortNamesAreFoundWithoutRegardToCaseFirstMatchWinning)
{
    const UiTextTable texts = ShippedTexts();
    ChordFiler filer(texts);
    filer.NumberChordTypes = 3;
    filer.Type(0).ShortName = QStringLiteral("maj");
    filer.Type(1).ShortName = QStringLiteral("Mm");
    filer.Type(2).ShortName = QStringLiteral("mM");
    // "MM" matches both "Mm" and "mM" when case is ignored; the lower index, 1, wins.
    EXPECT_EQ(filer.ChrdTypeByStr(QStringLiteral("MM")), 1);
    EXPECT_EQ(filer.ChrdTypeByStr(QStringLiteral("mm")), 1);
    // No trimming; unknown and empty names give the first type.
    EXPECT_EQ(filer.ChrdTypeByStr(QStringLiteral(" Mm")), 0);
    EXPECT_EQ(filer.ChrdTypeByStr(QString()), 0);
    // An index past the catalogue gives an empty name.
    EXPECT_EQ(filer.LongName(127), QString());
}

TEST(SystemLists, ParsesPaddedFieldsAndTellsWhatIsWrongWithABadCatalogue)
{
    test::TempDir shipped;
    test::TempDir user;
    const ProgramFolder folder(shipped.Path(), user.Path());
    const UiTextTable texts = ShippedTexts();
    ChordFiler filer(texts);

    // With no Chords.INI in the shipped folder the error number is 53, not the 5 given for a file
    // whose content is refused.
    EXPECT_EQ(SystemLists(folder).FillChordData(filer).Number, 53);

    // Fields are split on commas and trimmed; a line with only one field leaves the rest empty or
    // zero, and only interval 1 is given so interval 2 reads empty.
    QByteArray counts = "[Total Chords]\r\nTotal=8\r\nNumMajor=4\r\nNumMinor=2\r\n"
                        "NumAugmented=1\r\nNumDiminished=1\r\n[Chord Types]\r\n"
                        "0=  Major  ,  maj ,  145 ,  16 , 1  \r\n"
                        "1=Has, extra, 1169, 1040, 2, trailing\r\n"
                        "2=Short\r\n"
                        "[Intervals]\r\n1= Root \r\n";
    shipped.Write(QStringLiteral("Chords.INI"), counts);
    const auto ok = SystemLists(folder).FillChordData(filer);
    ASSERT_EQ(ok.Number, 0) << ok.Description.toStdString();
    EXPECT_EQ(filer.LongName(0), QStringLiteral("Major"));
    EXPECT_EQ(filer.ShortName(0), QStringLiteral("maj"));
    EXPECT_EQ(filer.ChordClassInteger(0), 145);
    EXPECT_EQ(filer.Mask(0), 16);
    EXPECT_EQ(filer.ChordClassPointer(0), 1);
    // The fifth field runs to the end of the value.
    EXPECT_EQ(filer.ChordClassPointer(1), 2);
    EXPECT_EQ(filer.LongName(2), QStringLiteral("Short"));
    EXPECT_EQ(filer.ChordClassInteger(2), 0);
    EXPECT_EQ(filer.IntervalName(1), QStringLiteral("Root"));
    EXPECT_EQ(filer.IntervalName(2), QString());

    // Counts that cannot fill the Chord menu are refused and name the file.
    const QByteArray badCounts[] = {
        "[Total "
        "Chords]\r\nTotal=3\r\nNumMajor=1\r\nNumMinor=1\r\nNumAugmented=1\r\nNumDiminished=0\r\n",
        "[Total "
        "Chords]\r\nTotal=60\r\nNumMajor=30\r\nNumMinor=20\r\nNumAugmented=9\r\nNumDiminished="
        "1\r\n",
        "[Total "
        "Chords]\r\nTotal=9\r\nNumMajor=4\r\nNumMinor=2\r\nNumAugmented=1\r\nNumDiminished=1\r\n",
        "no catalogue at all",
    };
    // The first has no diminished family, the second's families exceed the ranges the first test
    // checks, the third's total is one more than its families' sum, and the last has no sections.
    // Each must also leave the filer empty even after the good load above.
    for (const QByteArray& bad : badCounts) {
        shipped.Write(QStringLiteral("Chords.INI"), bad);
        const auto error = SystemLists(folder).FillChordData(filer);
        EXPECT_EQ(error.Number, 5) << bad.constData();
        EXPECT_TRUE(error.Description.contains(QStringLiteral("Chords.INI")));
        EXPECT_EQ(filer.NumberChordTypes, 0);
    }
}

TEST(ShippedScales, EntryZeroIsNoScaleAndEveryScaleHasItsFirstNote)
{
    // Scales are read straight from the file, since ChordFiler holds only chord types.
    const ProfileFile file(QStringLiteral(FINGROVE_BUILD_DATA "/Chords.INI"));
    const int total =
        file.Read(QStringLiteral("Scales"), QStringLiteral("Total"), QStringLiteral("0")).toInt();
    EXPECT_GE(total, 15);
    // The default "x" tells a missing key apart from the stored "0", the empty note set of entry
    // zero.
    EXPECT_EQ(file.Read(QStringLiteral("Scales"), QStringLiteral("M0"), QStringLiteral("x")),
              QStringLiteral("0"));
    const struct {
        const char* name;
        int set;
    } expected[] = {{"Major (Ionian)", Set({0, 2, 4, 5, 7, 9, 11})},
                    {"Minor pentatonic", Set({0, 3, 5, 7, 10})},
                    {"Blues", Set({0, 3, 5, 6, 7, 10})},
                    {"Whole tone", Set({0, 2, 4, 6, 8, 10})}};
    QStringList names;
    // Each scale i keeps its name under key i and its note set, in the same bit form as chords,
    // under key Mi.
    for (int i = 1; i <= total; ++i) {
        const int set =
            file.Read(QStringLiteral("Scales"), QStringLiteral("M%1").arg(i), QString()).toInt();
        EXPECT_TRUE(set & 1) << i;
        EXPECT_EQ(set & ~0xFFF, 0) << i;
        names.append(file.Read(QStringLiteral("Scales"), QString::number(i), QString()));
        for (const auto& e : expected) {
            if (names.last() == QString::fromUtf8(e.name)) {
                EXPECT_EQ(set, e.set) << e.name;
            }
        }
    }
    // Checked separately so a renamed or dropped scale fails, rather than just skipping the note
    // check in the loop.
    for (const auto& e : expected)
        EXPECT_TRUE(names.contains(QString::fromUtf8(e.name))) << e.name;
}
