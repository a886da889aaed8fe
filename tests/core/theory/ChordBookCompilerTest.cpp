// The chord-book compiler: the shipped source builds the shipped book, a small
// source compiles to the records and pictures its rule promises, and a source
// that breaks the book's limits is refused with the line and the fault.

#include "theory/ChordBookCompiler.h"
#include "support/TempDir.h"
#include "text/UiTextTable.h"
#include "theory/ChordBookFile.h"
#include "theory/ChordFiler.h"
#include "theory/SystemLists.h"
#include "util/ProfileFile.h"
#include "util/ProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <string>

using namespace fingrove;

namespace {

UiTextTable ShippedTexts()
{
    UiTextTable table;
    EXPECT_TRUE(table.Load(QStringLiteral(FINGROVE_BUILD_DATA "/uitext.tsv")));
    return table;
}

// Major and minor only, in records 1 and 2.
const char* const SmallSource = R"(; a small book
maj 1 x02220@A x01230 main  ; A form
maj 2 022100@E 023100 main  ; E form
maj 3 x32010@C x32010       ; C form
maj 4 xx0232@D xx0132       ; D form
maj 5 320003@G 210003 open  ; open G
maj 6 xx2100@E xx2100
m 1 x02210@A x02310 main
m 2 022000@E 023000 main
m 3 xx0231@D xx0231
m 4 x5323x@D x4213x
m 5 xx2000@E xx1000
)";

class ChordBookCompilerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        filer.NumberChordTypes = 2;
        filer.Type(0) = {QStringLiteral("Major"), QStringLiteral("maj"), 145, 16, 1};
        filer.Type(1) = {QStringLiteral("Minor"), QStringLiteral("m"), 137, 8, 2};
    }

    // The frets of picture `picture` at `root` (no capo), "x32010" style.
    static std::string Picture(const ChordBookRecord& record, int root, int picture)
    {
        ChordShape shape = record.Shape(record.PictureShape(root, picture));
        shape.Place(root, 0);
        std::string text;
        for (int i = 0; i < Neck::Strings; ++i) {
            if (text.size() && shape.HighestFret() > 9)
                text += ',';
            text += shape.IsSounding(i) ? std::to_string(shape.Fret[static_cast<size_t>(i)]) : "x";
        }
        return text;
    }

    UiTextTable texts = ShippedTexts();
    ChordFiler filer{texts};
};

} // namespace

TEST_F(ChordBookCompilerTest, TheShippedSourceBuildsTheShippedBook)
{
    test::TempDir user;
    ChordFiler shipped(texts);
    const auto loaded = SystemLists(ProgramFolder(QStringLiteral(FINGROVE_BUILD_DATA), user.Path()))
                            .FillChordData(shipped);
    ASSERT_EQ(loaded.Number, 0);
    const auto book = ChordBookCompiler::Compile(
        ReadTextFile(QStringLiteral(FINGROVE_SOURCE_DIR "/data/src/chordbook.txt")), shipped);
    ASSERT_TRUE(book.Ok()) << book.Line << ": " << book.Error.toStdString();
    EXPECT_EQ(book.Records.size(), static_cast<size_t>(shipped.NumberChordTypes));

    QFile built(QStringLiteral(FINGROVE_BUILD_DATA "/chords.dat"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    EXPECT_EQ(book.Bytes(), built.readAll());
    EXPECT_EQ(book.Bytes().size(), ChordBookRecord::Size * shipped.NumberChordTypes);
}

// The shapes land in each type's record as stored for root A, and each root's
// pictures follow the rule: the open chord written for the root first, else the
// lowest main shape, then the others up the neck.
TEST_F(ChordBookCompilerTest, ASourceCompilesToRecordsAndPictures)
{
    const auto book = ChordBookCompiler::Compile(QString::fromUtf8(SmallSource), filer);
    ASSERT_TRUE(book.Ok()) << book.Line << ": " << book.Error.toStdString();
    ASSERT_EQ(book.Records.size(), 2u);
    const ChordBookRecord& major = book.Records.at(1);
    const ChordBookRecord& minor = book.Records.at(2);
    EXPECT_EQ(book.Bytes(), ChordBookFile::Encode(book.Records));
    EXPECT_EQ(book.Bytes().mid(ChordBookRecord::Size), minor.ToBytes());

    // Stored for root A: the E form a fifth up, the C form at the 9th fret; a
    // movable shape's open strings carry the index finger of its barre.
    const ChordShape eForm = major.Shape(2);
    EXPECT_EQ(eForm.Fret, (std::array<int16_t, 6>{5, 7, 7, 6, 5, 5}));
    EXPECT_EQ(eForm.Finger, (std::array<int16_t, 6>{1, 3, 4, 2, 1, 1}));
    const ChordShape cForm = major.Shape(3);
    EXPECT_EQ(cForm.Fret, (std::array<int16_t, 6>{0, 12, 11, 9, 10, 9}));
    EXPECT_EQ(cForm.Mute[0], StringState::Muted);
    EXPECT_EQ(cForm.Finger, (std::array<int16_t, 6>{0, 4, 3, 1, 2, 1}));
    // An open shape keeps its fingers as written.
    EXPECT_EQ(major.Shape(5).Finger, (std::array<int16_t, 6>{2, 1, 0, 0, 0, 3}));
    EXPECT_EQ(major.Shape(6).Finger, (std::array<int16_t, 6>{0, 0, 3, 2, 1, 1}));

    const struct {
        const ChordBookRecord* record;
        int root;
        std::vector<std::string> pictures;
    } cases[] = {
        {&major, 4, {"x32010", "x35553", "8,10,10,9,8,8", "x,x,10,9,8,8", "x,x,10,12,13,12"}},
        {&major, 11, {"320003", "355433", "xx5787", "x,10,9,7,8,7", "x,10,12,12,12,10"}},
        {&major, 9, {"133211", "xx3211", "xx3565", "x87565", "x,8,10,10,10,8"}},
        {&major, 5, {"x46664", "x43121", "9,11,11,10,9,9", "x,x,11,10,9,9", "x,x,11,13,14,13"}},
        {&minor, 4, {"x35543", "x3101x", "8,10,10,8,8,8", "x,x,10,8,8,8", "x,x,10,12,13,11"}},
        {&minor, 1, {"x02210", "577555", "xx7555", "x,x,7,9,10,8", "x,12,10,9,10,x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("root " + std::to_string(c.root));
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(Picture(*c.record, c.root, j), c.pictures[static_cast<size_t>(j)]) << j;
    }
}

// A root may choose its own pictures among the shapes offered there.
TEST_F(ChordBookCompilerTest, ARootCanChooseItsOwnPictures)
{
    const QString source =
        QString::fromUtf8(SmallSource) + QStringLiteral("maj at C 1 2 4 6 3  ; the A form first\n");
    const auto book = ChordBookCompiler::Compile(source, filer);
    ASSERT_TRUE(book.Ok()) << book.Error.toStdString();
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(book.Records.at(1).PictureField(4, j),
                  (std::array{1, 2, 4, 6, 3})[static_cast<size_t>(j)]);
    EXPECT_EQ(Picture(book.Records.at(1), 4, 0), "x35553");
}

// What the compiler refuses, by the line at fault; nothing is produced.
TEST_F(ChordBookCompilerTest, RefusesASourceThatBreaksTheLimits)
{
    const int next = 13; // the first line after the small source
    const struct {
        const char* line;
        int faultyLine;
        const char* says;
    } cases[] = {
        {"maj 9 0,x,x,x,x,16 0xxxx1", next, "string 6 is stored at fret 16"},
        {"maj 9 0,x,x,x,x,15@Bb 0xxxx1", next, "string 6 is stored at fret 26"},
        {"maj 0 x02220 x01230", next, "outside 1..20"},
        {"maj 21 x02220 x01230", next, "outside 1..20"},
        {"maj 1 x02220 x01230", next, "already written on line 2"},
        {"Maj 9 x02220 x01230", next, "unknown chord type \"Maj\""},
        {"maj9 9 x02220 x01230", next, "unknown chord type"},
        {"maj 9 x0222 x0123", next, "six strings expected"},
        {"maj 9 x,0,2,2,2,0,0 x01230", next, "six strings expected"},
        {"maj 9 x0y220 x01230", next, "string 3: \"y\" is not a fret"},
        {"maj 9 x02220 x0123", next, "six fingers expected"},
        {"maj 9 x02220 101230", next, "string 1 is muted"},
        {"maj 9 x02220 x11230", next, "string 2 is open"},
        {"maj 9 x02220 x00230", next, "string 3 is fretted"},
        {"maj 9 x02220 x01250", next, "finger \"5\""},
        {"maj 9 x02220 x02340", next, "finger the rest with 1..3"},
        {"maj 9 320003@G T10003", next, "finger the rest with 1..3"},
        {"maj 9 x35553@C x13331 open", next, "must sound an open string"},
        {"maj 9 x02220 x01230 barre", next, "unknown mark \"barre\""},
        {"maj 9 x02220@H x01230", next, "not a note name"},
        {"maj 9 xxxxxx xxxxxx", next, "every string is muted"},
        {"maj 9 x,12,14,14,14,12 x12341", next, "octave too high"},
        {"maj 9", next, "a shape is written"},
        {"maj at C 1 2 3 4 16", next, "shapes 1..15"},
        {"maj at C 1 2 3 4", next, "a root's pictures are written"},
        {"maj at H 1 2 3 4 5", next, "not a note name"},
        {"maj at C 1 2 3 4 12", next, "shape 12 of \"maj\" is not offered at root C"},
        {"maj at D 5 1 2 3 4", next, "shape 5 of \"maj\" is not offered at root D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QString source = QString::fromUtf8(SmallSource) + QString::fromUtf8(c.line) + u'\n';
        const auto book = ChordBookCompiler::Compile(source, filer);
        EXPECT_FALSE(book.Ok());
        EXPECT_EQ(book.Line, c.faultyLine);
        EXPECT_TRUE(book.Error.contains(QString::fromUtf8(c.says))) << book.Error.toStdString();
        EXPECT_TRUE(book.Records.empty());
        EXPECT_TRUE(book.Bytes().isEmpty());
    }

    // A root choice twice for one root.
    const auto twice = ChordBookCompiler::Compile(
        QString::fromUtf8(SmallSource) + QStringLiteral("maj at C 1 2 3 4 6\nmaj at C 1 2 3 4 6\n"),
        filer);
    EXPECT_EQ(twice.Line, next + 1);
    EXPECT_TRUE(twice.Error.contains(QStringLiteral("already chosen on line 13")));
}

// Faults of the book as a whole: a type without shapes or a record, two types
// in one record, a root with fewer than five shapes to offer.
TEST_F(ChordBookCompilerTest, RefusesABookThatCannotServeEveryTypeAndRoot)
{
    const QString small = QString::fromUtf8(SmallSource);
    QString withoutMinor;
    for (const QString& line : small.split(u'\n')) {
        if (!line.startsWith(QStringLiteral("m ")))
            withoutMinor += line + u'\n';
    }
    const auto noMinor = ChordBookCompiler::Compile(withoutMinor, filer);
    EXPECT_EQ(noMinor.Line, 0);
    EXPECT_TRUE(noMinor.Error.contains(QStringLiteral("\"m\" has no shapes")));

    // Four movable minor shapes leave roots without a fifth picture; the fault
    // names the type's first line and a root.
    QString fourMinor = small;
    fourMinor.remove(QStringLiteral("m 5 xx2000@E xx1000\n"));
    const auto four = ChordBookCompiler::Compile(fourMinor, filer);
    EXPECT_EQ(four.Line, 8);
    EXPECT_TRUE(four.Error.contains(QStringLiteral("\"m\" at root A: only 4 shapes")))
        << four.Error.toStdString();

    filer.Type(1).FilePointer = 1;
    const auto shared = ChordBookCompiler::Compile(small, filer);
    EXPECT_TRUE(shared.Error.contains(QStringLiteral("share record 1")));
    filer.Type(1).FilePointer = 0;
    const auto none = ChordBookCompiler::Compile(small, filer);
    EXPECT_TRUE(none.Error.contains(QStringLiteral("\"m\" has no chord-book record")));
    for (const auto* book : {&noMinor, &four, &shared, &none}) {
        EXPECT_FALSE(book->Ok());
        EXPECT_TRUE(book->Records.empty());
    }
}
