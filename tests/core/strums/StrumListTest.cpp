/*
 * Exercises StrumListClass, which gathers strum titles, indents and attacks from three files in
 * order: the shipped STRUM.INI, the user's SONG.INI while the sequencer callback reports true, and
 * the custom file named by CustomStrumFile. DecideFile maps a list position back to a file and
 * section number. Start-up settles which custom file to use and copies a shipped template when
 * needed. A fixture builds a shipped folder and a user folder whose Picks subfolders hold
 * catalogue-only strum files.
 */
#include "core/strums/StrumTestSupport.h"
#include "strums/PickToStrumClass.h"
#include "strums/StrumListClass.h"
#include "strums/StrumReader.h"
#include "support/TempDir.h"
#include "util/ProgramFolder.h"
#include "util/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace fingrove;
using fingrove::test::Pick;
using fingrove::test::Rest;

namespace {

// A strum file of catalogue entries only ("Title", "Indent", "Attack"), which is
// all the list reads. Titles are prefix + section number.
QByteArray Catalogue(const char* prefix, int count)
{
    // The count comes first here. Each section gets Indent 1 for section 0 and 2 for the rest, and
    // Attack 100 + its number, so an Attack value identifies its item.
    QByteArray text = "[Init]\r\nNumber=" + QByteArray::number(count) + "\r\n";
    for (int k = 0; k < count; ++k) {
        text += "[" + QByteArray::number(k) + "]\r\nTitle=" + prefix + QByteArray::number(k) +
                "\r\nIndent=" + (k == 0 ? "1" : "2") + "\r\nAttack=" + QByteArray::number(100 + k) +
                "\r\n";
    }
    return text;
}

// A shipped folder with three standard strums and a user folder with two
// sequence strums and a custom file of two.
class StrumListTest : public ::testing::Test {
protected:
    StrumListTest()
    {
        // Both Picks folders must exist before files can be written into them.
        QDir().mkpath(shipped.Path(QStringLiteral("Picks")));
        QDir().mkpath(user.Path(QStringLiteral("Picks")));
        shipped.Write(QStringLiteral("Picks/STRUM.INI"), Catalogue("Standard ", 3));
        user.Write(QStringLiteral("Picks/SONG.INI"), Catalogue("Song ", 2));
        user.Write(QStringLiteral("Picks/Mine.stm"), Catalogue("Mine ", 2));
    }

    StrumListClass MakeList()
    {
        // The callback reads sequencerActive whenever the list asks, so a test can change it after
        // the list is built.
        StrumListClass list(ProgramFolder(shipped.Path(), user.Path()),
                            [this] { return sequencerActive; });
        // The name differs in case from Mine.stm on disk, and the list still finds it.
        list.CustomStrumFile = QStringLiteral("\\MINE.STM");
        return list;
    }

    static QStringList Titles(const StrumListClass& list)
    {
        QStringList titles;
        for (const StrumListItem& item : list.Items())
            titles << item.Title;
        return titles;
    }

    test::TempDir shipped;
    test::TempDir user;
    // Starts false, so song strums stay out unless a test sets it.
    bool sequencerActive = false;
};

} // namespace

TEST_F(StrumListTest, ListsStandardThenSongThenCustomStrums)
{
    StrumListClass list = MakeList();
    list.Init();
    EXPECT_EQ(Titles(list),
              (QStringList{"Standard 0", "Standard 1", "Standard 2", "Mine 0", "Mine 1"}));
    EXPECT_EQ(list.StandardStrumCount, 3);
    EXPECT_EQ(list.SongStrumCount, 0);
    EXPECT_EQ(list.CustomStrumCount, 2);
    EXPECT_EQ(list.Items()[0].Indent, 1);
    EXPECT_EQ(list.Items()[1].Indent, 2);
    // Position 4 is the second custom strum, whose Attack is 100 + 1.
    EXPECT_EQ(list.Attack(4), 101);

    sequencerActive = true;
    // AddSong places the song strums between the standard and custom ones.
    list.AddSong();
    EXPECT_EQ(Titles(list), (QStringList{"Standard 0", "Standard 1", "Standard 2", "Song 0",
                                         "Song 1", "Mine 0", "Mine 1"}));
    EXPECT_EQ(list.SongStrumCount, 2);
    EXPECT_EQ(list.CustomStrumCount, 2);

    // Leaving the sequencer drops the sequence strums again.
    sequencerActive = false;
    // Init with the sequencer off rebuilds the list without song strums: 3 + 2 items.
    list.Init();
    EXPECT_EQ(list.Count(), 5);
}

TEST_F(StrumListTest, PositionsNameTheirFileAndSection)
{
    const QString standard = shipped.Path(QStringLiteral("Picks/STRUM.INI"));
    const QString song = user.Path(QStringLiteral("Picks/SONG.INI"));
    const QString custom = user.Path(QStringLiteral("Picks/Mine.stm"));
    const struct {
        bool sequencer;
        int position;
        QString path;
        int section;
    } cases[] = {
        {false, 0, standard, 0}, {false, 2, standard, 2}, {false, 3, custom, 0},
        {false, 4, custom, 1},   {true, 2, standard, 2},  {true, 3, song, 0},
        {true, 4, song, 1},      {true, 5, custom, 0},    {true, 6, custom, 1},
    };
    // Section is the position minus the items of earlier files: with the sequencer on, position 5
    // gives 5 - 3 - 2 = 0 in the custom file.
    for (const auto& c : cases) {
        sequencerActive = c.sequencer;
        StrumListClass list = MakeList();
        list.Init();
        const StrumLocation location = list.DecideFile(c.position);
        EXPECT_EQ(location.Path, c.path) << c.sequencer << " " << c.position;
        EXPECT_EQ(location.Section, c.section) << c.sequencer << " " << c.position;
    }
}

TEST_F(StrumListTest, TheEditorPositionNamesAFreshWorkingCopy)
{
    // A stale working copy that has a section at the editor's number.
    const QString temp = user.Write(QStringLiteral("Picks/TEMP.INI"), "[16383]\r\nStrings=9\r\n");
    for (const bool sequencer : {false, true}) {
        sequencerActive = sequencer;
        StrumListClass list = MakeList();
        list.Init();
        // In either sequencer state EditorPosition names section 16383 of TEMP.INI in the user
        // Picks folder, and afterwards no file is there, so the editor starts from nothing.
        const StrumLocation location = list.DecideFile(StrumListClass::EditorPosition);
        EXPECT_EQ(location.Path, temp);
        EXPECT_EQ(location.Section, 16383);
        EXPECT_FALSE(QFile::exists(temp));
    }
}

TEST_F(StrumListTest, AttackSliderValuesStayWithTheItemUntilTheListIsRebuilt)
{
    StrumListClass list = MakeList();
    list.Init();
    // SetAttack changes only the given item, here the second standard strum.
    list.SetAttack(1, 40);
    EXPECT_EQ(list.Attack(1), 40);
    EXPECT_EQ(list.Attack(0), 100);
    // Init rereads the files and restores the stored Attack of 101.
    list.Init();
    EXPECT_EQ(list.Attack(1), 101);
}

TEST_F(StrumListTest, MissingFilesAndValuesAddNothingBroken)
{
    // The replacement standard file has no Attack keys and one Indent out of range, and the custom
    // file is removed.
    shipped.Write(QStringLiteral("Picks/STRUM.INI"),
                  "[Init]\r\nNumber=2\r\n[0]\r\nTitle=Bare\r\n[1]\r\nTitle=Odd\r\nIndent=7\r\n");
    QFile::remove(user.Path(QStringLiteral("Picks/Mine.stm")));
    StrumListClass list = MakeList();
    list.Init();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.CustomStrumCount, 0);
    // No attack means the strum plays as stored; a level other than 2 is level 1.
    EXPECT_EQ(list.Items()[0].Attack, 128);
    EXPECT_EQ(list.Items()[1].Indent, 1);
    // Position 2 is past both standard strums and, with no custom strums, maps to section 0.
    EXPECT_EQ(list.DecideFile(2).Section, 0);
}

TEST_F(StrumListTest, TheCountMayComeFirstOrLast)
{
    // The whole-file writer puts "[Init]" last; hand-made files put it first.
    const std::vector<PickEntry> table = {Pick(1, 0, 110), Pick(2, 8, 100), Rest(760),
                                          Pick(6, 0, 90), Rest(192)};
    PickToStrumClass writer;
    writer.NameFile(user.Path(QStringLiteral("Picks/Last.stm")));
    int section = 0;
    int pointer = 0;
    // Strum A takes entries 0 to 2 at attack 128, and strum B takes entries 3 and 4 at attack 64.
    ASSERT_TRUE(writer.WriteFile(section, pointer, table, 0, QStringLiteral("A"), 1, 128, 2));
    ASSERT_TRUE(writer.WriteFile(section, pointer, table, 3, QStringLiteral("B"), 2, 64, 1));
    ASSERT_TRUE(writer.EndFile(section));
    const QByteArray last = user.Read(QStringLiteral("Picks/Last.stm"));
    // The writer put [Init] after the sections, so its offset is above zero; moving that tail to
    // the front gives the hand-made layout.
    const qsizetype init = last.indexOf("[Init]");
    ASSERT_GT(init, 0);
    user.Write(QStringLiteral("Picks/First.stm"), last.mid(init) + last.left(init));

    std::vector<StrumListItem> seen[2];
    std::vector<PickEntry> picks[2];
    const char* names[] = {"\\Last.stm", "\\First.stm"};
    for (int i = 0; i < 2; ++i) {
        StrumListClass list = MakeList();
        list.CustomStrumFile = QString::fromLatin1(names[i]);
        list.Init();
        ASSERT_EQ(list.CustomStrumCount, 2) << names[i];
        seen[i] = list.Items();
        // The last item is strum B, section 1 of the custom file.
        const StrumLocation location = list.DecideFile(list.Count() - 1);
        // Reading at B's stored attack returns its table as it was written.
        const StrumReadResult read = ReadStrum(location.Path, location.Section, 64);
        ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
        picks[i] = read.Picks.Entries;
    }
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (size_t k = 0; k < seen[0].size(); ++k) {
        EXPECT_EQ(seen[0][k].Title, seen[1][k].Title);
        EXPECT_EQ(seen[0][k].Attack, seen[1][k].Attack);
    }
    // The list reports the Attack key written for B.
    EXPECT_EQ(seen[0].back().Attack, 64);
    EXPECT_EQ(picks[0], (std::vector<PickEntry>{Pick(6, 0, 90), Rest(192)}));
    EXPECT_EQ(picks[1], picks[0]);
}

TEST_F(StrumListTest, FindsTheCustomFileAmongTheStrumFilesIgnoringCase)
{
    // Only .stm names are listed, with the extension in any case, so notes.txt is left out.
    user.Write(QStringLiteral("Picks/zeta.STM"), "");
    user.Write(QStringLiteral("Picks/notes.txt"), "");
    shipped.Write(QStringLiteral("Picks/Alpha.stm"), "");
    // The shipped mine.stm matches the user's Mine.stm when case is ignored.
    shipped.Write(QStringLiteral("Picks/mine.stm"), "");
    StrumListClass list = MakeList();
    const QStringList files = list.StrumFiles();
    // The duplicate appears once, under the user folder's spelling.
    EXPECT_EQ(files, (QStringList{"Alpha.stm", "Mine.stm", "zeta.STM"}));

    const struct {
        const char* custom;
        int position;
    } cases[] = {
        {"\\MINE.STM", 1},   {"\\mine.stm", 1}, {"\\Zeta.stm", 2},
        {"\\other.stm", -1}, {"\\Alpha", -1},
    };
    // CheckStrumAbsence returns the custom file's index in the list, ignoring case and the leading
    // backslash, or -1. The \Alpha case shows that the whole name, extension included, must match.
    for (const auto& c : cases) {
        list.CustomStrumFile = QString::fromLatin1(c.custom);
        EXPECT_EQ(list.CheckStrumAbsence(files), c.position) << c.custom;
    }
    EXPECT_EQ(list.CheckStrumAbsence({}), -1);
}

TEST_F(StrumListTest, StartUpKeepsAKnownCustomFile)
{
    SettingsStore settings(user.Path(QStringLiteral("settings.ini")));
    settings.SaveSetting(QStringLiteral("Strums"), QStringLiteral("Custom"),
                         QStringLiteral("\\mine.STM"));
    StrumListClass list = MakeList();
    // The setting names a file in the user folder under a different case, so it is kept as spelled
    // and no Custom.stm is made.
    ASSERT_TRUE(list.StartUpCustomFile(settings));
    EXPECT_EQ(list.CustomStrumFile, QStringLiteral("\\mine.STM"));
    EXPECT_FALSE(QFile::exists(user.Path(QStringLiteral("Picks/Custom.stm"))));
    list.Init();
    EXPECT_EQ(list.CustomStrumCount, 2);
}

TEST_F(StrumListTest, StartUpMakesCustomStmFromTheTemplateWhenTheFileIsGone)
{
    shipped.Write(QStringLiteral("Picks/custom.ini"), Catalogue("Template ", 1));
    SettingsStore settings(user.Path(QStringLiteral("settings.ini")));
    settings.SaveSetting(QStringLiteral("Strums"), QStringLiteral("Custom"),
                         QStringLiteral("\\Deleted.stm"));
    StrumListClass list = MakeList();
    // The named file is gone, so the shipped custom.ini is copied unchanged to the user's
    // Custom.stm, which becomes the custom file and is saved to the setting.
    ASSERT_TRUE(list.StartUpCustomFile(settings));
    EXPECT_EQ(list.CustomStrumFile, QStringLiteral("\\Custom.stm"));
    // The setting is found under lower-case section and key names.
    EXPECT_EQ(settings.GetSetting(QStringLiteral("strums"), QStringLiteral("custom"), QString()),
              QStringLiteral("\\Custom.stm"));
    EXPECT_EQ(user.Read(QStringLiteral("Picks/Custom.stm")), Catalogue("Template ", 1));
    list.Init();
    EXPECT_EQ(Titles(list).mid(list.StandardStrumCount), QStringList{"Template 0"});

    // The next start finds it and leaves it alone.
    user.Write(QStringLiteral("Picks/Custom.stm"), Catalogue("Edited ", 2));
    // The setting now names an existing Custom.stm, so a later start-up keeps its edited contents.
    StrumListClass next = MakeList();
    ASSERT_TRUE(next.StartUpCustomFile(settings));
    EXPECT_EQ(user.Read(QStringLiteral("Picks/Custom.stm")), Catalogue("Edited ", 2));
}

TEST_F(StrumListTest, StartUpNeverOverwritesTheUsersCustomStm)
{
    shipped.Write(QStringLiteral("Picks/custom.ini"), Catalogue("Template ", 1));
    // The settings name a lost file, but Custom.stm holds the user's strums
    // (stored under another spelling).
    user.Write(QStringLiteral("Picks/CUSTOM.STM"), Catalogue("Own ", 3));
    SettingsStore settings(user.Path(QStringLiteral("settings.ini")));
    settings.SaveSetting(QStringLiteral("Strums"), QStringLiteral("Custom"),
                         QStringLiteral("\\Lost.stm"));
    StrumListClass list = MakeList();
    // Custom.stm already exists as CUSTOM.STM, so it is taken as the custom file and its three
    // strums stay.
    ASSERT_TRUE(list.StartUpCustomFile(settings));
    EXPECT_EQ(list.CustomStrumFile, QStringLiteral("\\Custom.stm"));
    list.Init();
    EXPECT_EQ(list.CustomStrumCount, 3);
}

TEST_F(StrumListTest, StartUpWithoutATemplateReportsIt)
{
    SettingsStore settings(user.Path(QStringLiteral("settings.ini")));
    settings.SaveSetting(QStringLiteral("Strums"), QStringLiteral("Custom"),
                         QStringLiteral("\\Lost.stm"));
    StrumListClass list = MakeList();
    // With the named file lost and no custom.ini template shipped, start-up returns false and the
    // list gets no custom strums.
    EXPECT_FALSE(list.StartUpCustomFile(settings));
    list.Init();
    EXPECT_EQ(list.CustomStrumCount, 0);
}
