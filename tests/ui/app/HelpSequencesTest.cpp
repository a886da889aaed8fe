#include "sequence/SequenceClass.h"
#include "ui/app/AppRun.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

class HelpSequencesRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        run.dialogs.Messages.clear();
    }
    const MainMenus::HelpEntrySet& Help() { return run.window.Menus().HelpEntries(); }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(HelpSequencesRun, TheBackingTrackDemoOpensThePentatonicSequenceWithItsAccompaniment)
{
    ASSERT_TRUE(
        QFileInfo::exists(QStringLiteral(FINGROVE_SOURCE_DIR "/data/Sequences/Pentatonic.fgs")));
    ASSERT_TRUE(Help().BackingTrackDemo->isEnabled());
    Help().BackingTrackDemo->trigger();

    // No question asked: the shipped file opens in the sequencer.
    EXPECT_TRUE(run.dialogs.FileRequests.isEmpty());
    EXPECT_EQ(QFileInfo(run.context.Sequence().Filename).fileName(),
              QStringLiteral("Pentatonic.fgs"));
    EXPECT_EQ(run.context.Run.TaskMode, Task::Sequencer);
    EXPECT_EQ(run.window.TaskTabs()->currentIndex(), TabOf(Task::Sequencer));
    EXPECT_GT(run.context.Chord().Count(), 0);
    EXPECT_TRUE(run.context.MCI().Jazz.JazzSequence);
}

TEST_F(HelpSequencesRun, TheLessonsAskForAFileInTheSequencesFolder)
{
    ASSERT_TRUE(Help().Lessons->isEnabled());
    // Cancelled: nothing changes.
    Help().Lessons->trigger();
    ASSERT_EQ(run.dialogs.FileRequests.size(), 1);
    const FileDialogRequest asked = run.dialogs.FileRequests[0];
    EXPECT_TRUE(asked.Open);
    const QDir folder(asked.StartFolder);
    EXPECT_EQ(folder.dirName(), QStringLiteral("Sequences"));
    EXPECT_TRUE(folder.exists(QStringLiteral("Lesson 1 - Open chords.fgs")));
    EXPECT_EQ(run.context.Chord().Count(), 0);
    EXPECT_NE(run.context.Run.TaskMode, Task::Sequencer);

    // A lesson chosen opens in the sequencer.
    run.dialogs.Files = {folder.filePath(QStringLiteral("Lesson 1 - Open chords.fgs"))};
    Help().Lessons->trigger();
    EXPECT_EQ(run.context.Run.TaskMode, Task::Sequencer);
    EXPECT_GT(run.context.Chord().Count(), 0);
    EXPECT_EQ(QFileInfo(run.context.Sequence().Filename).fileName(),
              QStringLiteral("Lesson 1 - Open chords.fgs"));
}
