/*
 * Tests HelpKeywords, the index that maps keywords to help pages. Parse turns tab-separated text
 * into Entries, Matching and Pages search those entries by keyword prefix, and Read loads a
 * keywords file from disk.
 */
#include "text/HelpKeywords.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fingrove;

TEST(HelpKeywords, KeepsWellFormedLinesAndLeavesOutPagesOutsideTheHelpFolder)
{
    // A line survives only if it has a keyword and a page on either side of a tab; both are
    // trimmed, and pages that climb out with "..", start at the root, or use a backslash path are
    // dropped.
    const HelpKeywords index =
        HelpKeywords::Parse(QStringLiteral("capo\tcapo.html\r\n"
                                           "no tab here\n"
                                           "\tno-keyword.html\n"
                                           "  Capo moves \t capo.html \n"
                                           "tuning\t\n"
                                           "escape\t../../etc/passwd\n"
                                           "absolute\t/etc/passwd\n"
                                           "back\t..\\secret.html\n"
                                           "chords\tchord-types.html#ninth\n"));
    QStringList kept;
    for (const HelpKeywords::Entry& entry : index.Entries())
        kept << entry.Keyword + u'>' + entry.Page;
    EXPECT_EQ(kept,
              (QStringList{QStringLiteral("capo>capo.html"), QStringLiteral("Capo moves>capo.html"),
                           QStringLiteral("chords>chord-types.html#ninth")}));
}

TEST(HelpKeywords, SearchMatchesTheStartOfAKeywordWithoutCaseAndListsEachPageOnce)
{
    const HelpKeywords index = HelpKeywords::Parse(QStringLiteral(
        "capo\tcapo.html\nCapo moves\tcapo.html\ncapture\tmidi.html\nchord\tc.html\n"));
    // The query is trimmed and compared without case to the start of each keyword: "cap" matches
    // capo, Capo moves and capture, but not chord.
    EXPECT_EQ(index.Matching(QStringLiteral("  CAP ")).size(), 3);
    // capo.html is reached by two keywords but listed once, in first-seen order.
    EXPECT_EQ(index.Pages(QStringLiteral("cap")),
              (QStringList{QStringLiteral("capo.html"), QStringLiteral("midi.html")}));
    // An empty query matches every keyword, which gives the three distinct pages.
    EXPECT_EQ(index.Pages(QString()).size(), 3);
    EXPECT_TRUE(index.Pages(QStringLiteral("zzz")).isEmpty());
}

TEST(HelpKeywords, EveryShippedKeywordLeadsToAShippedPage)
{
    const QString folder = QStringLiteral(FINGROVE_BUILD_DATA "/Help");
    const HelpKeywords index = HelpKeywords::Read(folder + QStringLiteral("/keywords.txt"));
    ASSERT_GT(index.Entries().size(), 100);
    for (const HelpKeywords::Entry& entry : index.Entries())
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(entry.Page.section(u'#', 0, 0))))
            << entry.Keyword.toStdString() << " -> " << entry.Page.toStdString();
    // A missing file yields an empty index rather than a failure.
    EXPECT_TRUE(HelpKeywords::Read(folder + QStringLiteral("/missing.txt")).Entries().isEmpty());
}
