/*
 * Checks DialogueClass against scripted dialogs: construction dispatches the pending command once
 * start-up is done, FileDialogue reports the chosen path or the cancel code, and the printer
 * set-up stays silent when cancelled; also checks the help page RunAppClass writes.
 */
#include "program/DialogueClass.h"
#include "program/RunAppClass.h"
#include "run/RunContext.h"
#include "support/ScriptedDialogs.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// Keeps the test context alive and gives short names to its run context and scripted dialogs.
struct DialogRun {
    test::TestContext run;
    RunContext& context = run.context;
    test::ScriptedDialogs& dialogs = run.dialogs;
};

} // namespace

TEST(DialogueClass, FileDialoguesReportTheChoiceOrTheCancelCode)
{
    DialogRun run;
    int dispatched = 0;
    const auto dispatch = [&dispatched] { ++dispatched; };
    // Before start-up is done nothing is dispatched; afterwards command 0 once.
    DialogueClass(run.context.Run, run.dialogs, run.context.Texts, dispatch);
    EXPECT_EQ(dispatched, 0);
    run.context.Run.StartUpDone = -1;
    run.context.Run.CommandCode = Command::Strum;
    DialogueClass dialogue(run.context.Run, run.dialogs, run.context.Texts, dispatch);
    EXPECT_EQ(dispatched, 1);
    // Dispatching resets the pending command to None.
    EXPECT_EQ(run.context.Run.CommandCode, Command::None);

    // The script holds one chosen path, so the first dialog receives it and the next is cancelled.
    run.dialogs.Files = {QStringLiteral("/home/me/Songs/Blues.fgs")};
    int cancel = -1;
    QString name = QStringLiteral("Untitled.fgs");
    QString title;
    // Mode 2 asks for a save dialog (Open false) and 1 for an open one; on a choice cancel becomes
    // 0, name the full path and title its last part.
    dialogue.FileDialogue(QStringLiteral("Save chords"), 2, cancel,
                          QStringLiteral("Chords(*.fgs)|*.fgs"), QStringLiteral("/seq"), name,
                          title);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(name, QStringLiteral("/home/me/Songs/Blues.fgs"));
    EXPECT_EQ(title, QStringLiteral("Blues.fgs"));
    ASSERT_EQ(run.dialogs.FileRequests.size(), 1);
    const FileDialogRequest& asked = run.dialogs.FileRequests[0];
    EXPECT_FALSE(asked.Open);
    EXPECT_EQ(asked.SuggestedName, QStringLiteral("Untitled.fgs"));
    EXPECT_EQ(asked.Filter, QStringLiteral("Chords(*.fgs)|*.fgs"));
    EXPECT_EQ(asked.StartFolder, QStringLiteral("/seq"));

    // Cancelling an open dialog: the cancel code, the names left alone, no message.
    dialogue.FileDialogue(QStringLiteral("Retrieve chords"), 1, cancel, QString(), QString(), name,
                          title);
    EXPECT_EQ(cancel, DialogueClass::CancelError);
    EXPECT_EQ(name, QStringLiteral("/home/me/Songs/Blues.fgs"));
    EXPECT_TRUE(run.dialogs.FileRequests[1].Open);
    EXPECT_TRUE(run.dialogs.FileRequests[1].SuggestedName.isEmpty());
    EXPECT_TRUE(run.dialogs.Messages.isEmpty());

    // The printer set-up: cancelling says nothing.
    EXPECT_FALSE(dialogue.Selecter());
    EXPECT_TRUE(run.dialogs.Messages.isEmpty());
}

TEST(RunAppClass, TheInternetHelpPageIsOneLineInTheProgramsColours)
{
    const QString page = RunAppClass::MakeHelpHTML();
    EXPECT_FALSE(page.contains(u'\n'));
    for (const char* colour : {"#FFFFFF", "#BF00BF", "#FFFF00", "#C0C0C0", "#FF0000"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(colour))) << colour;
    EXPECT_TRUE(page.contains(QStringLiteral("<hr>")));
    test::TempDir dir;
    const QString path = dir.Path(QStringLiteral("Help/") + RunAppClass::PageName());
    // The page is written as UTF-8 and reads back equal to MakeHelpHTML.
    ASSERT_TRUE(RunAppClass::WriteFile(path));
    EXPECT_EQ(QString::fromUtf8(dir.Read(QStringLiteral("Help/") + RunAppClass::PageName())), page);
}
