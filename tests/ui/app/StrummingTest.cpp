#include "app/RootButton.h"
#include "sequence/PickSequenceClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"
#include "ui/app/AppRun.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fingrove;
using test::FindNamed;

namespace {

class StrummingRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        // The program's own strum player, on the recording device.
        run.context.MCI().SetPlayer(&run.windows.Player);
        run.window.PressRoot(3); // C major, x32010
    }
    QPushButton* StrumButton()
    {
        return FindNamed<QPushButton>(run.window, QStringLiteral("StrummerButton"));
    }
    QTreeWidget* Strums() { return FindNamed<QTreeWidget>(run.window, QStringLiteral("Outline1")); }
    // Keys of the notes struck in the first `msec` of playing, in order.
    std::vector<int> Struck(double msec)
    {
        run.world.Run(msec);
        std::vector<int> keys;
        for (const auto& sent : run.world.Backend->QueuedLog()) {
            if (sent.Message.IsNoteOn())
                keys.push_back(sent.Message.Data1);
        }
        return keys;
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(StrummingRun, TheStrumButtonStrumsTheChordOnTheNeckWithTheChosenStrum)
{
    // The strum list holds the catalogue, its first strum chosen and loaded.
    ASSERT_GT(Strums()->topLevelItemCount(), 1);
    EXPECT_EQ(Strums()->currentItem(), Strums()->topLevelItem(0));
    EXPECT_EQ(run.context.Sequence().Cell(0).Limit, 6);
    ASSERT_TRUE(StrumButton()->isEnabled());

    StrumButton()->click();
    EXPECT_EQ(StrumButton()->text(), run.context.UiText(TextId::StrumButtonStop));
    // The whole-bar down strum: the five sounding strings of x32010, low to high.
    const std::vector<int> keys = Struck(1900);
    EXPECT_EQ(keys, (std::vector<int>{13 + 3 + 32, 18 + 2 + 32, 23 + 32, 27 + 1 + 32, 32 + 32}));

    StrumButton()->click();
    EXPECT_EQ(StrumButton()->text(), run.context.UiText(TextId::StrumButtonStart));
    EXPECT_FALSE(run.context.MCI().MIDIToggle);
}

TEST_F(StrummingRun, DeletingEveryStoredChordStrumsWithTheFirstStrumAgain)
{
    Strums()->setCurrentItem(Strums()->topLevelItem(2));
    FindNamed<QPushButton>(run.window, QStringLiteral("Saver"))->click();
    ASSERT_EQ(run.context.Chord().Count(), 1);
    FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"))->setCurrentIndex(3);
    FindNamed<QPushButton>(run.window, QStringLiteral("DeleteAll"))->click();
    ASSERT_EQ(run.context.Chord().Count(), 0);
    EXPECT_EQ(run.context.Run.TaskMode, Task::DesignerChords);

    // A fresh pick table holds the first strum again, chosen in the list.
    EXPECT_EQ(Strums()->currentItem(), Strums()->topLevelItem(0));
    EXPECT_EQ(run.context.Sequence().Cell(0).Limit, 6);
    run.window.PressRoot(3);
    FindNamed<QAction>(run.window, QStringLiteral("Major"), 0)->trigger();
    StrumButton()->click();
    EXPECT_TRUE(run.context.MCI().MIDIToggle);
    EXPECT_EQ(run.context.MCI().Tempo(), 123 / 320.0);
}

TEST_F(StrummingRun, ChoosingAnotherStrumOrAttackLoadsItForTheNextPass)
{
    QTreeWidgetItem* second = Strums()->topLevelItem(1);
    Strums()->setCurrentItem(second);
    const int position = second->data(0, Qt::UserRole).toInt();
    EXPECT_EQ(run.context.Run.StrumListIndex, position);
    const PickSequenceClass& picks = run.context.Picks();
    // A strum tried out takes the slot after the first strum's 7 entries.
    EXPECT_EQ(run.context.Sequence().Cell(0).StrumChoice, 7);
    EXPECT_EQ(picks.CurrentPointer, 7);
    const int32_t firstDelay = picks.Delay(1);

    // A slower attack spreads the picks: the delays grow, the strum is the same.
    auto* attack = FindNamed<QSlider>(run.window, QStringLiteral("HScroll2"));
    attack->setValue(256);
    EXPECT_EQ(run.context.Strums().Attack(position), 256);
    EXPECT_EQ(picks.Delay(1), firstDelay * 2);
    // Back to the first strum and then to this one: the attack stayed with it.
    Strums()->setCurrentItem(Strums()->topLevelItem(0));
    Strums()->setCurrentItem(second);
    EXPECT_EQ(attack->value(), 256);

    // An attack the slider cannot show (from a file) is played at the nearest it can.
    QTreeWidgetItem* third = Strums()->topLevelItem(2);
    const int thirdPosition = third->data(0, Qt::UserRole).toInt();
    run.context.Strums().SetAttack(thirdPosition, 900);
    Strums()->setCurrentItem(third);
    EXPECT_EQ(attack->value(), 320);
    EXPECT_EQ(run.context.Run.StrumAttack, 320);
    EXPECT_EQ(run.context.Strums().Attack(thirdPosition), 320);
}

// Play - Strum is the Strum button's command: offered in every task where the
// button is, and on the Space key (shown in the menu) unless a text field has
// the focus.
TEST_F(StrummingRun, PlayStrumAndTheSpaceKeyStrumAsTheButtonDoes)
{
    QAction* entry = run.window.Menus().StrumMenuEntry();
    QTabBar* tabs = FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1"));
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        EXPECT_EQ(entry->isEnabled(), StrumButton()->isEnabled()) << "tab " << tab;
        EXPECT_TRUE(entry->isEnabled()) << "tab " << tab;
    }
    tabs->setCurrentIndex(0);
    run.window.PressRoot(3);
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_Space));

    run.window.activateWindow();
    run.window.Root(3)->setFocus();
    QTest::keyClick(run.window.Root(3), Qt::Key_Space);
    EXPECT_TRUE(run.context.MCI().MIDIToggle);
    EXPECT_FALSE(Struck(1900).empty());
    QTest::keyClick(run.window.Root(3), Qt::Key_Space);
    EXPECT_FALSE(run.context.MCI().MIDIToggle);

    // With the Strum button at rest (the tuner runs), so is Play - Strum.
    StrumButton()->setEnabled(false);
    EXPECT_FALSE(entry->isEnabled());
}

// The string buttons show their string's note in the chord on the neck, and a
// string the chord leaves out says so instead of offering to play it.
TEST_F(StrummingRun, TheStringButtonsShowTheirNotesAndTheMutedString)
{
    // C major in its first shape, x32010: the low E string is left out.
    QTest::mouseClick(run.window.StandardPicture(0), Qt::LeftButton);
    ASSERT_EQ(run.context.Chord().Mute(1), StringState::Muted);
    QPushButton* low = run.window.StringButton(0);
    EXPECT_EQ(low->text(), QStringLiteral("X"));
    EXPECT_EQ(low->toolTip(), run.context.UiText(TextId::MutedStringTip));
    EXPECT_FALSE(low->isEnabled());
    const QStringList notes{QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("G"),
                            QStringLiteral("C"), QStringLiteral("E")};
    for (int s = 1; s < 6; ++s) {
        EXPECT_EQ(run.window.StringButton(s)->text(), notes[s - 1]) << s;
        EXPECT_TRUE(run.window.StringButton(s)->toolTip().startsWith(
            run.context.UiText(TextId::PlayStringTip)))
            << s;
    }
}
