// What the program cannot keep is told to the user: a settings file or data
// folder that may not be written, or a disk that fills while it runs.
#include "core/faults/FaultInjection.h"
#include "support/TempDir.h"
#include "ui/app/AppRun.h"
#include "ui/app/GuitarHand.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace fingrove;
using test::ChooseHand;

namespace {

constexpr int RootC = 3; // root buttons from A

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        files << entry;
    return files;
}

int WarningsMentioning(const test::ScriptedDialogs& dialogs, const QString& text)
{
    int count = 0;
    for (const auto& message : dialogs.Messages) {
        if (message.Icon == DialogIcon::Warning && message.Text.contains(text))
            ++count;
    }
    return count;
}

} // namespace

// An installed copy (the program folder is not the user's to write) started
// by a user whose settings and data folders are read-only: the program starts
// and works, one message at start-up names both folders and says what is not
// kept, the settings it cannot save later bring no second message, and
// nothing is written anywhere.
TEST(Storage, ReadOnlyFoldersAreToldOnceAtStartAndTheProgramWorksOn)
{
    test::TempDir dir;
    const QString config = dir.Path(QStringLiteral("config"));
    const QString data = dir.Path(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_TRUE(QDir().mkpath(data));
    const test::NoAccess lockedConfig(config, dir.Path());
    const test::NoAccess lockedData(data, dir.Path());

    test::AppRun run(config + QStringLiteral("/fingrove.ini"), QStringLiteral(FINGROVE_BUILD_DATA),
                     data);
    ASSERT_TRUE(run.Start());
    EXPECT_TRUE(run.window.isEnabled());
    ASSERT_FALSE(run.dialogs.Messages.empty());
    const auto& told = run.dialogs.Messages[0];
    EXPECT_EQ(told.Icon, DialogIcon::Warning);
    EXPECT_TRUE(told.Text.contains(QStringLiteral("cannot save its settings in ") +
                                   QDir::toNativeSeparators(config)))
        << told.Text.toStdString();
    EXPECT_TRUE(told.Text.contains(QStringLiteral("cannot write to its data folder ") +
                                   QDir::toNativeSeparators(data)))
        << told.Text.toStdString();
    EXPECT_TRUE(told.Text.contains(QStringLiteral("Permission denied"))) << told.Text.toStdString();
    EXPECT_FALSE(told.Text.contains(QStringLiteral(FINGROVE_BUILD_DATA)));

    // The user works on: the choice holds for the run, unsaved and untold again.
    const qsizetype before = run.dialogs.Messages.size();
    ASSERT_NO_FATAL_FAILURE(ChooseHand(run, true));
    run.window.PressRoot(RootC);
    EXPECT_EQ(run.dialogs.Messages.size(), before);
    EXPECT_EQ(run.context.Settings.GetNumber(QStringLiteral("Guitar size"),
                                             QStringLiteral("Left handed"), 1),
              -1);
    EXPECT_TRUE(FilesBelow(config).isEmpty());
    EXPECT_TRUE(FilesBelow(data).isEmpty());
}

// The disk fills while the program runs: the first settings save that fails
// is told once, later ones are not, and once there is room again the next
// choice is saved.
TEST(Storage, ASettingsSaveOnAFullDiskIsToldOnceAndNothingIsLostWhenRoomReturns)
{
    test::TempDir dir;
    const QString settings = dir.Path(QStringLiteral("fingrove.ini"));
    test::AppRun run(settings);
    ASSERT_TRUE(run.Start());
    run.dialogs.Messages.clear();
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();

    {
        const test::DiskFull full;
        ChooseHand(run, true);
        ChooseHand(run, false);
        ChooseHand(run, true);
    }
    EXPECT_EQ(run.dialogs.Messages.size(), 1);
    EXPECT_EQ(WarningsMentioning(run.dialogs, QStringLiteral("cannot save its settings in ") +
                                                  QDir::toNativeSeparators(settings)),
              1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    file.close();

    // Room again: the next choice is saved, and told of no more.
    ChooseHand(run, false);
    EXPECT_EQ(SettingsStore(settings).GetNumber(QStringLiteral("Guitar size"),
                                                QStringLiteral("Left handed"), -1),
              1);
    EXPECT_EQ(run.dialogs.Messages.size(), 1);
}
