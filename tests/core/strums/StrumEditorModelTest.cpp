/*
 * Tests the strum editor's model of a strum as a list of timed entries: picks, each on a string
 * with a volume, and bars that end riffs. Helpers build models straight from entries. The tests
 * cover the layout of a new strum, reading hand-made and loaded pick tables, sorting, moves and
 * nudges, deletes, adds, the riff size limit, and writing the working copy to a strum file that
 * LoadStrum reads back. The NewStrumChoices tests check the typed picks-per-bar value and how many
 * bars each time signature fits into the window.
 */
#include "strums/StrumEditorModel.h"
#include "core/strums/StrumTestSupport.h"
#include "run/RunContext.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/StrumLoading.h"
#include "strums/NewStrumChoices.h"
#include "strums/StrumFormat.h"
#include "strums/StrumListClass.h"
#include "strums/StrumReader.h"
#include "strums/StrumWriteClass.h"
#include "support/TempDir.h"
#include "support/TestContext.h"
#include "util/ProfileFile.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace fingrove;
using fingrove::test::Pick;
using fingrove::test::Rest;

namespace fingrove {

// Lets gtest print entries in failed expectations as a pick or bar with its position, plus string
// and volume for picks.
inline void PrintTo(const EditorEntry& e, std::ostream* os)
{
    *os << (e.IsInterval() ? "{bar at " : "{pick at ") << e.Position;
    if (e.IsPick())
        *os << " on " << e.String << " vol " << e.Volume;
    *os << '}';
}

} // namespace fingrove

namespace {

// EditorEntry takes position, volume, then string, so P swaps the last two to read as position,
// string, volume.
EditorEntry P(int position, int string, int volume = 127)
{
    return EditorEntry{position, static_cast<int16_t>(volume), static_cast<int16_t>(string)};
}

// A bar is an entry with volume 0 and string 0.
EditorEntry B(int position)
{
    return EditorEntry{position, 0, 0};
}

// The entries that are not deleted.
std::vector<EditorEntry> Live(const StrumEditorModel& model)
{
    std::vector<EditorEntry> live;
    for (const EditorEntry& e : model.Entries()) {
        if (!e.IsDeleted())
            live.push_back(e);
    }
    return live;
}

// Each entry goes in at index i through AddPickData, bars included with their zero volume and
// string. SortEntries then orders them by position, so the list may be given out of order.
StrumEditorModel Model(const std::vector<EditorEntry>& entries)
{
    StrumEditorModel model;
    for (size_t i = 0; i < entries.size(); ++i) {
        const EditorEntry& e = entries[i];
        model.AddPickData(static_cast<int>(i), e.Position, e.Volume, e.String);
    }
    model.SortEntries();
    return model;
}

// Two riffs: three picks then a bar at 768, two picks then the last bar at 1536.
StrumEditorModel TwoRiffs()
{
    return Model({P(0, 6), P(100, 5), P(300, 4), B(768), P(768, 3), P(900, 2, 80), B(1536)});
}

} // namespace

TEST(NewStrumChoices, PicksPerBarKeepsToSixForNothingAndToFortyEightAtMost)
{
    // Empty, zero, negative and non-numeric text all fall back to 6 picks, values over 48 are cut
    // to 48, and surrounding spaces are ignored.
    const struct {
        const char* typed;
        int picks;
    } cases[] = {{"", 6},    {"0", 6},   {"-4", 6},  {"x", 6},   {"1", 1},
                 {"12", 12}, {"48", 48}, {"49", 48}, {"60", 48}, {" 24 ", 24}};
    for (const auto& c : cases)
        EXPECT_EQ(NewStrumChoices::PicksPerBar(QString::fromLatin1(c.typed)), c.picks) << c.typed;
}

TEST(NewStrumChoices, OnlyWholeBarsThatFitTheWindowAreOffered)
{
    const struct {
        const char* name;
        int bars;
    } cases[] = {{"2/4", 4}, {"3/4", 2}, {"4/4", 2}, {"5/4", 1}, {"6/4", 1},
                 {"7/4", 1}, {"3/8", 5}, {"5/8", 3}, {"7/8", 2}};
    // The table must list the time signatures in exactly this order, one case each.
    ASSERT_EQ(std::size(cases), NewStrumChoices::TimeSignatures.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TimeSignature& signature = NewStrumChoices::TimeSignatures[i];
        EXPECT_STREQ(signature.Name, cases[i].name);
        // Only whole bars count, so 5/4 and longer fit just one.
        EXPECT_EQ(NewStrumChoices::BarsThatFit(signature.BarLength), cases[i].bars)
            << cases[i].name;
    }
    EXPECT_STREQ(NewStrumChoices::TimeSignatures[NewStrumChoices::DefaultTimeSignature].Name,
                 "4/4");
}

TEST(StrumEditorModel, FourFourWithTwelvePicksSpacesThemSixtyTwoApartOnCyclingStrings)
{
    StrumEditorModel model;
    // A 768-unit bar, 2 bars, 12 picks per bar.
    model.BuildNewStrum(768, 2, 12);
    const std::vector<EditorEntry> live = Live(model);
    ASSERT_EQ(live.size(), 26u);
    for (int bar = 0; bar < 2; ++bar) {
        for (int k = 0; k < 12; ++k) {
            // Each bar takes 13 live entries, its 12 picks and then its bar, so pick k of bar b is
            // entry b*13 + k. For example, bar 2's pick 7 is entry 20, at 768 + 7*62 = 1202, on
            // string 2.
            const EditorEntry& pick = live[size_t(bar * 13 + k)];
            EXPECT_EQ(pick, P(bar * 768 + k * 62, k % 6 + 1)) << "bar " << bar + 1 << " pick " << k;
        }
        EXPECT_EQ(live[size_t(bar * 13 + 12)], B((bar + 1) * 768));
    }
    EXPECT_EQ(model.IntervalCount(), 2);
}

TEST(StrumEditorModel, EveryNewStrumKeepsEachBarsPicksInsideTheBar)
{
    for (const TimeSignature& signature : NewStrumChoices::TimeSignatures) {
        for (const int picks : {1, 6, 7, 48}) {
            StrumEditorModel model;
            const int bars = NewStrumChoices::BarsThatFit(signature.BarLength);
            model.BuildNewStrum(signature.BarLength, bars, picks);
            const std::vector<EditorEntry> live = Live(model);
            // Each bar adds its picks and one bar entry, so 3/4 with 7 picks over 2 bars gives 16
            // live entries.
            ASSERT_EQ(live.size(), size_t(bars * (picks + 1))) << signature.Name;
            int barStart = 0;
            for (const EditorEntry& e : live) {
                if (e.IsInterval()) {
                    EXPECT_EQ(e.Position, barStart + signature.BarLength) << signature.Name;
                    barStart = e.Position;
                } else {
                    EXPECT_GE(e.Position, barStart) << signature.Name << " " << picks;
                    EXPECT_LT(e.Position, barStart + signature.BarLength)
                        << signature.Name << " " << picks;
                }
            }
            // The end of the last bar may reach the window's end but not pass it.
            EXPECT_LE(barStart, StrumEditorModel::WindowUnits) << signature.Name;
        }
    }
}

TEST(StrumEditorModel, PicksOfTheTableLieAtTheirRunningDelaysAndBarsAtTheirRiffsEnds)
{
    StrumEditorModel model;
    // Riff 1: picks at 0, 48, 96 and the riff ends 768 after its start; riff 2
    // starts at 768 with a pick 10 in and ends 384 later.
    const std::vector<PickEntry> table = {Pick(6, 0, 127), Pick(5, 48, 90), Pick(4, 48, 80),
                                          Rest(768 - 96),  Pick(1, 10, 60), Rest(374)};
    // Each delay counts from the entry before it, so the picks land at running sums 0, 48 and 96.
    // The rest then fills the riff, 96 + 672 = 768, and the second riff's 10 and 374 give 778 and
    // 1152.
    model.GetPickData(table);
    const std::vector<EditorEntry> expected = {P(0, 6, 127), P(48, 5, 90),  P(96, 4, 80),
                                               B(768),       P(778, 1, 60), B(1152)};
    EXPECT_EQ(model.Entries(), expected);
    // BarNumber counts bars from 1 in order, and a pick gives 0.
    EXPECT_EQ(model.BarNumber(3), 1);
    EXPECT_EQ(model.BarNumber(5), 2);
    EXPECT_EQ(model.BarNumber(4), 0);
}

// The pick table as LoadStrum fills it, for every strum that comes with the
// program: the bars the editor finds are the riff ends the file stores.
TEST(StrumEditorModel, BarsFoundInTheLoadedTableAreTheStoredRiffEnds)
{
    test::TestContext run;
    RunContext& context = run.context;
    context.Strums().Init();
    const int strums = context.Strums().StandardStrumCount;
    ASSERT_GT(strums, 0);
    const StrumLocation where = context.Strums().DecideFile(0);
    for (int k = 0; k < strums; ++k) {
        // LoadStrum fills the pick table and returns the position it loaded.
        ASSERT_EQ(LoadStrum(context, context.Run, k, StrumFormat::NeutralAttack), k);
        const StrumReadResult read = ReadStrum(where.Path, k, StrumFormat::NeutralAttack);
        ASSERT_TRUE(read.Ok());
        StrumEditorModel model;
        model.GetPickData(context.Picks().CurrentStrum());
        // The model keeps one live entry per table entry, so the count matches the file's Strings,
        // which counts picks and riff ends together.
        ASSERT_EQ(model.LiveCount(), read.Picks.Strings) << "strum " << k;
        std::vector<int> bars;
        for (const EditorEntry& e : Live(model)) {
            if (e.IsInterval())
                bars.push_back(e.Position);
        }
        EXPECT_EQ(bars, read.Picks.BarInterval) << "strum " << k;
    }
}

TEST(StrumEditorModel, SortingPutsABarBeforeAPickAtItsPlaceAndDeletedEntriesLast)
{
    StrumEditorModel model = Model({P(768, 2), B(1536), P(10, 1), B(768)});
    // Index 4 is one past what Model added, and index 6 skips 5, which stays a default entry that
    // counts as deleted.
    model.AddPickData(4, 5, 100, 3);
    model.AddBarData(6, 700); // entry 5 stays deleted
    // SortEntries returns where the given entry ends up, and the pick at 5 sorts first.
    const int follow = model.SortEntries(4);
    const std::vector<EditorEntry> expected = {P(5, 3, 100), P(10, 1), B(700),       B(768),
                                               P(768, 2),    B(1536),  EditorEntry{}};
    EXPECT_EQ(model.Entries(), expected);
    EXPECT_EQ(follow, 0);
}

TEST(StrumEditorModel, MovesKeepEveryPickInsideARiffAndTheLastBarAfterTheLastPick)
{
    const struct {
        const char* what;
        int entry; // of TwoRiffs: picks 0, 1, 2, bar 3, picks 4, 5, bar 6
        int position;
        int string;
        EditorEntry lands;
    } cases[] = {
        {"a pick within its riff", 1, 200, 0, P(200, 5)},
        {"a pick to another string", 1, 200, 2, P(200, 2)},
        {"a pick into the next riff", 0, 1000, 0, P(1000, 6)},
        {"a pick past the last bar", 2, 1700, 0, P(1535, 4)},
        {"a pick onto the last bar", 2, 1536, 0, P(1535, 4)},
        {"a pick before the start", 1, -40, 0, P(0, 5)},
        {"the last bar before the last pick", 6, 800, 0, B(902)},
        {"the last bar onto the last pick", 6, 900, 0, B(902)},
        {"the last bar just after the last pick", 6, 901, 0, B(901)},
        {"another bar before picks", 3, 50, 0, B(50)},
        {"a bar before the start", 3, -5, 0, B(0)},
    };
    for (const auto& c : cases) {
        StrumEditorModel model = TwoRiffs();
        // String 0 keeps the pick's string. Picks are held between 0 and 1535, one unit before the
        // last bar. The last bar lands at 902 when asked for 900 or less, since the last pick is
        // at 900, while other bars may move before picks and stop at 0.
        const int moved = model.TakePosition(c.entry, c.position, c.string);
        EXPECT_EQ(model.Entry(moved), c.lands) << c.what;
        // A move never adds or removes entries, and the live entries stay sorted by position.
        EXPECT_EQ(model.LiveCount(), 7) << c.what;
        const std::vector<EditorEntry> live = Live(model);
        EXPECT_TRUE(std::is_sorted(
            live.begin(), live.end(),
            [](const EditorEntry& a, const EditorEntry& b) { return a.Position < b.Position; }))
            << c.what;
    }
}

TEST(StrumEditorModel, NudgesMoveByOneUnitUnderTheSameRules)
{
    StrumEditorModel model = TwoRiffs();
    // Nudge moves by one unit and returns the entry's new index, and a pick already at 0 stays
    // there.
    EXPECT_EQ(model.Entry(model.Nudge(1, 1)), P(101, 5));
    EXPECT_EQ(model.Entry(model.Nudge(0, -1)), P(0, 6));
    StrumEditorModel tight = Model({P(0, 1), P(10, 2), B(11)});
    // The pick at 10 cannot reach the bar at 11, so it stays. The last bar nudged down lands at
    // 12, just as a last bar moved onto the last pick lands two after it in the moves test.
    EXPECT_EQ(tight.Entry(tight.Nudge(1, 1)), P(10, 2));
    EXPECT_EQ(tight.Entry(tight.Nudge(2, -1)), B(12));
}

TEST(StrumEditorModel, TheLastBarIsNeverDeletedAndAPickOnlyWhileTwoEntriesAreLeft)
{
    StrumEditorModel model = TwoRiffs();
    EXPECT_FALSE(model.CanDelete(6));
    EXPECT_FALSE(model.Delete(6));
    // Deleting bar 3 merges the two riffs, which leaves the last bar as the only one.
    EXPECT_TRUE(model.Delete(3));
    EXPECT_EQ(model.IntervalCount(), 1);
    // With one bar left, deleting it does nothing.
    const std::vector<EditorEntry> oneBar = model.Entries();
    EXPECT_FALSE(model.Delete(model.LastInterval()));
    EXPECT_EQ(model.Entries(), oneBar);

    StrumEditorModel two = Model({P(10, 1), B(768)});
    // A pick may be deleted while another entry remains.
    EXPECT_TRUE(two.Delete(0));
    EXPECT_EQ(Live(two), std::vector<EditorEntry>{B(768)});
    StrumEditorModel lone = Model({P(10, 1)});
    // A lone pick is kept, and an index past the end is refused.
    EXPECT_FALSE(lone.Delete(0));
    EXPECT_FALSE(lone.Delete(5));
}

TEST(StrumEditorModel, AddedPicksAreLoudAndAddedBarsSplitARiff)
{
    StrumEditorModel model = TwoRiffs();
    // AddPick clamps like a move, so 1800 lands at 1535, one before the last bar, at full volume
    // 127.
    const int pick = model.AddPick(1800, 3);
    EXPECT_EQ(model.Entry(pick), P(1535, 3));
    // A bar at 200 splits the first riff and becomes bar 1, so bars go from 2 to 3 and live
    // entries from 7 to 9.
    const int bar = model.AddInterval(200);
    EXPECT_EQ(model.Entry(bar), B(200));
    EXPECT_EQ(model.BarNumber(bar), 1);
    EXPECT_EQ(model.IntervalCount(), 3);
    EXPECT_EQ(model.LiveCount(), 9);

    // SetVolume clamps to 0..127 and leaves a bar's volume at 0.
    model.SetVolume(0, 300);
    EXPECT_EQ(model.Entry(0).Volume, 127);
    model.SetVolume(0, -3);
    EXPECT_EQ(model.Entry(0).Volume, 0);
    model.SetVolume(bar, 50);
    EXPECT_EQ(model.Entry(bar).Volume, 0);
}

// A strum file keeps at most 51 picks in a riff: a riff that holds them takes
// no more, whether added, moved in or merged by deleting a bar.
TEST(StrumEditorModel, AFullRiffTakesNoMorePicks)
{
    std::vector<EditorEntry> entries;
    // Riff 1 holds MaxRiffPicks picks 10 apart, so the bar between the riffs is entry MaxRiffPicks
    // and the pick at 800 is entry MaxRiffPicks + 1.
    for (int k = 0; k < StrumFormat::MaxRiffPicks; ++k)
        entries.push_back(P(k * 10, k % 6 + 1));
    entries.push_back(B(768));
    entries.push_back(P(800, 1));
    entries.push_back(B(1536));
    StrumEditorModel model = Model(entries);
    const std::vector<EditorEntry> full = model.Entries();

    // A refused add returns -1 and changes nothing.
    EXPECT_EQ(model.AddPick(700, 2), -1);
    EXPECT_EQ(model.Entries(), full);
    const int last = StrumFormat::MaxRiffPicks + 1;
    // Moving riff 2's pick into the full riff leaves it where it was, at its old index.
    EXPECT_EQ(model.TakePosition(last, 600, 0), last);
    EXPECT_EQ(model.Entries(), full);
    // Deleting the bar would merge the full riff with riff 2's pick.
    EXPECT_FALSE(model.CanDelete(StrumFormat::MaxRiffPicks));
    // Riff 2 still has room.
    EXPECT_GE(model.AddPick(900, 2), 0);
}

TEST(StrumEditorModel, TheWorkingCopyIsWrittenRiffByRiffInTheStrumFileLayout)
{
    test::TempDir dir;
    StrumWriteClass writer;
    writer.Filename = dir.Path(QStringLiteral("TEMP.INI"));
    writer.Heading = 16383;
    // Five entries: two picks, a bar at 768, a pick at 800, and the last bar at 1536.
    const StrumEditorModel model = Model({P(0, 6), P(24, 5, 90), B(768), P(800, 1, 5), B(1536)});
    // The second argument is written as the strum's Attack.
    ASSERT_TRUE(model.WriteWorkingCopy(writer, 100));
    const auto key = [&](const char* name) {
        return ProfileFile(writer.Filename)
            .Read(QStringLiteral("16383"), QString::fromLatin1(name), QStringLiteral("<none>"));
    };
    // Strings counts every entry, bars included, while RiffStrings counts only a riff's picks.
    EXPECT_EQ(key("Strings"), "5");
    EXPECT_EQ(key("Riffs"), "2");
    EXPECT_EQ(key("Attack"), "100");
    EXPECT_EQ(key("RiffStrings1"), "2");
    // List keys are numbered by the index of the riff's first entry, so riff 1's lists are under 0
    // and riff 2's under 3. Volumes are padded to 3 characters and delays to 4, each followed by a
    // comma.
    EXPECT_EQ(key("S0"), "6,5,");
    EXPECT_EQ(key("V0"), "127,90 ,");
    EXPECT_EQ(key("D0"), "0   ,24  ,");
    // A bar's key is numbered by its own index and holds its riff's length, here 768 - 0.
    EXPECT_EQ(key("D2"), "768");
    EXPECT_EQ(key("RiffStrings2"), "1");
    EXPECT_EQ(key("S3"), "1,");
    EXPECT_EQ(key("V3"), "5  ,");
    // Riff 2's pick lies 800 - 768 = 32 into its riff, and the riff lasts 1536 - 768 = 768.
    EXPECT_EQ(key("D3"), "32  ,");
    EXPECT_EQ(key("D4"), "768");
}

// An edited strum saved at the end of the custom strum file and loaded back
// the way the player loads strums gives the picks the editor showed.
TEST(StrumEditorModel, AWrittenStrumLoadsBackAsTheSamePicks)
{
    test::TestContext run;
    RunContext& context = run.context;
    StrumListClass& strums = context.Strums();
    // An empty file in the user Picks folder, set as the custom strum file, gives a list with no
    // custom strums.
    ASSERT_TRUE(QDir().mkpath(run.user.Path(QStringLiteral("Picks"))));
    run.user.Write(QStringLiteral("Picks/Edited.stm"), QByteArray());
    strums.CustomStrumFile = QStringLiteral("\\Edited.stm");
    strums.Init();
    ASSERT_EQ(strums.CustomStrumCount, 0);

    StrumEditorModel model;
    // Two 3/4 bars of 576 with 7 picks each: picks 0-6, bar 7 at 576, picks 8-14, and the last
    // bar, 15, at 1152.
    model.BuildNewStrum(576, 2, 7);
    // Pick 3 moves to 170 on string 6, and then the last bar moves to 1100.
    model.TakePosition(3, 170, 6);
    model.TakePosition(model.LastInterval(), 1100);
    model.SetVolume(0, 33);
    ASSERT_GE(model.AddPick(1090, 2), 0);
    model.AddInterval(1000);
    // Entry 7 must be a bar before it is deleted, so the delete merges two riffs.
    ASSERT_TRUE(model.Entry(7).IsInterval());
    ASSERT_TRUE(model.Delete(7));

    // The first custom slot comes after the standard and song strums, and DecideFile maps it to a
    // file path and a section.
    const int position = strums.StandardStrumCount + strums.SongStrumCount;
    const StrumLocation where = strums.DecideFile(position);
    StrumWriteClass writer;
    writer.Filename = where.Path;
    writer.Heading = where.Section;
    ASSERT_TRUE(model.WriteWorkingCopy(writer, 128));
    // Headers completes the entry under the given title, so re-reading the list must find one
    // custom strum.
    ASSERT_TRUE(writer.Headers(QStringLiteral("Edited"), 1, &strums.CustomStrumCount));
    strums.Init();
    ASSERT_EQ(strums.CustomStrumCount, 1);

    // Loading that slot the way the player does must give back the editor's live entries.
    ASSERT_EQ(LoadStrum(context, context.Run, position, 128), position);
    StrumEditorModel loaded;
    loaded.GetPickData(context.Picks().CurrentStrum());
    EXPECT_EQ(Live(loaded), Live(model));
}
