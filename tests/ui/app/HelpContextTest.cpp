/*
 * Checks that F1 opens the help page of whichever window is active. The windows covered are the
 * chord selector, the main window under its starting task, and the modal guitar picture window,
 * after which the main window gets its own page back. HelpPage reports a page only while the help
 * window is shown.
 */
#include "app/HelpWindow.h"
#include "tasks/ChordSelector.h"
#include "ui/app/AppRun.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

class HelpRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.Start()); }
    // The page the help book shows, or nothing while it is closed.
    QString HelpPage() const
    {
        // There is no HelpWindow child until help has been opened once, so a missing or closed
        // help window gives an empty string.
        const auto* help = run.window.findChild<HelpWindow*>();
        return help && help->isVisible() ? help->CurrentPage() : QString();
    }
    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

TEST_F(HelpRun, F1InTheChordSelectorOpensItsPage)
{
    QTest::mouseClick(run.window.ChordNamePanel(), Qt::LeftButton);
    ChordSelector* selector = run.events.Selector();
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(selector->isVisible());
    // The selector is made active both ways so the F1 key press is handled by it rather than by
    // the main window.
    selector->activateWindow();
    QApplication::setActiveWindow(selector);
    QTest::keyClick(selector, Qt::Key_F1);
    EXPECT_EQ(HelpPage(), QStringLiteral("context-160.html"));
}

TEST_F(HelpRun, F1InTheGuitarPictureWindowOpensItsPageAndTheTaskGetsItsOwnBack)
{
    QTest::keyClick(&run.window, Qt::Key_F1);
    EXPECT_EQ(HelpPage(), QStringLiteral("context-10.html"));

    QString pageInWindow;
    // Fires inside the modal window's own event loop while click() below has not yet returned. The
    // lambda presses F1 there and closes the window so click() can return.
    QTimer::singleShot(0, [&pageInWindow, this] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        QApplication::setActiveWindow(dialog);
        QTest::keyClick(dialog, Qt::Key_F1);
        pageInWindow = HelpPage();
        dialog->close();
    });
    run.window.SetupButtons().GuitarPicture->click();
    EXPECT_EQ(pageInWindow, QStringLiteral("context-90.html"));

    QTest::keyClick(&run.window, Qt::Key_F1);
    EXPECT_EQ(HelpPage(), QStringLiteral("context-10.html"));
}
