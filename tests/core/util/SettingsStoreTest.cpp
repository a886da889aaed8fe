/*
 * Tests SettingsStore, which reads and saves numbers, reals and text under a section and a key in
 * one settings file, giving a default for any absent key. The tests also cover SettingsBatch,
 * which holds writes until the batch ends, and OnWriteFailed, which reports saves that could not
 * reach the disk. Every store is built on a path inside a test::TempDir.
 */
#include "util/SettingsStore.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fingrove;

TEST(SettingsStore, DefaultsAndCaseInsensitiveNames)
{
    test::TempDir dir;
    SettingsStore store(dir.Path(QStringLiteral("fingrove/fingrove.ini")));
    // When the file does not exist, reads give the defaults and nothing is created.
    EXPECT_EQ(store.GetNumber(QStringLiteral("Window"), QStringLiteral("FormWidth"), 6000), 6000);
    EXPECT_EQ(store.GetSetting(QStringLiteral("Strums"), QStringLiteral("Custom"),
                               QStringLiteral("\\CUSTOM.STM")),
              QStringLiteral("\\CUSTOM.STM"));

    ASSERT_TRUE(store.SaveNumber(QStringLiteral("Guitar File"), QStringLiteral("Mirror"), -1));
    // Saves return true once the file is written; names match without regard to case, and a saved
    // number also reads back as the text "-1".
    EXPECT_EQ(store.GetNumber(QStringLiteral("guitar file"), QStringLiteral("MIRROR"), 1), -1);
    EXPECT_EQ(store.GetSetting(QStringLiteral("Guitar file"), QStringLiteral("Mirror"), QString()),
              QStringLiteral("-1"));
    ASSERT_TRUE(store.SaveReal(QStringLiteral("WindowFont"), QStringLiteral("Label2"), 8.25));
    // A real value such as 8.25 reads back exactly.
    EXPECT_EQ(store.GetReal(QStringLiteral("WindowFont"), QStringLiteral("label2"), 0), 8.25);
}

TEST(SettingsStore, ValuesSurviveIntoTheNextRun)
{
    test::TempDir dir;
    const QString path = dir.Path(QStringLiteral("fingrove/fingrove.ini"));
    {
        // The store is destroyed before the next one opens the path, so the values must have
        // reached the file and not only memory.
        SettingsStore store(path);
        store.SaveNumber(QStringLiteral("MIDI"), QStringLiteral("Volume"), 45874);
        store.SaveSetting(QStringLiteral("Version"), QStringLiteral("Number"),
                          QStringLiteral("^1.0h"));
    }
    const SettingsStore next(path);
    EXPECT_EQ(next.GetNumber(QStringLiteral("MIDI"), QStringLiteral("Volume"), 0), 45874);
    EXPECT_EQ(next.GetSetting(QStringLiteral("version"), QStringLiteral("number"), QString()),
              QStringLiteral("^1.0h"));
    // Nothing but the settings file is left in the folder (no temporary files).
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("fingrove.ini")});
}

TEST(SettingsStore, BrokenFilesReadAsAbsentKeys)
{
    test::TempDir dir;
    // The four cases are binary bytes before a section, a value that is not valid UTF-8, keys
    // outside any section plus a junk line, and a number field holding a word. Each case reads as
    // the default, 6000.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"binary", QByteArray("\x00\x01\xff\xfe", 4) + "[Window]\nFormWidth=1\n"},
        {"not utf8", QByteArray("[Window]\nFormWidth=\xff\xfe\n")},
        {"no sections", QByteArray("FormWidth=7\nrubbish\n")},
        {"numbers that are not numbers", QByteArray("[Window]\nFormWidth=wide\n")},
    };
    for (const auto& c : cases) {
        const QString path = dir.Write(QString::fromLatin1(c.name), c.bytes);
        SettingsStore store(path);
        EXPECT_EQ(store.GetNumber(QStringLiteral("Window"), QStringLiteral("FormWidth"), 6000),
                  6000)
            << c.name;
        // Writing replaces the broken file with a good one.
        ASSERT_TRUE(store.SaveNumber(QStringLiteral("Window"), QStringLiteral("FormHeight"), 4000));
        // A fresh store reads the rewritten file, which shows the broken bytes were replaced by
        // readable ones.
        EXPECT_EQ(SettingsStore(path).GetNumber(QStringLiteral("Window"),
                                                QStringLiteral("FormHeight"), 0),
                  4000)
            << c.name;
    }
}

TEST(SettingsStore, BatchWritesReachTheFileWhenTheBatchEnds)
{
    test::TempDir dir;
    const QString path = dir.Path(QStringLiteral("s.ini"));
    SettingsStore store(path);
    {
        // While the batch lives, saves change the store in memory only; the file is written when
        // the batch is destroyed.
        SettingsBatch batch(store);
        store.SaveNumber(QStringLiteral("Root"), QStringLiteral("11Top"), 120);
        store.SaveNumber(QStringLiteral("Root"), QStringLiteral("11Left"), 6390);
        EXPECT_FALSE(QFileInfo::exists(path));
        // Reads inside the batch already see the value that has not been written.
        EXPECT_EQ(store.GetNumber(QStringLiteral("Root"), QStringLiteral("11Top"), 0), 120);
    }
    const SettingsStore reread(path);
    EXPECT_EQ(reread.GetNumber(QStringLiteral("Root"), QStringLiteral("11Top"), 0), 120);
    EXPECT_EQ(reread.GetNumber(QStringLiteral("Root"), QStringLiteral("11Left"), 0), 6390);
}

// Values that could not be written are kept for the run, each failure is
// reported with its reason, and the first write that succeeds takes them all.
TEST(SettingsStore, AnUnwritableFolderKeepsTheValuesUntilAWriteSucceeds)
{
    test::TempDir dir;
    // A file stands where the settings folder should be.
    dir.Write(QStringLiteral("blocked"), "x");
    // A file named "blocked" stands where the folder should be, so the folder cannot be made.
    const QString path = dir.Path(QStringLiteral("blocked/fingrove.ini"));
    SettingsStore store(path);
    QStringList failures;
    // The callback gets the settings path and a reason, once for each save that fails.
    store.OnWriteFailed([&failures](const QString& file, const QString& reason) {
        failures << file + QStringLiteral(": ") + reason;
    });
    EXPECT_FALSE(store.SaveNumber(QStringLiteral("Window"), QStringLiteral("FormWidth"), 9000));
    EXPECT_FALSE(store.SaveNumber(QStringLiteral("Window"), QStringLiteral("FormHeight"), 7000));
    // The failed save still keeps 9000 in memory for the rest of the run.
    EXPECT_EQ(store.GetNumber(QStringLiteral("Window"), QStringLiteral("FormWidth"), 0), 9000);
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0], path + QStringLiteral(": the folder cannot be made"));

    ASSERT_TRUE(QFile::remove(dir.Path(QStringLiteral("blocked"))));
    // Once the blocker is gone, the next save makes the folder and writes the earlier failed
    // values along with its own, and no new failure is reported.
    EXPECT_TRUE(store.SaveNumber(QStringLiteral("Root"), QStringLiteral("11Top"), 120));
    const SettingsStore reread(path);
    EXPECT_EQ(reread.GetNumber(QStringLiteral("Window"), QStringLiteral("FormWidth"), 0), 9000);
    EXPECT_EQ(reread.GetNumber(QStringLiteral("Window"), QStringLiteral("FormHeight"), 0), 7000);
    EXPECT_EQ(failures.size(), 2);
}
