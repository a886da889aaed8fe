/*
 * Checks the Help menu entries that open sequence files. The backing-track demo opens a shipped
 * file straight into the sequencer. The lessons ask for a file starting in the lessons folder,
 * even after the user has saved a sequence elsewhere. The tests queue answers in run.dialogs and
 * read back the file requests it recorded.
 */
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
    // The demo depends on this file in the source tree; failing here points at the data rather
    // than the menu.
    ASSERT_TRUE(
        QFileInfo::exists(QStringLiteral(FINGROVE_SOURCE_DIR "/data/Sequences/Pentatonic.fgs")));
    ASSERT_TRUE(Help().BackingTrackDemo->isEnabled());
    Help().BackingTrackDemo->trigger();

    // No question asked: the shipped file opens in the sequencer.
    EXPECT_TRUE(run.dialogs.FileRequests.isEmpty());
    EXPECT_EQ(QFileInfo(run.context.Sequence().Filename).fileName(),
              QStringLiteral("Pentatonic.fgs"));
    EXPECT_EQ(run.context.Run.TaskMode, Task::Sequencer);
    // The tab bar follows the task to the index TabOf gives for the sequencer.
    EXPECT_EQ(run.window.TaskTabs()->currentIndex(), TabOf(Task::Sequencer));
    EXPECT_GT(run.context.Chord().Count(), 0);
    // The Jazz flag shows the accompaniment was loaded along with the sequence.
    EXPECT_TRUE(run.context.MCI().Jazz.JazzSequence);
}

TEST_F(HelpSequencesRun, TheLessonsAskForAFileInTheSequencesFolder)
{
    ASSERT_TRUE(Help().Lessons->isEnabled());
    // Cancelled: nothing changes.
    Help().Lessons->trigger();
    // With no file queued the question comes back empty, but the request is still recorded, so its
    // start folder can be checked.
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
    // The same entry with a lesson path queued now loads it and switches to the sequencer.
    Help().Lessons->trigger();
    EXPECT_EQ(run.context.Run.TaskMode, Task::Sequencer);
    EXPECT_GT(run.context.Chord().Count(), 0);
    EXPECT_EQ(QFileInfo(run.context.Sequence().Filename).fileName(),
              QStringLiteral("Lesson 1 - Open chords.fgs"));
}

// Once the user has saved a sequence of their own, File - Open starts in their
// folder, but the lessons still open where the lessons are.
TEST_F(HelpSequencesRun, TheLessonsStayInReachAfterTheUserSavesASequence)
{
    const QString own = run.context.Folder.WritePath(QStringLiteral("\\Sequences\\Mine.fgs"));
    // One stored chord lets the save go ahead; the two queued inputs answer the save's text
    // questions in order.
    run.context.Chord().SetCount(1);
    run.dialogs.Inputs = {QStringLiteral("Mine"), QStringLiteral("My notes")};
    run.dialogs.Files = {own};
    run.window.Menus().FileEntry(2)->trigger();
    ASSERT_TRUE(QFileInfo::exists(own));

    run.dialogs.FileRequests.clear();
    // File entry 2 saved; entry 0 opens. After the clear, the open and the lessons make exactly
    // two requests, in that order.
    run.window.Menus().FileEntry(0)->trigger();
    Help().Lessons->trigger();
    ASSERT_EQ(run.dialogs.FileRequests.size(), 2);
    EXPECT_EQ(QDir(run.dialogs.FileRequests[0].StartFolder), QFileInfo(own).dir());
    const QDir lessons(run.dialogs.FileRequests[1].StartFolder);
    EXPECT_TRUE(lessons.exists(QStringLiteral("Lesson 1 - Open chords.fgs")));
    // The lessons folder is not the folder the user saved into, so the user's folder does not
    // replace it.
    EXPECT_NE(lessons, QFileInfo(own).dir());
}
