/*
 * Drives a started application through its dispatch paths and checks the shared run context and
 * named widgets after each step. Tab clicks and task-menu entries end one task and start the next.
 * Some tabs are refused for want of stored chords, and no tab can be changed while the strum setup
 * is open. The tests also cover the strum command across a task change, transposition captions,
 * number keys on the strum button, and the GUIClass switches for control groups. Every test uses
 * StartedRun, which starts a fresh run against a settings file in a temporary folder.
 */
#include "AppRun.h"
#include "app/GUIClass.h"
#include "app/RootButton.h"
#include "app/TaskBase.h"
#include "text/UiTextId.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace fingrove;
using test::FindNamed;

namespace {

class StartedRun : public ::testing::Test {
protected:
    // A failed Start is a fatal failure in SetUp, so gtest skips the test body rather than run it
    // against a half-started window.
    void SetUp() override
    {
        ASSERT_TRUE(run.Start());
        // Cleared so that message counts in the tests include only what their own steps cause.
        run.dialogs.Messages.clear();
    }
    // Tab switches go through this bar, so setting its index fires the same currentChanged signal
    // a click would.
    QTabBar* Tabs() { return FindNamed<QTabBar>(run.window, QStringLiteral("SSTab1")); }
    QString TransposeCaption()
    {
        return run.window.findChild<QMenu*>(QStringLiteral("Transpose"))->title();
    }
    // isHidden reads the widget's own hidden flag, so the answer does not depend on whether the
    // main window itself is on screen.
    bool Shown(const QString& name) { return !FindNamed(run.window, name)->isHidden(); }

    // Declared before run because members are built in declaration order, so the folder exists
    // when run takes its settings path, and it is destroyed after run.
    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(StartedRun, StoredChordsAndSequencerTabsWaitForStoredChords)
{
    // Tabs 3 and 4 both need stored chords; each row names the text and title ids the refusal
    // warning must use.
    const struct {
        int tab;
        int text;
        int title;
    } cases[] = {{3, TextId::NoStoredChords, TextId::NoStoredChordsTitle},
                 {4, TextId::NoChordsForSequencer, TextId::NoChordsForSequencerTitle}};
    for (const auto& c : cases) {
        // Cleared on every pass, so the second row's count does not include the first row's
        // warning.
        run.dialogs.Messages.clear();
        Tabs()->setCurrentIndex(c.tab);
        // ASSERT stops before Messages[0] is read when no warning came; streaming c.tab names the
        // failing row.
        ASSERT_EQ(run.dialogs.Messages.size(), 1) << c.tab;
        EXPECT_EQ(run.dialogs.Messages[0].Text, run.context.UiText(c.text));
        EXPECT_EQ(run.dialogs.Messages[0].Title, run.context.UiText(c.title));
        EXPECT_EQ(run.dialogs.Messages[0].Icon, DialogIcon::Warning);
        // Back to the task that was running, which starts afresh.
        EXPECT_EQ(Tabs()->currentIndex(), 0) << c.tab;
        EXPECT_EQ(run.context.Run.TaskMode, Task::StandardChords) << c.tab;
    }
}

TEST_F(StartedRun, ATabChangeEndsOneTaskAndStartsTheNext)
{
    // Reads the mode from the running task object rather than the TaskMode field, so it proves a
    // new object was started; 0 means no task, or one that is not a TaskBase.
    const auto runningMode = [this] {
        const auto* task = dynamic_cast<const TaskBase*>(run.context.Run.CurrentTask);
        return task ? static_cast<int>(task->Mode()) : 0;
    };
    EXPECT_EQ(runningMode(), 1);
    Tabs()->setCurrentIndex(1);
    EXPECT_EQ(run.context.Run.TaskMode, Task::DesignerChords);
    // PreviousTask keeps the task that was ended, and the switch leaves no command pending.
    EXPECT_EQ(run.context.Run.PreviousTask, Task::StandardChords);
    EXPECT_EQ(runningMode(), 2);
    EXPECT_EQ(run.context.Run.CommandCode, Command::None);
    // Designer chords: restart and store, no chord-book pictures, help context 20.
    EXPECT_TRUE(Shown(QStringLiteral("Backer")));
    EXPECT_TRUE(Shown(QStringLiteral("Saver")));
    EXPECT_FALSE(Shown(QStringLiteral("Panel3d4")));
    EXPECT_FALSE(Shown(QStringLiteral("List1")));
    EXPECT_EQ(run.window.HelpContext(), 20);

    // The task menu takes the same switch as the tabs: entry 2 starts the unknown-chords task,
    // which shows the found-chords list and disables the first root button and the chord name
    // panel.
    FindNamed<QAction>(run.window, QStringLiteral("TaskMenu"), 2)->trigger();
    EXPECT_EQ(run.context.Run.TaskMode, Task::UnknownChords);
    EXPECT_TRUE(Shown(QStringLiteral("List1")));
    EXPECT_FALSE(run.window.Root(0)->isEnabled());
    EXPECT_FALSE(FindNamed(run.window, QStringLiteral("Panel3D3"))->isEnabled());
    EXPECT_EQ(run.window.HelpContext(), 30);
}

TEST_F(StartedRun, TabsStayPutWhileTheStrumSetupIsOpen)
{
    // Kept to prove afterwards that the running task object was neither ended nor replaced.
    const TaskObject* standard = run.context.Run.CurrentTask;
    // Marks the strum setup as open, so the tab change below must snap back to tab 0 with no
    // warning.
    run.context.Run.StrumSetupActive = -1;
    Tabs()->setCurrentIndex(2);
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_EQ(run.context.Run.TaskMode, Task::StandardChords);
    EXPECT_EQ(run.context.Run.CurrentTask, standard);
    EXPECT_TRUE(run.dialogs.Messages.isEmpty());
}

TEST_F(StartedRun, AStrumKeepsPlayingAcrossATaskChange)
{
    const TaskObject* standard = run.context.Run.CurrentTask;
    // The strum command is set and dispatched directly. Dispatch turns MIDIToggle on and leaves
    // the command code at Strum while the strum plays.
    run.context.Run.CommandCode = Command::Strum;
    run.dispatcher.Dispatch();
    EXPECT_TRUE(run.context.MCI().MIDIToggle);
    EXPECT_EQ(run.context.Run.CommandCode, Command::Strum);
    // Starting the strum does not restart the task.
    EXPECT_EQ(run.context.Run.CurrentTask, standard);

    // Counting starts here, so only the stops and resumes caused by the tab change are measured.
    const int before = run.player.StartStops;
    Tabs()->setCurrentIndex(1);
    EXPECT_EQ(run.context.Run.TaskMode, Task::DesignerChords);
    EXPECT_TRUE(run.context.MCI().MIDIToggle);
    // Ending the old task and starting the new one each stop and resume the strum.
    EXPECT_EQ(run.player.StartStops - before, 4);

    // Dispatching Strum again toggles MIDIToggle off, so the same command both starts and stops
    // the strum.
    run.context.Run.CommandCode = Command::Strum;
    run.dispatcher.Dispatch();
    EXPECT_FALSE(run.context.MCI().MIDIToggle);
}

TEST_F(StartedRun, TransposeCaptionsFollowTheEffectiveRoot)
{
    ChordObject& chord = run.context.Chord();
    // With no transposition the stored root is the button index plus one: C at index 3 gives 4.
    // The caption names the source root but no target yet.
    run.window.Root(3)->click(); // C
    EXPECT_EQ(chord.Root(), 4);
    EXPECT_EQ(TransposeCaption(), QStringLiteral("&Transpose C to..."));
    EXPECT_TRUE(FindNamed<QAction>(run.window, QStringLiteral("key"), 3)->isChecked());

    // From A, transposing to B moves every root up two semitones.
    run.window.Root(0)->click();
    // Trans entry 2 is B against A at index 0. Traced: button 0 then gives root 1 + 2 = 3, and the
    // caption names both roots.
    FindNamed<QAction>(run.window, QStringLiteral("Trans"), 2)->trigger();
    EXPECT_EQ(chord.Root(), 3);
    EXPECT_EQ(TransposeCaption(), QStringLiteral("&Transpose A to B"));
    run.window.Root(3)->click();
    // C at index 3 with the same shift of 2 gives 6.
    EXPECT_EQ(chord.Root(), 6);
    EXPECT_EQ(TransposeCaption(), QStringLiteral("&Transpose C to D"));
    // The checked Trans entry follows the effective target, 3 + 2 = 5, and entry 3 loses its mark.
    EXPECT_TRUE(FindNamed<QAction>(run.window, QStringLiteral("Trans"), 5)->isChecked());
    EXPECT_FALSE(FindNamed<QAction>(run.window, QStringLiteral("Trans"), 3)->isChecked());

    // Transposing to the selected root itself undoes the transposition.
    FindNamed<QAction>(run.window, QStringLiteral("Trans"), 3)->trigger();
    EXPECT_EQ(chord.Root(), 4);
    EXPECT_EQ(TransposeCaption(), QStringLiteral("&Transpose"));
}

TEST_F(StartedRun, KeysOneToSixOnTheStrumButtonPickStrings)
{
    // Key events are sent straight to the strum button, so no focus or active window is needed,
    // and sendEvent delivers them before returning.
    QWidget* strum = FindNamed(run.window, QStringLiteral("StrummerButton"));
    const auto send = [strum](QEvent::Type type, int key, const QString& text) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(strum, &event);
    };
    // Collects which of the string marks Line1_1 to Line1_6 are visible; marks count from 1.
    const auto marksShown = [this] {
        QList<int> shown;
        for (int i = 1; i <= 6; ++i) {
            if (!FindNamed(run.window, QStringLiteral("Line1"), i)->isHidden())
                shown.append(i);
        }
        return shown;
    };
    send(QEvent::KeyPress, Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(marksShown(), QList<int>{3});
    // String buttons count from 0, so key 3 holds SSRibbon1_2 down until the key is released.
    EXPECT_TRUE(FindNamed<QPushButton>(run.window, QStringLiteral("SSRibbon1"), 2)->isDown());
    send(QEvent::KeyRelease, Qt::Key_3, QStringLiteral("3"));
    EXPECT_TRUE(marksShown().isEmpty());

    for (const auto& [key, text] :
         {std::pair{int(Qt::Key_7), "7"}, {int(Qt::Key_0), "0"}, {int(Qt::Key_A), "a"}}) {
        send(QEvent::KeyPress, key, QString::fromLatin1(text));
        EXPECT_TRUE(marksShown().isEmpty()) << text;
    }
    // A string button that is off is not picked.
    FindNamed(run.window, QStringLiteral("SSRibbon1"), 0)->setEnabled(false);
    // Key 1 would pick string button 0, which was just disabled.
    send(QEvent::KeyPress, Qt::Key_1, QStringLiteral("1"));
    EXPECT_TRUE(marksShown().isEmpty());
}

TEST_F(StartedRun, ControlGroupsFollowTheirFlags)
{
    // Built over the running window and context, so its switches act on the live controls.
    GUIClass gui(run.window, run.context);
    gui.EnableRootChoice(false);
    // Root choice off disables and unchecks all 12 root buttons and disables their key and Trans
    // menu entries.
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(run.window.Root(i)->isEnabled());
        EXPECT_FALSE(run.window.Root(i)->isChecked());
        EXPECT_FALSE(FindNamed<QAction>(run.window, QStringLiteral("key"), i)->isEnabled());
        EXPECT_FALSE(FindNamed<QAction>(run.window, QStringLiteral("Trans"), i)->isEnabled());
    }
    // It also hides the seven Shape1 pictures and Image1, and turning it on shows Image1 again.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(Shown(QStringLiteral("Shape1_%1").arg(i)));
    EXPECT_FALSE(Shown(QStringLiteral("Image1")));
    gui.EnableRootChoice(true);
    EXPECT_TRUE(run.window.Root(5)->isEnabled());
    EXPECT_TRUE(Shown(QStringLiteral("Image1")));

    // Fields not named in the designated initialisers keep their defaults, which the checks show
    // as off: the Delete button and the Copy entry stay disabled.
    gui.EnableControls({.Buttons = {.DeleteAll = true, .Store = true},
                        .Entries = {.Delete = true},
                        .Paste = true});
    EXPECT_TRUE(FindNamed(run.window, QStringLiteral("DeleteAll"))->isEnabled());
    EXPECT_FALSE(FindNamed(run.window, QStringLiteral("Deleter"))->isEnabled());
    EXPECT_TRUE(FindNamed(run.window, QStringLiteral("Saver"))->isEnabled());
    EXPECT_TRUE(FindNamed<QAction>(run.window, QStringLiteral("DeleteM"))->isEnabled());
    EXPECT_TRUE(FindNamed<QAction>(run.window, QStringLiteral("PasteM"))->isEnabled());
    EXPECT_FALSE(FindNamed<QAction>(run.window, QStringLiteral("Copy2M"))->isEnabled());

    // Saving and New are offered only while a chord is stored.
    gui.EnableFileChoice(true);
    EXPECT_FALSE(FindNamed<QAction>(run.window, QStringLiteral("FileChoice"), 1)->isEnabled());
    EXPECT_FALSE(FindNamed<QAction>(run.window, QStringLiteral("NewM"))->isEnabled());
    // One chord now counts as stored; EnableFileChoice has to be called again before the entries
    // reflect it.
    run.context.Chord().SetCount(1);
    gui.EnableFileChoice(true);
    EXPECT_TRUE(FindNamed<QAction>(run.window, QStringLiteral("FileChoice"), 1)->isEnabled());
    EXPECT_TRUE(FindNamed<QAction>(run.window, QStringLiteral("NewM"))->isEnabled());

    // EnableAll(false) locks the whole window, tabs and setup menus included.
    gui.EnableAll(false);
    EXPECT_FALSE(Tabs()->isEnabled());
    EXPECT_FALSE(FindNamed(run.window, QStringLiteral("Saver"))->isEnabled());
    EXPECT_FALSE(FindNamed<QAction>(run.window, QStringLiteral("MIDIMenu"))->isEnabled());
    gui.EnableAll(true);
    // The task sets its own controls again.
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_TRUE(FindNamed(run.window, QStringLiteral("Saver"))->isEnabled());
}
