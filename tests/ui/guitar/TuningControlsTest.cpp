/*
 * Checks two guitar controls on a test window. The capo spinner turns spin-box arrows into capo
 * moves and then signals the change. The tuning panel, together with GuitarTuning, puts the chosen
 * tuning on the main window. The capo test steps a bare spin box and waits in an event loop for
 * CapoChanged, because the change is handed on after the step returns. The panel test builds a
 * MainWindow, fills the tuning list, and applies a preset and then Custom through Change.
 */
#include "app/MainWindow.h"
#include "guitar/GuitarTuning.h"
#include "guitar/TuningPresets.h"
#include "guitar/TuningState.h"
#include "guitar/ui/CapoSpinner.h"
#include "guitar/ui/TuningPanel.h"
#include "support/FindNamed.h"
#include "text/ExpertClass.h"
#include "text/UiTextId.h"
#include "ui/guitar/GuitarFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEventLoop>
#include <QSpinBox>
#include <QTimer>

using namespace fingrove;
using test::FindNamed;

namespace {

using test::GuitarWindowTest;

// Runs the event loop until the capo change is handed on (or, should it never
// come, gives up after a long while).
bool WaitForCapoChange(CapoSpinner& spinner)
{
    QEventLoop loop;
    bool changed = false;
    const auto done = QObject::connect(&spinner, &CapoSpinner::CapoChanged, [&] {
        changed = true;
        loop.quit();
    });
    // Parented to the loop, so it ends the loop if CapoChanged never fires; changed then stays
    // false.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    // Disconnecting keeps a later CapoChanged from touching this function's loop and flag once
    // they are gone.
    QObject::disconnect(done);
    return changed;
}

} // namespace

TEST_F(GuitarWindowTest, CapoArrowsMoveTheCapoThenHandTheChangeOn)
{
    QSpinBox spin;
    CapoSpinner spinner(context, board);
    spinner.Attach(&spin);
    // Each row sets the orientation, the stored chord count and the starting fret, then steps
    // once. Right-handed up goes from 0 to 1, left-handed up from 3 to 2, and with one stored
    // chord the capo on 4 stays on 4.
    const struct {
        int orientation;
        bool up;
        int stored;
        int from, to;
    } steps[] = {
        {1, true, 0, 0, 1},   // right-handed: up moves towards the body
        {1, false, 0, 1, 0},  //
        {-1, true, 0, 3, 2},  // left-handed: the arrows are reversed
        {-1, false, 0, 0, 1}, //
        {1, true, 1, 4, 4},   // stored chords hold the capo
    };
    for (const auto& s : steps) {
        Display(s.orientation, 1);
        context.Chord().SetCount(s.stored);
        board.CapoFretPosition = int16_t(s.from);
        // Cleared each time, so the MoveCapo check sees only this step's hand-off.
        context.Run.CommandCode = Command::None;
        if (s.up)
            spin.stepUp();
        else
            spin.stepDown();
        EXPECT_EQ(board.CapoFretPosition, s.to) << s.orientation << " " << s.up;
        // The spin box returns to 0 after each step, so its arrows act as a bare up and down
        // instead of holding the fret.
        EXPECT_EQ(spin.value(), 0);
        // The change is signalled even in the held-capo row, where the fret did not move.
        ASSERT_TRUE(WaitForCapoChange(spinner));
        EXPECT_EQ(context.Run.CommandCode, Command::MoveCapo);
    }
}

TEST_F(GuitarWindowTest, TheTuningPanelShowsTheTuningOnTheMainWindow)
{
    MainWindow window(context);
    auto* list = FindNamed<QComboBox>(window, QStringLiteral("Combo1"));
    ASSERT_NE(list, nullptr);
    TuningPanel::FillTuningTypes(list);
    ASSERT_EQ(list->count(), TuningPresets::Count());
    EXPECT_EQ(list->itemText(5), QStringLiteral("'D' modal"));
    int listChanges = 0;
    // Counts index changes to show that SetTuningListIndex below moves the list without emitting.
    QObject::connect(list, &QComboBox::currentIndexChanged, [&] { ++listChanges; });
    int stringPresses = 0;
    QObject::connect(FindNamed<QAbstractButton>(window, QStringLiteral("SSRibbon1"), 0),
                     &QAbstractButton::clicked, [&] { ++stringPresses; });

    std::array<QAbstractButton*, 6> strings{};
    for (int i = 0; i < 6; ++i)
        strings[size_t(i)] = FindNamed<QAbstractButton>(window, QStringLiteral("SSRibbon1"), i);
    auto* sound = FindNamed<QAbstractButton>(window, QStringLiteral("Sound"));
    sound->setChecked(true);
    // Hands over the six string buttons and the sound switch; the peg test below relies on them to
    // sound a string.
    guitar.SetMainWindowControls(strings, sound);

    TuningPanel panel(window, guitar);
    // The sequence name comes from this source and appears in the window title.
    panel.SequenceNameSource = [] { return QStringLiteral("Blues.fgs"); };
    ExpertClass expert(context.Texts, &window);
    TuningState state;
    panel.SetTuningListIndex(5);
    EXPECT_EQ(listChanges, 0);
    board.CapoFretPosition = 2;
    // A temporary GuitarTuning is enough for Change, which writes the title, the capo label and
    // the board. With 'D' modal and the capo on 2, string 5 opens at 25 and the pegs stay
    // disabled.
    GuitarTuning(context, context, context.Run, context.Texts, context.Filer, context.Dialog(),
                 board, state, panel, expert)
        .Change();
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Fingrove -Blues.fgs ('D' modal  D A D G A D, Capo on fret 2)"));
    EXPECT_EQ(FindNamed<QLabel>(window, QStringLiteral("Panel3d2"))->text(),
              QStringLiteral("Fret 2"));
    EXPECT_FALSE(guitar.isEnabled());
    EXPECT_EQ(board.OpenString(5), 25);

    // A custom tuning with no stored chords opens the pegs; a peg sounds its string.
    panel.SetTuningListIndex(TuningPresets::Custom);
    // Kept in a variable this time, because Executive is called on the same object after Change.
    GuitarTuning tuning(context, context, context.Run, context.Texts, context.Filer,
                        context.Dialog(), board, state, panel, expert);
    tuning.Change();
    EXPECT_TRUE(guitar.isEnabled());
    EXPECT_TRUE(guitar.findChild<QWidget*>(QStringLiteral("Spin1_0"))->isEnabled());
    board.PegNumber = 1;
    board.PegUp = -1;
    context.Run.CommandCode = Command::TurnPeg;
    tuning.Executive();
    // Turning peg 1 clicks the first SSRibbon1 button once, which the counter connected above
    // records.
    EXPECT_EQ(stringPresses, 1);
    EXPECT_EQ(guitar.findChild<QWidget*>(QStringLiteral("Spin1_0"))->toolTip(),
              context.UiText(TextId::YouHaveTunedString) + QStringLiteral("6") +
                  context.UiText(TextId::TunedTo) +
                  QStringLiteral("F")); // D up to E flat, behind the capo on 2
}
