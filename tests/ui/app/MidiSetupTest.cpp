#include "app/MidiSetupWindow.h"
#include "ui/app/AppRun.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fingrove;
using test::FindNamed;

namespace {

class MidiSetupRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.Start()); }
    MCIClass& Engine() { return run.context.MCI(); }
    template <typename T = QWidget>
    T* Find(MidiSetupWindow& window, const char* name)
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(MidiSetupRun, TheGuitarPageListsTheInstrumentsAndHoldingOneSoundsIt)
{
    MidiSetupWindow window(run.context, run.window);
    auto* tree = Find<QTreeWidget>(window, "Outline1");
    // The sixteen guitars and basses, every other program under the last of them.
    ASSERT_EQ(tree->topLevelItemCount(), 16);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Acoustic Guitar (steel)"));
    EXPECT_EQ(tree->topLevelItem(15)->childCount(), 127 - 16);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1)); // the guitar in use, program 25

    const size_t before = run.SentCount();
    QTreeWidgetItem* nylon = tree->topLevelItem(0);
    emit tree->itemPressed(nylon, 0);
    EXPECT_EQ(Engine().Sound.InstrumentType, 24);
    EXPECT_EQ(run.SentNotes(before), (std::vector<int>{48, 64, 67}));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &release);
    EXPECT_EQ(run.SentNotes(before), (std::vector<int>{48, 64, 67, -48, -64, -67}));

    // OK keeps the new guitar in the settings, at its list position.
    window.Ok();
    EXPECT_EQ(
        run.context.Settings.GetNumber(QStringLiteral("MIDI"), QStringLiteral("Instrument"), 0),
        24);
    EXPECT_EQ(run.context.Settings.GetNumber(QStringLiteral("MIDI"),
                                             QStringLiteral("InstrumentIndex"), 0),
              1);
}

TEST_F(MidiSetupRun, TheAccompanimentPageChangesTheRhythmsAndCancelPutsThemBack)
{
    MidiSetupWindow window(run.context, run.window);
    window.ShowJazzPage(true);
    EXPECT_TRUE(Engine().Jazz.JazzOnly);

    // Six slots a bar: the masks of the 6/4 set; up again: the 4/4 set.
    auto* slotArrows = Find<QSpinBox>(window, "SlotArrows");
    slotArrows->stepBy(-1);
    EXPECT_EQ(Engine().Jazz.NumberNotes, 6);
    EXPECT_EQ(Engine().Jazz.NoteMask, (std::array<int32_t, 4>{1, 21, 13, 29}));
    auto* grid = Find<QTableWidget>(window, "Grid1");
    EXPECT_EQ(grid->columnCount(), 6);
    slotArrows->stepBy(-1); // already 6: nothing
    EXPECT_EQ(Engine().Jazz.NumberNotes, 6);
    // A click on a cell of the first rhythm adds that slot.
    emit grid->cellClicked(0, 3);
    EXPECT_EQ(Engine().Jazz.NoteMask[0], 1 + 8);

    // The octave goes two octaves either way, no further.
    auto* octave = Find<QSpinBox>(window, "OctaveArrows");
    for (int i = 0; i < 3; ++i)
        octave->stepBy(1);
    EXPECT_EQ(Engine().Jazz.JazzOctave, 24);

    // Right of the middle the guitar gets softer.
    Find<QSlider>(window, "Balance")->setValue(254 - 64);
    EXPECT_FLOAT_EQ(Engine().Sound.GuitarVol, 64 / 127.0f);
    EXPECT_EQ(Engine().Sound.JazzVol, 127);

    // Holding an instrument plays the accompaniment alone on it; letting go ends it.
    auto* tree = Find<QTreeWidget>(window, "Outline1");
    // Under the last guitar: programs 1..23, then 40 on.
    QTreeWidgetItem* strings = tree->topLevelItem(15)->child(23 + 49 - 40);
    ASSERT_EQ(strings->text(0), QStringLiteral("String Ensemble 2"));
    Engine().SetPlayer(&run.windows.Player); // the program's own player
    const size_t queuedBefore = run.world.Backend->QueuedLog().size();
    emit tree->itemPressed(strings, 0);
    EXPECT_EQ(Engine().Sound.JazzInstrType, 49);
    EXPECT_TRUE(Engine().MIDIToggle);
    run.world.Run(100);
    EXPECT_GT(run.world.Backend->QueuedLog().size(), queuedBefore);
    for (const auto& sent : run.world.Backend->QueuedLog())
        EXPECT_EQ(sent.Message.Channel(), Engine().Channel - 1); // the accompaniment's
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &release);
    EXPECT_FALSE(Engine().MIDIToggle);
    EXPECT_FALSE(run.world.Backend->IsOpen());

    window.reject();
    EXPECT_TRUE(FindNamed(run.window, QStringLiteral("SSTab1"))->isEnabled());
    EXPECT_EQ(Engine().Sound.JazzInstrType, 50);
    EXPECT_EQ(Engine().Jazz.NumberNotes, 8);
    EXPECT_EQ(Engine().Jazz.NoteMask, (std::array<int32_t, 4>{17, 25, 85, 49}));
    EXPECT_EQ(Engine().Jazz.JazzOctave, 0);
    EXPECT_FLOAT_EQ(Engine().Sound.GuitarVol, 1.0f);
    EXPECT_FALSE(Engine().Jazz.JazzOnly);
    EXPECT_TRUE(run.context.Run.MIDIJazzSelected);
    EXPECT_EQ(run.context.Run.DialogOpen, 0);
}
