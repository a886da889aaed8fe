/*
 * Tests of the strum editor reached from the strum setup panel: customising a shipped strum and
 * saving it under a new title, cancelling an edit, and practising with picks lit as they play.
 * PlayingRun wraps AppRun so strums go through the program's own player to the recording backend.
 * Its Strum collects note-ons with times relative to the first event logged, so two strums compare
 * by value. The fixture writes one custom strum file into the user folder, starts the program and
 * opens strum setup, and each test works from there. The first test starts a second PlayingRun on
 * the same settings and user folder to check what was kept.
 */
#include "app/StrumSetupPanel.h"
#include "sequence/PickSequenceClass.h"
#include "sound/MessageTag.h"
#include "strums/StrumListClass.h"
#include "strums/StrumReader.h"
#include "strums/ui/StrumEditor.h"
#include "strums/ui/StrumPicture.h"
#include "ui/app/AppRun.h"
#include "util/ProfileFile.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace fingrove;

namespace {

// A run with the program's own strum player on the recording device.
struct PlayingRun {
    // The build data folder serves as the shipped data; userDir holds the user's own strum files.
    PlayingRun(const QString& settings, const QString& userDir)
        : app(settings, QStringLiteral(FINGROVE_BUILD_DATA), userDir)
    {
    }
    bool Start()
    {
        if (!app.Start())
            return false;
        // The player is attached only after a successful start; a failed start returns before it.
        app.context.MCI().SetPlayer(&app.windows.Player);
        app.window.PressRoot(3); // C major, x32010
        return true;
    }
    // Every note-on sent in the first `msec` of strumming: when, and which key.
    std::vector<std::pair<double, int>> Strum(double msec)
    {
        // Events logged before this strum are skipped, and each note's time is measured from
        // log[from], the first event logged after the first click.
        const size_t from = app.world.Backend->Log.size();
        QTest::mouseClick(app.window.StrumButton(), Qt::LeftButton);
        // The first click starts strumming, world.Run advances msec, and the second click stops
        // it.
        app.world.Run(msec);
        QTest::mouseClick(app.window.StrumButton(), Qt::LeftButton);
        std::vector<std::pair<double, int>> notes;
        const auto& log = app.world.Backend->Log;
        for (size_t i = from; i < log.size(); ++i) {
            // Only queued messages count, and a note-on with velocity 0 is a MIDI note-off, so it
            // is left out.
            if (log[i].Queued && log[i].Message.IsNoteOn() && log[i].Message.Data2 > 0)
                notes.emplace_back(log[i].At - log[from].At, log[i].Message.Data1);
        }
        return notes;
    }
    void ClickStrum(const QString& title)
    {
        // expandAll gives items in collapsed groups a visible rect; the last exact match is
        // clicked, so when a saved copy shares a title it is the one chosen.
        QTreeWidget* tree = app.window.StrumList();
        tree->expandAll();
        const auto found = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << title.toStdString();
        tree->scrollToItem(found.last());
        // The click lands on the item's centre in viewport coordinates, so the tree handles it as
        // a user's click.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(found.last()).center());
    }
    void Choose(StrumSetupPanel::Choice choice)
    {
        QComboBox* choices = app.window.StrumTaskList();
        choices->setFocus();
        // Presses Down until the index reaches the choice's integer value; if the box already
        // stands there or beyond, no key is sent.
        while (choices->currentIndex() < static_cast<int>(choice))
            QTest::keyClick(choices, Qt::Key_Down);
    }
    StrumEditor* Editor() { return app.windows.StrumSetup.Editor(); }

    test::AppRun app;
};

class StrumEditingRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user's custom strums: a rake whose first three picks come closer
        // than the player's 8 units, then one on its own.
        ASSERT_TRUE(QDir().mkpath(user.Path(QStringLiteral("Picks"))));
        // [Init] Number gives the count of strums the file holds, here the single strum in section
        // [0].
        ASSERT_TRUE(WriteTextFileAtomically(
            user.Path(QStringLiteral("Picks/Custom.stm")),
            QStringLiteral("[0]\nTitle=Quick rake\nIndent=1\nAttack=128\nStrings=5\nRiffs=1\n"
                           "RiffStrings1=4\nS0=6,5,4,3,\nV0=127,127,127,127,\n"
                           "D0=0   ,2   ,2   ,200 ,\nD4=768\n[Init]\nNumber = 1\n")));
        // Start comes after the file is written, so the custom strum is in the list it loads.
        ASSERT_TRUE(run.Start());
        // An active window makes the key and mouse events of the tests reach its widgets.
        QApplication::setActiveWindow(&run.app.window);
        QTest::mouseClick(run.app.window.SetupButtons().StrumSetup, Qt::LeftButton);
        ASSERT_TRUE(run.app.window.StrumSetup().Frame->isVisible());
    }
    QString PicksFile(const QString& name) const
    {
        // Strum files are named by backslash-led paths relative to the data folders, as the
        // program keeps them.
        return run.app.context.Folder.ReadPath(QStringLiteral("\\Picks\\") + name);
    }
    // Every strum file the user has, and the shipped ones, by path.
    std::map<QString, QString> StrumFiles() const
    {
        // Keyed by absolute path with the file's text as value, so comparing two snapshots catches
        // any file added, removed or changed in either folder.
        std::map<QString, QString> files;
        for (const QString& dir :
             {user.Path(QStringLiteral("Picks")), QStringLiteral(FINGROVE_BUILD_DATA "/Picks")}) {
            for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::Files))
                files[f.absoluteFilePath()] = ReadTextFile(f.absoluteFilePath());
        }
        return files;
    }

    // Members are built in declaration order, so both folders and the settings path exist before
    // run is constructed from them.
    test::TempDir config;
    test::TempDir user;
    QString settings = config.Path(QStringLiteral("fingrove.ini"));
    PlayingRun run{settings, user.Path()};
};

} // namespace

TEST_F(StrumEditingRun, AnEditedStandardStrumIsSavedAsANewCustomStrumThatPlaysTheSameNextRun)
{
    const QString shipped = PicksFile(QStringLiteral("STRUM.INI"));
    const QString standard = ReadTextFile(shipped);
    run.ClickStrum(QStringLiteral("Folk"));
    // Folk's notes before editing are the baseline the edited strum must differ from.
    const auto folk = run.Strum(2100);
    run.Choose(StrumSetupPanel::Choice::Customise);
    StrumEditor* editor = run.Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->Editing());
    EXPECT_TRUE(editor->isVisible());
    // Customising a shipped strum adds a new strum, not a change to the shipped one.
    EXPECT_TRUE(editor->AddsStrum());

    // Drag the second pick to the right: the strum plays the edited picks.
    StrumPicture& picture = editor->Picture();
    // Dot 1 is the second pick; the drag moves 30 pixels right in two 15-pixel steps.
    const QPoint from = picture.DotCentre(1).toPoint();
    QTest::mousePress(&picture, Qt::LeftButton, {}, from);
    QTest::mouseMove(&picture, from + QPoint(15, 0));
    QTest::mouseMove(&picture, from + QPoint(30, 0));
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, from + QPoint(30, 0));
    const auto edited = run.Strum(2100);
    ASSERT_FALSE(edited.empty());
    EXPECT_NE(edited, folk);

    // The scripted input answers the title the save asks for.
    run.app.dialogs.Inputs = {QStringLiteral("My folk")};
    QTest::mouseClick(run.app.window.StrumSetup().Ok, Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    // The shipped STRUM.INI must be byte-for-byte as it was.
    EXPECT_EQ(ReadTextFile(shipped), standard);
    const StrumListClass& strums = run.app.context.Strums();
    // The saved strum is the last item in the list and becomes the current strum.
    const int saved = strums.Count() - 1;
    EXPECT_EQ(strums.Items()[static_cast<size_t>(saved)].Title, QStringLiteral("My folk"));
    EXPECT_EQ(run.app.context.Run.StrumListIndex, saved);
    EXPECT_EQ(run.Strum(2100), edited);

    // The next run finds it in the list, and it plays the same picks at the same times.
    QTest::mouseClick(run.app.window.StrumSetup().Ok, Qt::LeftButton);
    // The next run shares the settings and user folder with the first, which is still alive.
    PlayingRun next{settings, user.Path()};
    ASSERT_TRUE(next.Start());
    next.ClickStrum(QStringLiteral("My folk"));
    EXPECT_EQ(next.Strum(2100), edited);
}

TEST_F(StrumEditingRun, CancellingAnEditLeavesEveryStrumFileButTheWorkingCopyAsItWas)
{
    run.ClickStrum(QStringLiteral("Folk"));
    const auto before = run.Strum(2100);
    // The snapshot is taken after choosing Folk and before editing begins.
    const std::map<QString, QString> files = StrumFiles();
    run.Choose(StrumSetupPanel::Choice::Customise);
    StrumEditor* editor = run.Editor();
    ASSERT_TRUE(editor && editor->Editing());
    StrumPicture& picture = editor->Picture();
    const QPoint from = picture.DotCentre(1).toPoint();
    QTest::mousePress(&picture, Qt::LeftButton, {}, from);
    QTest::mouseMove(&picture, from + QPoint(30, 0));
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, from + QPoint(30, 0));

    QTest::mouseClick(run.app.window.StrumSetup().Cancel, Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(run.app.window.StrumTaskList()->currentIndex(), 0);
    std::map<QString, QString> after = StrumFiles();
    // The working copy at the editor file's write path is dropped from the comparison; every other
    // strum file must match the snapshot.
    after.erase(run.app.context.Folder.WritePath(StrumListClass::EditorFile));
    EXPECT_EQ(after, files);
    // Folk plays as it did.
    EXPECT_EQ(run.Strum(2100), before);
}

TEST_F(StrumEditingRun, PractiseLightsThePicksInTimeWithPicksSoundingTogetherLitTogether)
{
    run.ClickStrum(QStringLiteral("Quick rake"));
    run.Choose(StrumSetupPanel::Choice::Practise);
    StrumEditor* editor = run.Editor();
    ASSERT_TRUE(editor && editor->Active() && !editor->Editing());
    EXPECT_TRUE(editor->isVisible());
    // What is lit each time the player reports a pick.
    std::vector<std::vector<int>> seen;
    // The hook forwards each reported pick to the setup window first, then records which picks the
    // picture lights at that moment.
    run.app.windows.Player.ShowPickMark = [&](int32_t tag) {
        run.app.windows.StrumSetup.ShowPlayMark(tag);
        seen.push_back(editor->Picture().Lit());
    };
    run.Strum(1900);
    // The first three picks sound within 8 units of each other: each joins
    // those lit before it; the fourth comes later and is lit alone.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], std::vector<int>{0});
    EXPECT_EQ(seen[1], (std::vector<int>{0, 1}));
    EXPECT_EQ(seen[2], (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(seen[3], std::vector<int>{3});

    // Cancel ends practice.
    QTest::mouseClick(run.app.window.StrumSetup().Cancel, Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(run.app.window.StrumTaskList()->currentIndex(), 0);
}
