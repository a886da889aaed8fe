/*
 * Tests start the whole program through AppRun against a settings file in a temporary folder, then
 * check what it left behind: the run state in the context, the messages and file requests the
 * scripted dialogs recorded, the window's widgets found by object name, and the settings file on
 * disk. Each test makes its own TempDir, so tests share nothing. Runs within one test share state
 * only where they reuse a settings path, as the first test does to compare two starts. Passing a
 * second folder to AppRun replaces the shipped data, which lets a test remove or break files the
 * program needs at start.
 */
#include "AppRun.h"

#include "text/UiTextId.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace fingrove;

using test::AppRun;

// The first run lives in its own block, so it has ended before the settings file is read back and
// before the second run starts on the same file.
TEST(Startup, FirstRunRecordsTheLayoutAndASecondRunRecordsNothing)
{
    test::TempDir config;
    const QString settings = config.Path(QStringLiteral("fingrove.ini"));
    {
        AppRun first(settings);
        ASSERT_TRUE(first.Start());
        EXPECT_EQ(first.context.Run.StartUpDone, -1);
        EXPECT_EQ(first.context.Run.TaskMode, Task::StandardChords);
        EXPECT_EQ(first.context.Run.PreviousTask, Task::DesignerChords);
        EXPECT_TRUE(first.window.isEnabled());
    }
    // A fresh SettingsStore reads only what reached the file, not anything the first run still
    // holds in memory.
    const SettingsStore recorded(settings);
    // Each pair is a section and key the layout record must contain; the streamed text names the
    // missing one when a check fails.
    for (const auto& [section, key] : {std::pair{"Window", "ScrWidth"},
                                       {"Window", "ScrHeight"},
                                       {"Window", "FullFormWidth"},
                                       {"Window", "FormWidth"},
                                       {"Locale", "LangID"},
                                       {"Version", "Number"},
                                       {"WindowLeft", "Label2"},
                                       {"Root", "11Top"},
                                       {"Stan", "4Font"},
                                       {"Line", "6X2"}}) {
        // fromLatin1 turns the pair's plain character literals into the QStrings HasSetting takes.
        EXPECT_TRUE(recorded.HasSetting(QString::fromLatin1(section), QString::fromLatin1(key)))
            << section << "/" << key;
    }
    // The layout record leaves out the control arrays kept under their own sections.
    EXPECT_FALSE(
        recorded.HasSetting(QStringLiteral("WindowLeft"), QStringLiteral("GroupPush3D1_0")));

    // The bytes after the first run are the baseline: any change the second start makes to the
    // file, even one rewriting a value, fails the comparison below.
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray afterFirst = file.readAll();
    file.close();
    {
        AppRun second(settings);
        ASSERT_TRUE(second.Start());
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), afterFirst);
}

// The second run reuses the settings path the first one wrote, so it is not a first start; both
// runs are still alive when the second starts.
TEST(Startup, MaximizedStartShowsTheOrientationMessageAndACommandLineOpensItsFile)
{
    test::TempDir config;
    AppRun run(config.Path(QStringLiteral("fingrove.ini")));
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    // The expected text joins five catalogue texts and puts a blank line only before the demos
    // hint, so the test follows the table's wording rather than fixing it.
    EXPECT_EQ(run.dialogs.Messages[0].Text,
              run.context.UiText(TextId::YouAreLookingAt) +
                  run.context.UiText(TextId::RightHanded) +
                  run.context.UiText(TextId::GuitarOnYourLap) +
                  run.context.UiText(TextId::ChangeGuitarPictureHint) + QStringLiteral("\n\n") +
                  run.context.UiText(TextId::DemosInHelpMenu));

    AppRun withFile(config.Path(QStringLiteral("fingrove.ini")));
    // The test never creates this absolute path, so opening the file given on the command line has
    // to fail.
    ASSERT_TRUE(withFile.Start(QStringLiteral("/songs/Blues.fgs")));
    // A file that cannot be read says so once, and the program starts empty.
    ASSERT_EQ(withFile.dialogs.Messages.size(), 2);
    // Neither expected message is the orientation text: the first is exactly the path and the
    // second names the file.
    EXPECT_EQ(withFile.dialogs.Messages[0].Text, QStringLiteral("/songs/Blues.fgs"));
    EXPECT_TRUE(withFile.dialogs.Messages[1].Text.contains(QStringLiteral("Blues.fgs")));
    EXPECT_EQ(withFile.context.Chord().Count(), 0);
    EXPECT_EQ(withFile.context.Run.TaskMode, Task::StandardChords);
}

TEST(Startup, MenusTabsAndButtonsCarryTheirTexts)
{
    test::TempDir config;
    AppRun run(config.Path(QStringLiteral("fingrove.ini")));
    ASSERT_TRUE(run.Start());
    const MainWindow& w = run.window;
    // The title names the tuning after the program.
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Fingrove -")))
        << w.windowTitle().toStdString();
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("E A D G B E")));
    QStringList menuTitles;
    for (QAction* action : w.menuBar()->actions())
        menuTitles.append(action->text());
    // Action texts keep their & mnemonic markers, and QStringList equality is ordered, so this
    // also fixes the order of the menus.
    EXPECT_EQ(menuTitles, (QStringList{"&File", "&Edit", "&Root", "&Chord name", "Ch&ord builder",
                                       "&Play", "&Setup", "&Transpose A to...", "&Help"}));
    // findChild returns nullptr when no child has that name and type; the ASSERT stops the test
    // before tabText is called on it.
    const auto* tabs = w.findChild<QTabBar*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    // Index 4 is the fifth tab.
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("Sequencer"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("HelpAbout"))->text(),
              QStringLiteral("&About Fingrove"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("key_1"))->text(), QStringLiteral("Bb"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("key_2"))->text(), QStringLiteral("&B"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("Major_0"))->text(), QStringLiteral("Major"));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("Minor_1"))->text(),
              QStringLiteral("Minor 7th"));
    // Passes when Minor_8 is hidden or when NumberMinor is 9 or more; it fails only if the action
    // is visible while fewer than nine minor kinds are filed.
    EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("Minor_8"))->isVisible() &&
                 run.context.Filer.NumberMinor < 9);
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("StrummerButton"))->text(),
              QStringLiteral("Strum"));
    // The Standard chords task has started on root A and shows its first chord.
    EXPECT_EQ(run.context.Run.TaskMode, Task::StandardChords);
    EXPECT_NE(run.context.Run.CurrentTask, nullptr);
    // The root and kind sit between two catalogue texts, with the leading space written into the
    // literal.
    EXPECT_EQ(w.TutorialText(), run.context.UiText(TextId::ShowFormsOf) +
                                    QStringLiteral(" A Major") +
                                    run.context.UiText(TextId::ByClickingChordPictures));
    EXPECT_EQ(w.HelpContext(), 10);
    // Every text the windows asked for is in the table.
    EXPECT_TRUE(run.context.Texts.MissingIds().isEmpty());
}

// The shipped folder holds only the text catalogue, so every other data file the program reads at
// start is absent.
TEST(Startup, AMissingCatalogueIsReportedAndTheProgramStops)
{
    test::TempDir config;
    test::TempDir shipped;
    // Only uitext.tsv is copied, so the program can still build its messages from the catalogue.
    QFile::copy(QStringLiteral(FINGROVE_BUILD_DATA "/uitext.tsv"),
                shipped.Path(QStringLiteral("uitext.tsv")));
    AppRun run(config.Path(QStringLiteral("fingrove.ini")), shipped.Path());
    EXPECT_FALSE(run.Start());
    ASSERT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_EQ(run.dialogs.Messages[0].Title, QStringLiteral("Error"));
    // The message must begin with this exact prefix, newline included; the rest is checked only
    // for the missing file's name.
    EXPECT_TRUE(
        run.dialogs.Messages[0].Text.startsWith(QStringLiteral("Error # 53 was generated.\n")));
    EXPECT_TRUE(run.dialogs.Messages[0].Text.contains(QStringLiteral("Chords.INI")));
}

TEST(Startup, AGuitarPictureThatCannotBeReadGivesWayToAShippedGuitar)
{
    test::TempDir config;
    AppRun run(config.Path(QStringLiteral("fingrove.ini")));
    // The user's copy of the first-run guitar is broken; the user cancels the
    // guitar dialog that follows.
    ASSERT_TRUE(QDir().mkpath(run.run.user.Path(QStringLiteral("guitar"))));
    // The bytes are plain text, not an image, and they are written before Start so the picture
    // read at start fails.
    run.run.user.Write(QStringLiteral("guitar/ovation.bmp"), "not a picture");
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.dialogs.FileRequests.size(), 1);

    bool told = false;
    // The flag is OR-ed across every message, so any message quoting "classical" passes, wherever
    // it comes in the order.
    for (const auto& message : run.dialogs.Messages)
        told = told || message.Text.contains(QStringLiteral("\"classical\""));
    EXPECT_TRUE(told);
    // The shipped classical guitar is the one shown, now and at the next start.
    EXPECT_EQ(run.context.Settings.GetSetting(QStringLiteral("Guitar file"),
                                              QStringLiteral("GuitarF"), QString()),
              QStringLiteral("classical"));
}

TEST(Startup, WithNoGuitarPictureThatCanBeReadTheProgramSaysSoAndStops)
{
    // A shipped folder whose every guitar picture is broken.
    test::TempDir shipped;
    // Copies the whole build data tree into the shipped folder, replacing each .bmp with non-image
    // bytes.
    const QString from = QStringLiteral(FINGROVE_BUILD_DATA);
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // relativeFilePath keeps each file's subfolder layout below the new root.
        const QString target = shipped.Path(QDir(from).relativeFilePath(path));
        // QFile::copy does not create folders, so each target's parent is made first.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
        // endsWith here is case-sensitive: a name ending ".BMP" is copied unchanged.
        if (path.endsWith(QStringLiteral(".bmp")))
            shipped.Write(QDir(from).relativeFilePath(path), "not a picture");
        else
            ASSERT_TRUE(QFile::copy(path, target)) << path.toStdString();
    }
    // The config folder is new and empty, so this is a first start with no settings of its own.
    test::TempDir config;
    AppRun run(config.Path(QStringLiteral("fingrove.ini")), shipped.Path());
    EXPECT_FALSE(run.Start());
    bool told = false;
    for (const auto& message : run.dialogs.Messages)
        told = told || message.Text.contains(QStringLiteral("No guitar picture can be read"));
    EXPECT_TRUE(told);
}
