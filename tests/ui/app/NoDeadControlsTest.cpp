/*
 * Checks that every menu entry and button a user can reach in the main window has an action, at
 * start and again after each step of a session: storing a chord, visiting each task's tab, opening
 * and closing the tuner, and opening and cancelling the guitar picture window. DeadControls
 * collects the names of unwired controls, and Expect reports them under the name of the state
 * being checked.
 */
#include "support/Wiring.h"
#include "ui/app/AppRun.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace fingrove;

namespace {

// The controls a user can reach in the main window that lead nowhere.
QStringList DeadControls(const QWidget& window)
{
    QStringList dead;
    for (const auto& [name, action] : test::ReachableMenuEntries(window)) {
        if (!test::IsWired(*action))
            dead.append(name);
    }
    for (const QAbstractButton* button : test::PressableButtons(window)) {
        if (!test::IsWired(*button))
            dead.append(button->objectName() + QStringLiteral(" \"") + button->text() + u'"');
    }
    return dead;
}

class NoDeadControls : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.Start()); }
    void ClickTab(int index)
    {
        QTabBar* tabs = run.window.TaskTabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    // Closes the modal window about to open with its Cancel (reject).
    static void CancelNextModal()
    {
        // The zero-delay timer fires on the next pass of the event loop, which runs inside the
        // modal window's own loop once the click opens it. If no QDialog is the active modal
        // widget then, nothing is closed.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    }
    void Expect(const char* state)
    {
        const QStringList dead = DeadControls(run.window);
        EXPECT_TRUE(dead.isEmpty())
            << state << ": " << dead.join(QStringLiteral(", ")).toStdString();
    }

    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(NoDeadControls, EveryReachableControlInEveryTaskHasAnAction)
{
    Expect("at start");
    // With a chord stored, every task's tab leads to its task.
    run.window.PressRoot(3);
    QTest::mouseClick(run.window.TaskButtons().Store, Qt::LeftButton);
    Expect("after storing a chord");
    const char* tasks[] = {"Standard chords", "Designer chords", "Unknown chords", "Stored chords",
                           "Sequencer"};
    // tasks[] is indexed by tab number, so its entries must follow the tab bar's order, with index
    // 4 the sequencer.
    for (int task : {1, 2, 3, 4, 0}) {
        ClickTab(task);
        ASSERT_EQ(run.window.TaskTabs()->currentIndex(), task);
        Expect(tasks[task]);
        // The sequencer's commands, wired for the chord tasks, wait for its grid.
        if (task == 4) {
            EXPECT_FALSE(run.window.TaskButtons().Store->isEnabled());
        }
    }

    QTest::mouseClick(run.window.SetupButtons().Tuner, Qt::LeftButton);
    Expect("with the tuner open");
    QTest::mouseClick(run.window.TunerFinishButton(), Qt::LeftButton);
    Expect("after closing the tuner");

    // Armed before the click, so the reject runs inside the modal window's loop that the click
    // starts.
    CancelNextModal();
    QTest::mouseClick(run.window.SetupButtons().GuitarPicture, Qt::LeftButton);
    Expect("after closing the guitar picture window");
}
