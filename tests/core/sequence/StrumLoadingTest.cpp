/*
 * Checks that LoadStrum loads a readable custom strum at the requested attack, and that a strum
 * whose riff lacks its delay lines falls back to list entry 0.
 */
#include "sequence/StrumLoading.h"
#include "run/RunContext.h"
#include "support/TempDir.h"
#include "support/TestContext.h"
#include "util/ProfileFile.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace fingrove;

// The shipped strums, and a custom strum file in the user's folder with one
// good strum and one whose riff has lost its delays.
TEST(StrumLoading, AStrumThatCannotBeReadGivesWayToTheFirstStrum)
{
    test::TestContext run;
    test::TempDir& user = run.user;
    RunContext& context = run.context;
    ASSERT_TRUE(QDir().mkpath(user.Path(QStringLiteral("Picks"))));
    ASSERT_TRUE(WriteTextFileAtomically(user.Path(QStringLiteral("Picks/Mine.stm")),
                                        QStringLiteral("[0]\nTitle=Good\nIndent=1\nAttack=128\n"
                                                       "Strings=3\nRiffs=1\nRiffStrings1=2\n"
                                                       "S0=1,6,\nV0=100,90 ,\nD0=0   ,48  ,\n"
                                                       "D2=768\n"
                                                       "[1]\nTitle=Broken\nIndent=1\n"
                                                       "Attack=128\nStrings=3\nRiffs=1\n"
                                                       "RiffStrings1=2\nS0=1,6,\nV0=100,90 ,\n"
                                                       "[Init]\nNumber = 2\n")));
    // Init must run after the custom file is named, so that the list gains its two strums after
    // the standard ones.
    context.Strums().CustomStrumFile = QStringLiteral("\\Mine.stm");
    context.Strums().Init();
    const int good = context.Strums().StandardStrumCount;
    ASSERT_EQ(context.Strums().Count(), good + 2);

    // The strum's three entries give a cell limit of 2, and its delays scale with the attack: 48 ×
    // 64 / 128 = 24.
    EXPECT_EQ(LoadStrum(context, context.Run, good, 64), good);
    EXPECT_EQ(context.Run.StrumListIndex, good);
    EXPECT_EQ(context.Sequence().Cell(0).Limit, 2);
    EXPECT_EQ(context.Picks().Delay(1), 24); // 48 at half the attack

    // Broken has no D lines, so the return value, StrumListIndex and the cell limit all come from
    // entry 0 instead.
    EXPECT_EQ(LoadStrum(context, context.Run, good + 1, 128), 0);
    EXPECT_EQ(context.Run.StrumListIndex, 0);
    EXPECT_EQ(context.Sequence().Cell(0).Limit, 6);
    EXPECT_EQ(context.Picks().Strings(5), 6); // the whole-bar down strum, low to high
}
