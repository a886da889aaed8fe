#include "app/RootButton.h"
#include "tasks/ChordSelector.h"
#include "ui/app/AppRun.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <set>

using namespace fingrove;

namespace {

constexpr int RootC = 3; // root buttons from A
constexpr int NoteC = 4; // note numbers from A = 1

// A run whose selector remembers a scale from before.
class SelectorMemoryRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        run.context.MCI().SetPlayer(&run.windows.Player);
    }
    ChordSelector* OpenSelector()
    {
        QTest::mouseClick(run.window.ChordNamePanel(), Qt::LeftButton);
        return run.events.Selector();
    }
    QComboBox* Scales(ChordSelector* selector)
    {
        return selector->findChild<QComboBox*>(QStringLiteral("Combo1"));
    }
    QComboBox* FirstNotes(ChordSelector* selector)
    {
        return selector->findChild<QComboBox*>(QStringLiteral("Combo2"));
    }
    void ChooseScale(ChordSelector* selector, const QString& name)
    {
        const int index = Scales(selector)->findText(name);
        ASSERT_GT(index, 0);
        Scales(selector)->setCurrentIndex(index);
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(SelectorMemoryRun, OpeningWithARememberedScaleKeepsTheChordInUse)
{
    ChordSelector* selector = OpenSelector();
    ASSERT_NE(selector, nullptr);
    ChooseScale(selector, QStringLiteral("Major (Ionian)"));
    selector->close();
    // Unknown chords unloads the selector; back in Standard chords C is pressed.
    run.window.TaskTabs()->setCurrentIndex(TabOf(Task::UnknownChords));
    run.window.TaskTabs()->setCurrentIndex(TabOf(Task::StandardChords));
    QTest::mouseClick(run.window.Root(RootC), Qt::LeftButton);
    ASSERT_EQ(run.context.Chord().Root(), NoteC);
    const QString typeName = run.window.ChordNamePanel()->text();

    selector = OpenSelector();
    ASSERT_NE(selector, nullptr);
    EXPECT_GT(Scales(selector)->currentIndex(), 0); // the scale is remembered
    EXPECT_EQ(run.context.Chord().Root(), NoteC);
    EXPECT_TRUE(run.window.Root(RootC)->isChecked());
    EXPECT_EQ(run.window.ChordNamePanel()->text(), typeName);
}

TEST_F(SelectorMemoryRun, TheAccompanimentPlaysInKeyAAfterGoingBackToA)
{
    ChordSelector* selector = OpenSelector();
    ASSERT_NE(selector, nullptr);
    ChooseScale(selector, QStringLiteral("Major (Ionian)"));
    FirstNotes(selector)->setCurrentIndex(RootC);
    FirstNotes(selector)->setCurrentIndex(0); // A
    // Every accompaniment note from the scale, drawn evenly over it.
    run.context.MCI().Jazz.ScaleChance = 1.0f;
    double next = 0.0;
    run.context.MCI().SetRandomSource([&next] {
        next += 0.137;
        return next - static_cast<int>(next);
    });
    // Choosing a chord of the scale plays it once, with the accompaniment.
    auto* tree = selector->findChild<QTreeWidget*>(QStringLiteral("Outline1"));
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* line = tree->topLevelItem(0);
    while (line && line->childCount() > 0)
        line = line->child(0);
    ASSERT_NE(line, nullptr);
    tree->setCurrentItem(line);
    run.world.Run(2000);
    // Strumming it keeps the accompaniment going, bar after bar.
    run.window.StrumButton()->click();
    run.world.Run(8000);
    run.window.StrumButton()->click();

    const std::set<int> aMajor = {9, 11, 1, 2, 4, 6, 8}; // A B C# D E F# G#
    int heard = 0;
    for (const auto& sent : run.world.Backend->QueuedLog()) {
        if (!sent.Message.IsNoteOn() || (sent.Message.Status & 0x0F) != 11)
            continue;
        ++heard;
        EXPECT_TRUE(aMajor.count(sent.Message.Data1 % 12)) << int(sent.Message.Data1);
    }
    EXPECT_GT(heard, 8);
}
