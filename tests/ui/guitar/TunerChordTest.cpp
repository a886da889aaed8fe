/*
 * Runs the application and checks how the tuner and the string buttons touch the main window.
 * Opening the tuner with its button and closing it with OK must leave the chord's root and name,
 * the checked root button and the transpose menu title as they were. Pressing a string button must
 * make its string the fretboard's peg number.
 */
#include "app/RootButton.h"
#include "ui/app/AppRun.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

class TunerChordRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.Start()); }
    // Opens the tuner with its button and closes it with OK.
    void TuneAndClose()
    {
        // The tuner panel must show after its button is clicked and hide again after OK.
        QTest::mouseClick(run.window.SetupButtons().Tuner, Qt::LeftButton);
        ASSERT_TRUE(run.window.TunerPanel()->isVisible());
        QTest::mouseClick(run.window.TunerFinishButton(), Qt::LeftButton);
        ASSERT_FALSE(run.window.TunerPanel()->isVisible());
    }
    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(TunerChordRun, ClosingTheTunerKeepsTheChordInUse)
{
    // Index into the root buttons; the root the chord then reports is kept, not this number.
    constexpr int RootC = 3;
    QTest::mouseClick(run.window.Root(RootC), Qt::LeftButton);
    const int root = run.context.Chord().Root();
    const QString name = run.window.ChordNamePanel()->text();
    const QString transpose = run.window.Menus().TransposeMenu()->title();

    TuneAndClose();
    EXPECT_EQ(run.context.Chord().Root(), root);
    EXPECT_EQ(run.window.ChordNamePanel()->text(), name);
    EXPECT_TRUE(run.window.Root(RootC)->isChecked());
    EXPECT_EQ(run.window.Menus().TransposeMenu()->title(), transpose);
}

TEST_F(TunerChordRun, AStringButtonMakesItsStringTheOneThePegsTurned)
{
    for (const int button : {0, 4, 2}) {
        // Buttons are 0-based and pegs 1-based, so buttons 0, 4 and 2 must give pegs 1, 5 and 3,
        // each press replacing the last.
        QTest::mousePress(run.window.StringButton(button), Qt::LeftButton);
        QTest::mouseRelease(run.window.StringButton(button), Qt::LeftButton);
        EXPECT_EQ(run.context.Board().PegNumber, button + 1);
    }
}
