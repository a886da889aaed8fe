#include "ui/guitar/GuitarFixture.h"

#include "text/UiTextId.h"

#include <QPushButton>
#include <QTimer>

using namespace fingrove;

namespace {

using test::GuitarWindowTest;
using test::Mouse;

constexpr int CNote = 4;

struct View {
    const char* name;
    int orientation;
    int mirror;
};
// Orientation 1 is right-handed and -1 left-handed; mirror -1 is the mirror view.
constexpr View Views[] = {{"right-handed lap", 1, 1},
                          {"right-handed mirror", 1, -1},
                          {"left-handed lap", -1, 1},
                          {"left-handed mirror", -1, -1}};

// Each channel may differ by up to the tolerance, inclusive; (230, 240, 250) is near white with
// tolerance 40.
bool Near(QColor colour, QColor wanted, int tolerance)
{
    return std::abs(colour.red() - wanted.red()) <= tolerance &&
           std::abs(colour.green() - wanted.green()) <= tolerance &&
           std::abs(colour.blue() - wanted.blue()) <= tolerance;
}

} // namespace

TEST_F(GuitarWindowTest, InEveryViewAClickOnAMarkerHoldsItsNoteAndPaintsItsDot)
{
    for (const View& v : Views) {
        // The layout is rebuilt for each view before the chord is set, so marker centres match
        // that view.
        Display(v.orientation, v.mirror);
        ChordObject& chord = context.Chord();
        chord.SetRoot(CNote);
        chord.Subscript = 0;
        chord.SetNotes();
        board.SeeAllNotes(0);
        board.InitialiseStringsSilent(StringState::NoNote);
        board.SeeChordNotes(-1);
        // The count is reset so that each view must produce its own two Help calls.
        task.HelpCalls = 0;

        // C on the A string (fret 3) and E on the D string (fret 2).
        Mouse(&guitar, QEvent::MouseButtonPress, Centre(3, 2));
        Mouse(&guitar, QEvent::MouseButtonPress, Centre(2, 3));
        // Each click on a marker calls Help once.
        EXPECT_EQ(task.HelpCalls, 2) << v.name;
        EXPECT_EQ(chord.Fret(2), 3) << v.name;
        EXPECT_EQ(chord.Note(2), 16) << v.name;
        EXPECT_EQ(chord.Fret(3), 2) << v.name;
        EXPECT_EQ(Label(2)->text(), QStringLiteral("C")) << v.name;
        EXPECT_EQ(Label(3)->text(), QStringLiteral("E")) << v.name;
        // A fretted string's label offers the mute tip.
        EXPECT_EQ(Label(3)->toolTip(), context.UiText(TextId::MuteStringTip)) << v.name;

        // The dots are painted in their chord-tone colours where they were clicked.
        const QImage picture = Picture();
        // The dots are sampled at the very points that were clicked.
        const QColor root = picture.pixelColor(Centre(3, 2).toPoint());
        const QColor third = picture.pixelColor(Centre(2, 3).toPoint());
        // The root dot must be yellowish, with red and green high and blue low, and below, the
        // third's dot green.
        EXPECT_TRUE(root.red() > 200 && root.green() > 200 && root.blue() < 150)
            << v.name << " " << root.name().toStdString();
        EXPECT_TRUE(third.green() > 180 && third.red() < 150 && third.blue() < 150)
            << v.name << " " << third.name().toStdString();

        // The string labels sit at the nut: on the left of a right-handed guitar.
        const double labelX = Label(1)->geometry().center().x();
        // The labels sit left of the fret 5 marker exactly when the guitar is right-handed,
        // whether mirrored or not.
        EXPECT_EQ(labelX < Centre(5, 1).x(), v.orientation == 1) << v.name;
    }
}

TEST_F(GuitarWindowTest, ClicksBetweenMarkersAndInTasksThatShowOnlyDoNothing)
{
    board.InitialiseStringsSilent(StringState::NoNote);
    board.SeeAllNotes(-1);
    // Points halfway between the markers of frets 4 and 5 on string 2, and between strings 3 and 4
    // at fret 12.
    const QPointF between = (Centre(4, 2) + Centre(5, 2)) / 2.0;
    const QPointF betweenStrings = (Centre(12, 3) + Centre(12, 4)) / 2.0;
    for (const QPointF& at : {between, betweenStrings}) {
        Mouse(&guitar, QEvent::MouseMove, at);
        // Away from a marker the cursor stays an arrow.
        EXPECT_EQ(guitar.cursor().shape(), Qt::ArrowCursor);
        Mouse(&guitar, QEvent::MouseButtonPress, at);
    }
    // In the StandardChords and StoredChords tasks, marker and label clicks must leave the chord
    // as it is.
    for (const Task showOnly : {Task::StandardChords, Task::StoredChords}) {
        context.Run.TaskMode = showOnly;
        Mouse(&guitar, QEvent::MouseButtonPress, Centre(5, 2));
        Mouse(Label(6), QEvent::MouseButtonPress, QPointF(3, 3));
    }
    EXPECT_EQ(task.HelpCalls, 0);
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(context.Chord().Mute(s), StringState::NoNote) << s;
        // Every string is still without a note, and its label still shows "X".
        EXPECT_EQ(Label(s)->text(), QStringLiteral("X")) << s;
    }
}

TEST_F(GuitarWindowTest, LabelClicksMuteOrClearTheStringAndTheStringButtonsFollow)
{
    // The array holds raw pointers for SetMainWindowControls, while owned keeps the buttons alive.
    std::array<QAbstractButton*, 6> buttons{};
    std::vector<std::unique_ptr<QPushButton>> owned;
    for (auto& b : buttons) {
        owned.push_back(std::make_unique<QPushButton>());
        b = owned.back().get();
    }
    QPushButton sound;
    sound.setCheckable(true);
    // A checked sound button means sound is on.
    sound.setChecked(true);
    guitar.SetMainWindowControls(buttons, &sound);

    board.InitialiseStringsSilent(StringState::Sounds);
    board.SeeAllNotes(-1);
    // Clicking the open string 6 enables its button, index 5, with a white style.
    Mouse(&guitar, QEvent::MouseButtonPress, Centre(0, 6));
    EXPECT_TRUE(buttons[5]->isEnabled());
    EXPECT_TRUE(buttons[5]->styleSheet().contains(QStringLiteral("#ffffff")));

    // A left click on a label mutes the string: the label shows "X" with no tip, and the button
    // turns grey and disabled.
    Mouse(Label(6), QEvent::MouseButtonPress, QPointF(3, 3));
    EXPECT_EQ(context.Chord().Mute(6), StringState::Muted);
    EXPECT_EQ(Label(6)->text(), QStringLiteral("X"));
    EXPECT_TRUE(Label(6)->toolTip().isEmpty());
    EXPECT_FALSE(buttons[5]->isEnabled());
    EXPECT_TRUE(buttons[5]->styleSheet().contains(QStringLiteral("#c0c0c0")));

    // A right click clears the string to no note instead of muting it.
    Mouse(Label(5), QEvent::MouseButtonPress, QPointF(3, 3), Qt::RightButton);
    EXPECT_EQ(context.Chord().Mute(5), StringState::NoNote);
    EXPECT_EQ(Label(5)->text(), QStringLiteral("X"));
    // The marker click and both label clicks each called Help, three in all.
    EXPECT_EQ(task.HelpCalls, 3);

    // With sound off the buttons of sounding strings stay off too.
    sound.setChecked(false);
    // With sound off, even sounding strings leave their buttons disabled, while the label still
    // names the note.
    board.InitialiseStringsSilent(StringState::Sounds);
    EXPECT_FALSE(buttons[0]->isEnabled());
    EXPECT_EQ(Label(1)->text(), QStringLiteral("E"));
}

TEST_F(GuitarWindowTest, HoveringOverAMarkerArmsTheHintAndMovingOffTakesItAway)
{
    // With the capo at fret 2, fret 2 plays like an open string and fret 1 lies below it.
    board.CapoFretPosition = 2;
    board.InitialiseStringsSilent(StringState::NoNote);
    board.SeeAllNotes(0);
    board.SeeAllNotes(-1);
    auto* timer = guitar.findChild<QTimer*>(QStringLiteral("Timer2"));
    auto* hint = guitar.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(hint, nullptr);
    // The hint waits 2000 ms before it shows.
    EXPECT_EQ(timer->interval(), 2000);

    const struct {
        int fret;
        int text;
    } places[] = {{2, TextId::LeaveStringOpenHint}, {7, TextId::FretTheStringHint}};
    for (const auto& p : places) {
        Mouse(&guitar, QEvent::MouseMove, Centre(p.fret, 4));
        EXPECT_TRUE(timer->isActive()) << p.fret;
        EXPECT_FALSE(hint->isVisible()) << p.fret; // not before two seconds
        // The hint text is set at once, even while the label stays hidden.
        EXPECT_EQ(hint->text(), context.UiText(p.text)) << p.fret;
        EXPECT_EQ(guitar.cursor().shape(), Qt::PointingHandCursor);
        // The hint's left edge must not start left of the marker's centre minus one pixel.
        EXPECT_GT(hint->x(), Centre(p.fret, 4).x() - 1) << p.fret;
    }
    // Below the capo nothing is offered.
    Mouse(&guitar, QEvent::MouseMove, Centre(1, 4));
    // Moving below the capo stops the timer, so no hint will show.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(guitar.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GuitarWindowTest, PegArrowsNameTheStringAndTheDirectionForTheTuning)
{
    int pegs = 0;
    // Counts PegClicked emissions, one per press-and-release below.
    QObject::connect(&guitar, &Guitar::PegClicked, [&pegs] { ++pegs; });
    const struct {
        int index;
        bool up;
    } clicks[] = {{0, true}, {0, false}, {5, true}};
    for (const auto& c : clicks) {
        auto* peg = guitar.findChild<QWidget*>(QStringLiteral("Spin1_%1").arg(c.index));
        ASSERT_NE(peg, nullptr);
        EXPECT_TRUE(peg->isVisible());
        // The upper quarter of a peg turns it up and the lower quarter turns it down.
        const double y = c.up ? peg->height() * 0.25 : peg->height() * 0.75;
        // The command is reset before each click, so TurnPeg must come from that click.
        context.Run.CommandCode = Command::None;
        Mouse(peg, QEvent::MouseButtonPress, QPointF(peg->width() / 2.0, y));
        Mouse(peg, QEvent::MouseButtonRelease, QPointF(peg->width() / 2.0, y));
        EXPECT_EQ(board.PegNumber, c.index + 1);
        // Peg numbers are 1-based, so index 0 gives 1; up is -1 and down is 0.
        EXPECT_EQ(board.PegUp, c.up ? -1 : 0);
        EXPECT_EQ(context.Run.CommandCode, Command::TurnPeg);
    }
    EXPECT_EQ(pegs, 3);
    // SetPegTip takes peg 6, 1-based, which is the widget Spin1_5.
    guitar.SetPegTip(6, QStringLiteral("tuned"));
    EXPECT_EQ(guitar.findChild<QWidget*>(QStringLiteral("Spin1_5"))->toolTip(),
              QStringLiteral("tuned"));
}

TEST_F(GuitarWindowTest, TheCapoBarIsPaintedOverItsFretAndGoneWithoutACapo)
{
    board.SeeAllNotes(0);
    for (const View& v : Views) {
        Display(v.orientation, v.mirror);
        // The capo is placed only when PositionCapo runs after its fret is set.
        board.CapoFretPosition = 2;
        board.PositionCapo();
        ASSERT_TRUE(board.CapoVisible());
        // Between the middle strings, where no marker is shown (and no inlay lies).
        const QPointF middle = (Centre(2, 3) + Centre(2, 4)) / 2.0;
        // With the capo on fret 2, the capo bar paints the point between strings 3 and 4 close to
        // white.
        EXPECT_TRUE(Near(Picture().pixelColor(middle.toPoint()), Qt::white, 40)) << v.name;
        board.CapoFretPosition = 0;
        board.PositionCapo();
        // Without a capo the same point must no longer be close to white.
        EXPECT_FALSE(Near(Picture().pixelColor(middle.toPoint()), Qt::white, 40)) << v.name;
    }
}
