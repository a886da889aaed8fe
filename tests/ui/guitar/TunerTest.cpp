/*
 * Drives the tuner through a whole running application: each test starts the app with its own
 * settings file, then presses the tuner's buttons and string buttons. It checks which notes go
 * out, which controls are locked or hidden, and which task the app returns to. Notes are read back
 * with SentNotes from a count taken just before an action, so each check sees only the note-on
 * (positive) and note-off (negative) keys sent since then. Other tests cover the note-length
 * arrows, a tuning choice confirmed through a dialog, and a peg turned while a custom tuning is
 * chosen.
 */
#include "guitar/GuitarTuning.h"
#include "text/UiTextId.h"
#include "ui/app/AppRun.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fingrove;
using test::FindNamed;

namespace {

// Added to a string's note number to give the key SentNotes reports. For example, the high E, 32,
// goes out as 64 and its note-off as -64.
constexpr int Offset = 32; // note number to MIDI key
constexpr int LowE = 8;
constexpr int HighE = 32;

// Starts a whole application run against a settings file in a fresh temporary directory. Members
// initialise in declaration order, so config exists before run is given its path.
class TunerRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        // Drops any messages shown while starting, so each test counts only the dialogs its own
        // steps raise, such as the single advice message in the 'D' modal test.
        run.dialogs.Messages.clear();
    }
    GuitarEvents& Tuner() { return run.windows.Tuning; }
    QWidget* Control(const char* name) { return FindNamed(run.window, QString::fromLatin1(name)); }
    QComboBox* Tunings() { return FindNamed<QComboBox>(run.window, QStringLiteral("Combo1")); }
    // Setting the index alone does not emit activated, which is the signal a user's pick raises.
    // Emitting it by hand makes the tuning react as it would to a real choice.
    void ChooseTuning(int index)
    {
        Tunings()->setCurrentIndex(index);
        emit Tunings()->activated(index);
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(TunerRun, TheTunerRestsTheTaskAndSoundsOneOpenStringAtATime)
{
    // Taken before the tuner starts, so SentNotes(before) covers every note from the first press
    // onward.
    const size_t before = run.SentCount();
    FindNamed<QPushButton>(run.window, QStringLiteral("Command3d4"))->click();
    ASSERT_TRUE(Tuner().TunerRunning());
    EXPECT_TRUE(Control("SSPanel3")->isVisible());
    // While tuning, the tab bar, the strummer and the file and print actions are locked and the
    // saver is hidden. The finish step below checks that they come back.
    EXPECT_FALSE(Control("SSTab1")->isEnabled());
    EXPECT_TRUE(Control("Saver")->isHidden());
    EXPECT_FALSE(Control("StrummerButton")->isEnabled());
    for (const char* command : {"FileChoice_0", "PrintChoice_0", "PrintChoice_1"})
        EXPECT_FALSE(run.window.findChild<QAction*>(QString::fromLatin1(command))->isEnabled())
            << command;
    EXPECT_EQ(FindNamed<QGroupBox>(run.window, QStringLiteral("Panel3d4"))->title(),
              QStringLiteral("Standard tuning - E A D G B E / No Capo"));
    // The high E string first; its note goes off for a moment and on again.
    EXPECT_EQ(run.SentNotes(before), std::vector<int>{HighE + Offset});
    // The blink timer alternates 1200 while the note sounds and 300 for the short gap. Each Blink
    // call sends one note-off or note-on and swaps the interval, which is why two calls leave
    // three notes in the list.
    auto* blink = Tuner().findChild<QTimer*>(QStringLiteral("Timer2"));
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(blink->isActive());
    EXPECT_EQ(blink->interval(), 1200);
    Tuner().Blink();
    EXPECT_EQ(blink->interval(), 300);
    Tuner().Blink();
    EXPECT_EQ(blink->interval(), 1200);
    EXPECT_EQ(run.SentNotes(before),
              (std::vector<int>{HighE + Offset, -(HighE + Offset), HighE + Offset}));

    // Another string button: the high E stops, the low E sounds; releasing the
    // button keeps it sounding.
    const size_t second = run.SentCount();
    // Index 0 of the SSRibbon1 buttons is the low E here; its key is 8 + 32 = 40.
    auto* lowE = FindNamed<QPushButton>(run.window, QStringLiteral("SSRibbon1"), 0);
    lowE->click();
    EXPECT_EQ(run.SentNotes(second), (std::vector<int>{-(HighE + Offset), LowE + Offset}));
    EXPECT_TRUE(FindNamed(run.window, QStringLiteral("Line1"), 1)->isVisible());
    // Its button again silences it; once more, it sounds again.
    const size_t silenced = run.SentCount();
    lowE->click();
    EXPECT_EQ(run.SentNotes(silenced), std::vector<int>{-(LowE + Offset)});
    // Silencing the string also stops the blink timer, so the note stays off until the button is
    // pressed again.
    EXPECT_FALSE(blink->isActive());
    lowE->click();
    EXPECT_EQ(run.SentNotes(silenced), (std::vector<int>{-(LowE + Offset), LowE + Offset}));

    // Finish: the note stops, the task takes its controls back.
    const size_t third = run.SentCount();
    FindNamed<QPushButton>(run.window, QStringLiteral("Command3D6"))->click();
    EXPECT_FALSE(Tuner().TunerRunning());
    EXPECT_EQ(run.SentNotes(third), std::vector<int>{-(LowE + Offset)});
    EXPECT_FALSE(Control("SSPanel3")->isVisible());
    EXPECT_TRUE(Control("SSTab1")->isEnabled());
    EXPECT_TRUE(Control("StrummerButton")->isEnabled());
    EXPECT_FALSE(blink->isActive());
    // With the tuning left standard, finishing returns to StandardChords, unlike the two tests
    // below, which choose another tuning.
    EXPECT_EQ(run.context.Run.TaskMode, Task::StandardChords);
    EXPECT_EQ(FindNamed<QGroupBox>(run.window, QStringLiteral("Panel3d4"))->title(),
              run.context.UiText(TextId::FretPositions));
    // Opening files, printing, the printer set-up and the tuner come back.
    for (const char* command : {"FileChoice_0", "PrintChoice_0", "PrintChoice_1", "TuningMenu"})
        EXPECT_TRUE(run.window.findChild<QAction*>(QString::fromLatin1(command))->isEnabled())
            << command;
}

TEST_F(TunerRun, TheNoteLengthArrowsStepBy800WithinTheirLimits)
{
    Tuner().StartTuner();
    auto* arrows = FindNamed<QSpinBox>(run.window, QStringLiteral("Spin2"));
    int& length = run.context.Tuning.TuningNoteLength;
    EXPECT_EQ(length, 1200);
    // Up shortens the length by 800 and down lengthens it by 800. For example, 1200 up gives 400,
    // 400 up stays at the floor of 400, 2000 down gives 2800, and 4400 down stops at 4800 instead
    // of 5200.
    const struct {
        int from;
        bool up;
        int to;
    } cases[] = {{1200, true, 400}, {400, true, 400}, {4400, false, 4800}, {2000, false, 2800}};
    for (const auto& c : cases) {
        // Writing the setting directly lets each case start from its own value without stepping
        // there.
        length = c.from;
        arrows->stepBy(c.up ? 1 : -1);
        EXPECT_EQ(length, c.to) << c.from;
    }
    // The label shows the last case's 2800 in seconds.
    EXPECT_EQ(FindNamed<QLabel>(run.window, QStringLiteral("Panel3D7"))->text(),
              QStringLiteral("2.8 s"));
}

TEST_F(TunerRun, ANonStandardTuningTakenInStandardChordsLeadsToDesignerChords)
{
    Tuner().StartTuner();
    // Answers Yes to the advice message; finishing then leads to DesignerChords.
    run.dialogs.Answers = {DialogAnswer::Yes};
    ChooseTuning(5); // 'D' modal
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_EQ(run.dialogs.Messages[0].Title, run.context.UiText(TextId::TuningAdviceTitle));
    const Fretboard& board = run.context.Board();
    // Relative note numbers of strings 1 to 6 once list index 5 is chosen.
    const int dadgad[] = {6, 1, 6, 11, 1, 6};
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(ChordObject::RelativeNoteNumber(board.OpenString(s)), dadgad[s - 1]) << s;
    // Slot 7 records the list index chosen, 5 here; the peg test below sees 1 for Custom.
    EXPECT_EQ(run.context.Tuning.SavedTuning[7], 5);

    FindNamed<QPushButton>(run.window, QStringLiteral("Command3D6"))->click();
    EXPECT_EQ(run.context.Run.TaskMode, Task::DesignerChords);
    EXPECT_EQ(FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"))->currentIndex(), 1);
    EXPECT_EQ(Tunings()->currentIndex(), 5);
}

TEST_F(TunerRun, APegTurnedInCustomTuningStaysCustomAfterTheTuner)
{
    // Tab 1 is selected before the tuner starts; after finishing, TaskMode is DesignerChords.
    FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    Tuner().StartTuner();
    ChooseTuning(1); // Custom
    // The peg of the high E string, which is sounding: its old note stops, the
    // raised one sounds.
    const size_t before = run.SentCount();
    Fretboard& board = run.context.Board();
    // These fields are set by hand as a peg turn would leave them, then Executive handles TurnPeg.
    // A PegUp of -1 raises string 6 from 32 to 33, which is sent as 65 after the 64 stops.
    board.PegNumber = 6;
    board.PegUp = -1;
    run.context.Run.CommandCode = Command::TurnPeg;
    Tuner().Executive();
    EXPECT_EQ(board.OpenString(6), HighE + 1);
    EXPECT_EQ(run.SentNotes(before), (std::vector<int>{-(HighE + Offset), HighE + 1 + Offset}));

    FindNamed<QPushButton>(run.window, QStringLiteral("Command3D6"))->click();
    EXPECT_EQ(Tunings()->currentIndex(), 1);
    // Open string 7 reads 1, the same value SavedTuning[7] holds for the Custom choice.
    EXPECT_EQ(board.OpenString(7), 1);
    EXPECT_EQ(run.context.Tuning.SavedTuning[7], 1);
    EXPECT_EQ(run.context.Run.TaskMode, Task::DesignerChords);
}
