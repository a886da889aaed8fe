/*
 * Checks that the main window's task tabs fit on four common screen sizes. Each case starts the
 * application with a settings file in a fresh temporary folder and rescales its controls for that
 * screen. It then requires every tab to end inside the tab bar and every scroll-arrow button of
 * the bar to stay hidden. The name generator turns each size into a case name such as "1280x800".
 */
#include "program/ScreenScale.h"
#include "ui/app/AppRun.h"

#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>

using namespace fingrove;

namespace {

struct Screen {
    int width;
    int height;
};

class TaskTabsFit : public ::testing::TestWithParam<Screen> {
protected:
    test::TempDir config;
    test::AppRun run{config.Path(QStringLiteral("fingrove.ini"))};
};

} // namespace

// Every task's tab shows whole on the screens the program meets, with no
// scroll arrows hiding one of them.
TEST_P(TaskTabsFit, EveryTabShowsWhole)
{
    ASSERT_TRUE(run.Start());
    const Screen screen = GetParam();
    // The screen size is given in twips, pixels times TwipsPerPixel, so 800 pixels become 800 *
    // TwipsPerPixel.
    const ScreenScale scale(screen.width * TwipsPerPixel, screen.height * TwipsPerPixel, 2, 2);
    run.window.ResizeControlsOn(scale.X(), scale.Y(), scale.FontScale());
    QTabBar* tabs = run.window.TaskTabs();
    // The bar must hold exactly five tabs, so adding or removing a task changes this count.
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_FALSE(tabs->tabText(i).isEmpty());
        // QRect::right() is x + width - 1, so the last column a tab may reach is width() - 1.
        EXPECT_LE(tabs->tabRect(i).right(), tabs->width() - 1)
            << "tab " << i << " at " << screen.width << " x " << screen.height;
    }
    // QTabBar scrolls with QToolButton children; isVisibleTo(tabs) asks whether each would show
    // within the bar, even if the window itself is not on screen.
    for (const QToolButton* arrow : tabs->findChildren<QToolButton*>())
        EXPECT_FALSE(arrow->isVisibleTo(tabs));
}

INSTANTIATE_TEST_SUITE_P(Screens, TaskTabsFit,
                         ::testing::Values(Screen{800, 600}, Screen{960, 640}, Screen{1280, 800},
                                           Screen{1920, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                             return std::to_string(screen.param.width) + "x" +
                                    std::to_string(screen.param.height);
                         });
