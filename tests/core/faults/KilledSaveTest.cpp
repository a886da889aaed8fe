#include "support/TempDir.h"
#include "util/AtomicFile.h"
#include "util/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace fingrove;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How many saves are killed: a few in the test command, the full hundred
// from scripts/fault-kill-saves (FINGROVE_KILL_ROUNDS).
int Rounds()
{
    const char* rounds = std::getenv("FINGROVE_KILL_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 10;
}

// A save of one kind: `save(k)` writes version k % 2 of the file; `versions`
// are the two files' bytes.
struct SaveKind {
    const char* kind;
    QString path;
    std::function<void(int k)> save;
    QByteArray versions[2];
};

// A process that saves the file over and over, version after version, until it
// is killed.
pid_t StartSaving(const SaveKind& kind)
{
    const pid_t pid = fork();
    if (pid == 0) {
        for (int k = 1;; ++k)
            kind.save(k);
    }
    return pid;
}

// The process is killed (SIGKILL) at random moments of large saves of the
// settings store and of an exported file; afterwards the file on disk is
// always the old or the new version, whole, never a mix or nothing.
TEST(KilledSave, TheFileIsAlwaysTheOldOrTheNewVersion)
{
    test::TempDir dir;

    // An export of 3 MB, written through the atomic writer every export uses.
    SaveKind exported{"an export", dir.Path(QStringLiteral("export.mid")), {}, {}};
    exported.versions[0] = QByteArray(3 << 20, 'A');
    exported.versions[1] = QByteArray((3 << 20) + 4096, 'B');
    exported.save = [&exported](int k) {
        WriteFileAtomically(exported.path, exported.versions[k % 2]);
    };

    // The settings store grown to 1.5 MB, every value changed at once, so that
    // most of a save is the writing of the file.
    SaveKind settings{"the settings", dir.Path(QStringLiteral("fingrove.ini")), {}, {}};
    const auto writeSettings = [&settings](SettingsStore& store, int k) {
        SettingsBatch batch(store);
        for (int i = 0; i < 300; ++i)
            store.SaveSetting(QStringLiteral("Notes"), QStringLiteral("Line%1").arg(i),
                              QString(5000, (k % 2) ? u'b' : u'a'));
    };
    {
        SettingsStore store(settings.path);
        writeSettings(store, 0);
        settings.versions[0] = ReadAll(settings.path);
        writeSettings(store, 1);
        settings.versions[1] = ReadAll(settings.path);
    }
    settings.save = [&settings, &writeSettings](int k) {
        SettingsStore store(settings.path);
        writeSettings(store, k);
    };
    ASSERT_NE(settings.versions[0], settings.versions[1]);

    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> delay(0, 60000); // microseconds
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        SaveKind& kind = round % 2 ? settings : exported;
        SCOPED_TRACE(std::string(kind.kind) + ", round " + std::to_string(round));
        kind.save(0);
        ASSERT_EQ(ReadAll(kind.path), kind.versions[0]);

        const pid_t saver = StartSaving(kind);
        ASSERT_GT(saver, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(kill(saver, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const QByteArray found = ReadAll(kind.path);
        EXPECT_TRUE(found == kind.versions[0] || found == kind.versions[1])
            << "the file holds " << found.size() << " bytes";
    }
    // What a killed save leaves is at most a temporary file beside the real one,
    // which a later save does not mind.
    exported.save(1);
    EXPECT_EQ(ReadAll(exported.path), exported.versions[1]);
}

} // namespace
