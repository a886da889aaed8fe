/*
 * Tests of the strum setup panel opened from the setup buttons: Cancel restoring the strum,
 * attack, tempo and pick entries it opened with; gathering strums into a new custom strum file
 * that then plays them; and a save that fails. The fixture starts a fresh program on an empty
 * config folder and clears the start-up messages, so each test sees only its own. Helpers click a
 * strum by title, find its index in the strum list, switch to custom filing, and copy the current
 * strum's pick entries so they can be compared after the table changes.
 */
#include "app/StrumSetupPanel.h"
#include "sequence/PickSequenceClass.h"
#include "strums/StrumListClass.h"
#include "text/UiTextId.h"
#include "ui/app/AppRun.h"
#include "util/ProfileFile.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

class StrumSetupRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        // Start-up messages are cleared so message counts in the tests cover only what the test
        // itself caused.
        run.dialogs.Messages.clear();
        QApplication::setActiveWindow(&run.window);
    }
    const MainWindow::StrumSetupControls& Setup() const { return run.window.StrumSetup(); }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Clicks the strum titled `title` in the strum list.
    void ClickStrum(const QString& title)
    {
        QTreeWidget* tree = run.window.StrumList();
        const QList<QTreeWidgetItem*> found =
            tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        // Unlike the editing tests, the first match is taken, which is the shipped strum when a
        // saved copy shares its title.
        ASSERT_FALSE(found.isEmpty()) << title.toStdString();
        tree->scrollToItem(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(found.first()).center());
    }
    // Returns the index of the first strum with that title, or -1 if none has it.
    int Position(const QString& title) const
    {
        const auto& items = run.context.Strums().Items();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].Title == title)
                return static_cast<int>(i);
        }
        return -1;
    }
    void ChooseCustomFiling()
    {
        QComboBox* choices = run.window.StrumTaskList();
        choices->setFocus();
        // End selects the last entry, the custom filing task, which the test expects at index 4.
        QTest::keyClick(choices, Qt::Key_End);
    }
    std::vector<PickEntry> CurrentPicks() const
    {
        const PickSequenceClass& picks = run.context.Picks();
        const auto& table = picks.Table();
        // Copies the entries from CurrentPointer through CurrentPointer + CurrentLimit inclusive:
        // a pointer of 7 and a limit of 6 give entries 7 to 13, seven entries.
        return {table.begin() + picks.CurrentPointer,
                table.begin() + picks.CurrentPointer + picks.CurrentLimit + 1};
    }

    // config is declared first, so its folder exists when run is built from its path.
    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(StrumSetupRun, CancelGoesBackToTheStrumAndTempoItOpenedWith)
{
    const int strum = run.context.Run.StrumListIndex;
    const int attack = run.window.AttackSlider()->value();
    const int tempo = run.window.TempoSlider()->value();
    const std::vector<PickEntry> picks = CurrentPicks();

    Click(run.window.SetupButtons().StrumSetup);
    ASSERT_TRUE(Setup().Frame->isVisible());
    EXPECT_TRUE(run.context.Run.StrumSetupActive);
    EXPECT_TRUE(run.context.MCI().Mode.StrumSetup);
    // While setup is active, the task tabs and tuner are disabled but the strum task list stays
    // usable.
    EXPECT_FALSE(run.window.TaskTabs()->isEnabled());
    EXPECT_FALSE(run.window.SetupButtons().Tuner->isEnabled());
    EXPECT_TRUE(run.window.StrumTaskList()->isEnabled());

    ClickStrum(QStringLiteral("Rock"));
    EXPECT_EQ(run.context.Run.StrumListIndex, Position(QStringLiteral("Rock")));
    // PageUp moves each slider by its page step; the ASSERTs confirm that the tempo and the pick
    // entries really changed before Cancel is tested.
    QTest::keyClick(run.window.AttackSlider(), Qt::Key_PageUp);
    QTest::keyClick(run.window.TempoSlider(), Qt::Key_PageUp);
    ASSERT_NE(run.window.TempoSlider()->value(), tempo);
    ASSERT_NE(CurrentPicks(), picks);

    Click(Setup().Cancel);
    EXPECT_FALSE(Setup().Frame->isVisible());
    EXPECT_FALSE(run.context.Run.StrumSetupActive);
    EXPECT_FALSE(run.context.MCI().Mode.StrumSetup);
    EXPECT_TRUE(run.window.TaskTabs()->isEnabled());
    EXPECT_EQ(run.context.Run.StrumListIndex, strum);
    EXPECT_EQ(run.window.AttackSlider()->value(), attack);
    EXPECT_EQ(run.window.TempoSlider()->value(), tempo);
    EXPECT_EQ(CurrentPicks(), picks);

    // OK keeps what was chosen.
    Click(run.window.SetupButtons().StrumSetup);
    ClickStrum(QStringLiteral("Rock"));
    Click(Setup().Ok);
    EXPECT_FALSE(Setup().Frame->isVisible());
    EXPECT_EQ(run.context.Run.StrumListIndex, Position(QStringLiteral("Rock")));
}

TEST_F(StrumSetupRun, GatheredStrumsAreSavedAsANewCustomFileThatPlaysThem)
{
    Click(run.window.SetupButtons().StrumSetup);
    ChooseCustomFiling();
    ASSERT_EQ(run.window.StrumTaskList()->currentIndex(), 4);
    ASSERT_TRUE(Setup().Files->isEnabled());
    ASSERT_NE(Setup().Files->currentItem(), nullptr);
    EXPECT_EQ(Setup().Files->currentItem()->text().toLower(), QStringLiteral("custom.stm"));
    // With nothing gathered the list shows one placeholder item, and Add stays disabled until a
    // strum is chosen.
    ASSERT_EQ(Setup().CustomList->count(), 1); // the placeholder
    EXPECT_FALSE(Setup().Add->isEnabled());

    ClickStrum(QStringLiteral("Rock"));
    // Rock's entries are copied before filing, to compare with the saved copy later.
    const std::vector<PickEntry> rock = CurrentPicks();
    ASSERT_TRUE(Setup().Add->isEnabled());
    Click(Setup().Add);
    ClickStrum(QStringLiteral("Folk"));
    Click(Setup().Add);
    // Two strums gathered leave two items, so the placeholder has gone.
    ASSERT_EQ(Setup().CustomList->count(), 2);
    EXPECT_EQ(Setup().Ok->text(), run.context.UiText(TextId::SaveInCustomFileButton));

    const QString picks = run.run.user.Path(QStringLiteral("Picks"));
    const QString mine = QDir(picks).filePath(QStringLiteral("Mine.stm"));
    // The scripted dialog answers the file request with this path.
    run.dialogs.Files = {mine};
    Click(Setup().Ok);
    ASSERT_EQ(run.dialogs.FileRequests.size(), 1);
    // The request must be a save request, not an open.
    EXPECT_FALSE(run.dialogs.FileRequests[0].Open);
    EXPECT_TRUE(run.dialogs.Messages.isEmpty());
    // The saved file's [Init] Number counts the two gathered strums.
    EXPECT_EQ(ProfileFile(mine).Read(QStringLiteral("Init"), QStringLiteral("Number"), QString()),
              QStringLiteral("2"));

    // The new file is the custom strum file now: its strums close the list.
    const StrumListClass& strums = run.context.Strums();
    // The new file is named by a backslash-led path relative to the folder.
    EXPECT_EQ(strums.CustomStrumFile, QStringLiteral("\\Mine.stm"));
    ASSERT_EQ(strums.CustomStrumCount, 2);
    // Custom strums follow the standard and song strums, so the first custom index is the sum of
    // those two counts.
    const int first = strums.StandardStrumCount + strums.SongStrumCount;
    EXPECT_EQ(strums.Items()[static_cast<size_t>(first)].Title, QStringLiteral("Rock"));
    EXPECT_EQ(Setup().CustomList->count(), 1); // emptied for another file
    // The saved Rock plays the picks the shipped one did.
    run.window.StrumList()->expandAll();
    const auto found = run.window.StrumList()->findItems(QStringLiteral("Rock"),
                                                         Qt::MatchExactly | Qt::MatchRecursive);
    // Rock now appears twice, shipped and saved; the later item is the saved one.
    ASSERT_EQ(found.size(), 2);
    run.window.StrumList()->scrollToItem(found.last());
    QTest::mouseClick(run.window.StrumList()->viewport(), Qt::LeftButton, {},
                      run.window.StrumList()->visualItemRect(found.last()).center());
    EXPECT_EQ(run.context.Run.StrumListIndex, first);
    EXPECT_EQ(CurrentPicks(), rock);

    // OK with nothing gathered keeps the file for the next run.
    Click(Setup().Ok);
    EXPECT_EQ(run.context.Settings.GetSetting(QStringLiteral("Strums"), QStringLiteral("Custom"),
                                              QString()),
              QStringLiteral("\\Mine.stm"));
    EXPECT_EQ(run.window.StrumTaskList()->currentIndex(), 0);
    // Only the task list returns to its first entry; the setup frame stays open.
    EXPECT_TRUE(Setup().Frame->isVisible());
}

TEST_F(StrumSetupRun, ASaveThatFailsSaysSoAndKeepsTheGatheredStrums)
{
    Click(run.window.SetupButtons().StrumSetup);
    ChooseCustomFiling();
    ClickStrum(QStringLiteral("Rock"));
    Click(Setup().Add);
    // A folder stands where the file should go: it cannot be written.
    const QString blocked = run.run.user.Path(QStringLiteral("Blocked.stm"));
    // mkpath makes a folder named Blocked.stm, which the save cannot open as a file.
    ASSERT_TRUE(QDir().mkpath(blocked));
    run.dialogs.Files = {blocked};
    Click(Setup().Ok);
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_TRUE(run.dialogs.Messages[0].Text.contains(QStringLiteral("Blocked.stm")));
    // The single item is the gathered Rock, kept after the failed save.
    EXPECT_EQ(Setup().CustomList->count(), 1);
    // The custom file is compared in lower case, so only its name matters, not its letter case.
    EXPECT_EQ(run.context.Strums().CustomStrumFile.toLower(), QStringLiteral("\\custom.stm"));

    // Cancel ends the filing with the custom file it started with.
    Click(Setup().Cancel);
    EXPECT_EQ(run.window.StrumTaskList()->currentIndex(), 0);
    EXPECT_FALSE(Setup().Files->isEnabled());
}
