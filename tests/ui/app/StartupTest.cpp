#include "app/Executives.h"
#include "app/Dispatcher.h"
#include "app/MainWindow.h"
#include "app/MainWindowEvents.h"
#include "app/RunContext.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "text/ExpertClass.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// One run of the program's start-up on a given settings file and data folder.
struct StartupRun {
    explicit StartupRun(const QString& settingsPath,
                 const QString& shipped = QStringLiteral(FINGROVE_BUILD_DATA))
        : context(ProgramFolder(shipped, user.Path()), SettingsStore(settingsPath)),
          window(context), expert(context.Texts, &window), dispatcher(context, window, expert),
          events(context, window, dispatcher)
    {
        context.VersionTag = QStringLiteral("^1.0h");
        context.Dialog = &dialogs;
        context.ChordViews.Window = &window;
    }
    bool Start(const QString& commandLine = QString())
    {
        return Executives::ShowSplashAndStart(context, window, expert, dispatcher, commandLine);
    }

    test::TempDir user;
    RunContext context;
    MainWindow window;
    test::ScriptedDialogs dialogs;
    ExpertClass expert;
    Dispatcher dispatcher;
    MainWindowEvents events;
};

} // namespace

TEST(Startup, FirstRunRecordsTheLayoutAndASecondRunRecordsNothing)
{
    test::TempDir config;
    const QString settings = config.Path(QStringLiteral("fingrove.ini"));
    {
        StartupRun first(settings);
        ASSERT_TRUE(first.Start());
        EXPECT_EQ(first.context.StartUpDone, -1);
        EXPECT_EQ(first.context.TaskMode, 1);
        EXPECT_EQ(first.context.PreviousTask, 2);
        EXPECT_TRUE(first.window.isEnabled());
    }
    const SettingsStore recorded(settings);
    for (const auto& [section, key] :
         {std::pair{"Window", "ScrWidth"}, {"Window", "ScrHeight"}, {"Window", "FullFormWidth"},
          {"Window", "FormWidth"}, {"Locale", "LangID"}, {"Version", "Number"},
          {"WindowLeft", "Label2"}, {"Root", "11Top"}, {"Stan", "4Font"}, {"Line", "6X2"}}) {
        EXPECT_TRUE(recorded.HasSetting(QString::fromLatin1(section), QString::fromLatin1(key)))
            << section << "/" << key;
    }
    // The layout record leaves out the control arrays kept under their own sections.
    EXPECT_FALSE(recorded.HasSetting(QStringLiteral("WindowLeft"), QStringLiteral("GroupPush3D1_0")));

    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray afterFirst = file.readAll();
    file.close();
    {
        StartupRun second(settings);
        ASSERT_TRUE(second.Start());
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), afterFirst);
}

TEST(Startup, MaximizedStartShowsTheOrientationMessageAndACommandLineShowsItsText)
{
    test::TempDir config;
    StartupRun run(config.Path(QStringLiteral("fingrove.ini")));
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_EQ(run.dialogs.Messages[0].Text,
              run.context.UiText(18) + run.context.UiText(17) + run.context.UiText(19) +
                  run.context.UiText(320) + QStringLiteral("\n\n") + run.context.UiText(20));

    StartupRun withFile(config.Path(QStringLiteral("fingrove.ini")));
    ASSERT_TRUE(withFile.Start(QStringLiteral("/songs/Blues.fgs")));
    ASSERT_EQ(withFile.dialogs.Messages.size(), 1);
    EXPECT_EQ(withFile.dialogs.Messages[0].Text, QStringLiteral("/songs/Blues.fgs"));
}

TEST(Startup, MenusTabsAndButtonsCarryTheirTexts)
{
    test::TempDir config;
    StartupRun run(config.Path(QStringLiteral("fingrove.ini")));
    ASSERT_TRUE(run.Start());
    const MainWindow& w = run.window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fingrove -"));
    QStringList menuTitles;
    for (QAction* action : w.menuBar()->actions())
        menuTitles.append(action->text());
    EXPECT_EQ(menuTitles, (QStringList{"&File", "&Edit", "&Root", "&Chord name", "Ch&ord builder",
                                       "&Play", "&Setup", "&Transpose", "&Help"}));
    const auto* tabs = w.findChild<QTabBar*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("Sequencer"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("HelpAbout"))->text(),
              QStringLiteral("&About Fingrove"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("key_1"))->text(), QStringLiteral("Bb"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("key_2"))->text(), QStringLiteral("&B"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("Major_0"))->text(), QStringLiteral("Major"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("Minor_1"))->text(), QStringLiteral("Minor 7th"));
    EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("Minor_8"))->isVisible() &&
                 run.context.Filer.NumberMinor < 9);
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("StrummerButton"))->text(),
              QStringLiteral("Strum"));
    // The Standard chords task has started and rolled its tutorial once.
    EXPECT_EQ(run.context.TaskMode, 1);
    EXPECT_NE(run.context.CurrentTask, nullptr);
    EXPECT_EQ(w.TutorialText(),
              run.context.UiText(216) + run.context.UiText(23) + run.context.UiText(22));
    EXPECT_EQ(w.HelpContext(), 10);
    // Every text the windows asked for is in the table.
    EXPECT_TRUE(run.context.Texts.MissingIds().isEmpty());
}

TEST(Startup, AMissingCatalogueIsReportedAndTheProgramStops)
{
    test::TempDir config;
    test::TempDir shipped;
    QFile::copy(QStringLiteral(FINGROVE_BUILD_DATA "/uitext.tsv"), shipped.Path(QStringLiteral("uitext.tsv")));
    StartupRun run(config.Path(QStringLiteral("fingrove.ini")), shipped.Path());
    EXPECT_FALSE(run.Start());
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_EQ(run.dialogs.Messages[0].Title, QStringLiteral("Error"));
    EXPECT_TRUE(run.dialogs.Messages[0].Text.startsWith(QStringLiteral("Error # 53 was generated.\n")));
    EXPECT_TRUE(run.dialogs.Messages[0].Text.contains(QStringLiteral("Chords.INI")));
}
