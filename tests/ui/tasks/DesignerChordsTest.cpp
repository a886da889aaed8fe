/*
 * Tests the chord designer task, with C pressed as the chord's root before each test. The helpers
 * click frets and string labels on the neck and press the task's buttons. The tests then check the
 * held fingering, the markers offered on the board, the task's ChordComplete and CompleteCount,
 * the expert's ring of hints and the message boxes. Storing asks first when a chord is incomplete
 * or stretches too far, and stores at once otherwise.
 */
#include "tasks/DesignChordClass.h"
#include "text/UiTextId.h"
#include "ui/tasks/ChordTaskRun.h"

#include <QAction>

using namespace fingrove;
using test::FindNamed;

namespace {

constexpr int DesignerTab = 1;
constexpr int CRoot = 3; // root button index of C

class DesignerRun : public test::ChordTaskRun {
protected:
    DesignerRun() : ChordTaskRun(DesignerTab) {}

    void SetUp() override
    {
        ChordTaskRun::SetUp();
        // A failed assertion in the base SetUp returns only from that call, so this stops the root
        // press on a program that did not start.
        if (HasFatalFailure())
            return;
        // Root button 3 is C; stored records give it as root 4, counting from A = 1.
        run.window.PressRoot(CRoot);
        // Messages from pressing the root are dropped, so Titles() holds only what each test
        // causes.
        run.dialogs.Messages.clear();
    }
    DesignChordClass& Task()
    {
        // A reference dynamic_cast throws std::bad_cast if the current task is not the designer,
        // so a wrong task fails the test.
        return dynamic_cast<DesignChordClass&>(*run.context.Run.CurrentTask);
    }
    QList<int> Ring() const { return run.expert.RingIds(); }
};

} // namespace

TEST_F(DesignerRun, TheNeckOffersTheChordTonesAndNothingIsHeld)
{
    // Every string is "-" (no note): the designer starts with nothing held.
    EXPECT_EQ(Fingering(), QStringLiteral("------"));
    EXPECT_TRUE(Neck().isEnabled());
    EXPECT_FALSE(FindNamed(run.window, QStringLiteral("Backer"))->isHidden());
    EXPECT_FALSE(FindNamed(run.window, QStringLiteral("Saver"))->isHidden());
    EXPECT_TRUE(FindNamed(run.window, QStringLiteral("Deleter"))->isHidden());
    // C on the A string: fret 3, and an octave higher; D (no chord tone) is not offered.
    const Fretboard& board = run.context.Board();
    EXPECT_TRUE(board.Marker(board.ShapeFromFretString(3, 2)).Visible);
    EXPECT_TRUE(board.Marker(board.ShapeFromFretString(15, 2)).Visible);
    EXPECT_FALSE(board.Marker(board.ShapeFromFretString(5, 2)).Visible);
    // A click on a note that is not offered holds nothing; that string stays without a note.
    Click(5, 2);
    EXPECT_EQ(Chord().Mute(2), StringState::NoNote);
    EXPECT_EQ(Ring(), (QList<int>{TextId::MuteUnplayedStringsHint, TextId::DesignByColourHint,
                                  TextId::CancelNoteHint}));
}

TEST_F(DesignerRun, StoringWithNoNoteSaysSoAndAsksNothingElse)
{
    Press("Saver");
    EXPECT_EQ(Titles(), QStringList{Text(TextId::NoNotesTitle)});
    EXPECT_EQ(run.dialogs.Messages[0].Text, Text(TextId::NoNotesMessage));
    EXPECT_EQ(Chord().Count(), 0);
}

TEST_F(DesignerRun, AnIncompleteChordIsStoredOnlyWhenTheUserSaysYes)
{
    Click(3, 2); // the root alone
    // ChordComplete is 0 while a chord tone is missing and -1 once all are held.
    EXPECT_EQ(Task().ChordComplete, 0);
    Press("Saver");
    EXPECT_EQ(Titles(), QStringList{Text(TextId::IncompleteChordTitle)});
    EXPECT_EQ(run.dialogs.Messages[0].Text, Text(TextId::IncompleteChordQuestion));
    EXPECT_EQ(Chord().Count(), 0);

    // The queued Yes answers the incomplete-chord question, so this second Save stores the chord.
    run.dialogs.Answers = {DialogAnswer::Yes};
    Press("Saver");
    ASSERT_EQ(Chord().Count(), 1);
    // Stored under the chosen chord's name although it is incomplete.
    const ChordRecord& stored = Chord().Record(1);
    EXPECT_EQ(stored.Name, ChordRecord::FitName(run.context.Filer.ShortName(0)));
    EXPECT_EQ(stored.Root, 4);
    // Record arrays count strings from 0: Fret[1] is the A string at fret 3, and Mute[0] is the
    // low E, which was never played.
    EXPECT_EQ(stored.Fret[1], 3);
    EXPECT_EQ(stored.Mute[0], StringState::NoNote);
}

TEST_F(DesignerRun, ACompleteChordIsStoredAtOnceUnlessItSpreadsBeyondFourFrets)
{
    // Strings marked 'x' are not clicked. The low E is therefore left without a note, yet its
    // stored fret below reads 0.
    Finger(QStringLiteral("x32010"));
    EXPECT_EQ(Task().ChordComplete, -1);
    Press("Saver");
    EXPECT_TRUE(run.dialogs.Messages.isEmpty());
    ASSERT_EQ(Chord().Count(), 1);
    EXPECT_EQ(Chord().Record(1).Fret, (std::array<int16_t, 6>{0, 3, 2, 0, 1, 0}));

    // E on the A string's seventh fret, C on the B string's first: a long stretch.
    Press("Backer");
    EXPECT_EQ(Fingering(), QStringLiteral("------"));
    // Frets 7 and 1 lie six frets apart, wider than four. So Save asks the finger-span question
    // and stores nothing until the answer is Yes.
    Click(7, 2);
    Click(0, 4);
    Click(1, 5);
    ASSERT_EQ(Task().ChordComplete, -1);
    Press("Saver");
    EXPECT_EQ(Titles(), QStringList{Text(TextId::FingerSpanTitle)});
    EXPECT_EQ(Chord().Count(), 1);
    run.dialogs.Answers = {DialogAnswer::Yes};
    Press("Saver");
    EXPECT_EQ(Chord().Count(), 2);
}

TEST_F(DesignerRun, TheTutorialStartsAfreshOnTheFirstCompleteCheckOnly)
{
    Click(3, 2);
    Click(2, 3);
    EXPECT_EQ(Ring(), (QList<int>{TextId::MuteUnplayedStringsHint, TextId::DesignByColourHint,
                                  TextId::CancelNoteHint}));
    Click(0, 4); // G completes C major
    EXPECT_EQ(Task().CompleteCount, 1);
    EXPECT_EQ(Ring(), (QList<int>{TextId::TuningInSetupMenuHint, TextId::CanStoreChordHint,
                                  TextId::TakeGuitarAndStrumHint}));
    // The tutorial numbers strings from the high E: the click on the A string (string 2) is
    // reported as string 5.
    const QString found = QStringLiteral("C maj FOUND - Root on string 5,  Major 3rd on string 4,  "
                                         "Perfect 5th on string 3.  ");
    EXPECT_EQ(Tutorial(), found);

    // Still complete: the message names the new string and the sentences roll on.
    const int ptr = run.expert.Ptr();
    // The open high E (string 6, reported as string 1) adds a second major third and counts as
    // another complete check.
    Click(0, 6);
    EXPECT_EQ(Task().CompleteCount, 2);
    EXPECT_EQ(Ring(), (QList<int>{TextId::TuningInSetupMenuHint, TextId::CanStoreChordHint,
                                  TextId::TakeGuitarAndStrumHint}));
    EXPECT_NE(run.expert.Ptr(), ptr);
    EXPECT_TRUE(Tutorial().startsWith(QStringLiteral("C maj FOUND - Root on string 5,  Major 3rd "
                                                     "on string 1,4,")))
        << Tutorial().toStdString();
}

TEST_F(DesignerRun, MutingTheOnlyStringOfAChordToneMakesTheChordIncomplete)
{
    // Held: C on A, E on D, G on G and G on high E. The D string alone carries E, the major third.
    Finger(QStringLiteral("x320x3")); // E only on the D string
    ASSERT_EQ(Task().ChordComplete, -1);
    MuteString(3);
    // The muted D string shows "x"; the strings Finger skipped show "-".
    EXPECT_EQ(Fingering(), QStringLiteral("-3x0-3"));
    EXPECT_EQ(Task().ChordComplete, 0);
    EXPECT_EQ(Ring(), (QList<int>{TextId::MuteUnplayedStringsHint, TextId::DesignByColourHint,
                                  TextId::CancelNoteHint}));
}

TEST_F(DesignerRun, ChoosingAnotherChordNameClearsEveryHeldNote)
{
    Finger(QStringLiteral("x32010"));
    ASSERT_EQ(Task().ChordComplete, -1);
    // The first Minor entry changes the chord's type. Held notes, both counts and the string
    // labels are reset.
    FindNamed<QAction>(run.window, QStringLiteral("Minor"), 0)->trigger();
    EXPECT_EQ(Fingering(), QStringLiteral("------"));
    EXPECT_EQ(Task().ChordComplete, 0);
    EXPECT_EQ(Task().CompleteCount, 0);
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(Neck().findChild<QLabel*>(QStringLiteral("Label1_%1").arg(s - 1))->text(),
                  QStringLiteral("X"));
    // The minor third is offered now: E flat on the A string's sixth fret.
    const Fretboard& board = run.context.Board();
    // E flat, the minor third of C, is at fret 6 on the A string.
    EXPECT_TRUE(board.Marker(board.ShapeFromFretString(6, 2)).Visible);
}
