/*
 * Tests UiTextTable against the shipped uitext.tsv and against small texts given to Parse. The
 * shipped table must hold exactly IdsInUse with their exact spellings. Parse must skip comments
 * and blank lines, expand escapes, reject bad ids, and report ids that were asked for but are
 * absent.
 */
#include "text/UiTextTable.h"

#include "text/UiTextId.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// A load failure is only an EXPECT, so the calling test goes on with whatever the table holds, and
// the error text is attached.
UiTextTable ShippedTable()
{
    UiTextTable table;
    QString error;
    EXPECT_TRUE(table.Load(QStringLiteral(FINGROVE_BUILD_DATA "/uitext.tsv"), &error))
        << error.toStdString();
    return table;
}

} // namespace

TEST(UiTextTable, ShippedTableHoldsExactlyTheIdsInUse)
{
    const UiTextTable table = ShippedTable();
    EXPECT_EQ(table.Ids(), UiTextTable::IdsInUse());
    // The count is pinned, so adding or removing a shipped text means changing 410 here.
    EXPECT_EQ(table.Ids().size(), 410);
    for (int id : table.Ids())
        EXPECT_FALSE(table.UiText(id).isEmpty()) << id;
}

TEST(UiTextTable, ShippedTextsKeepTheirExactSpelling)
{
    const UiTextTable table = ShippedTable();
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {TextId::LeftHanded, "LEFT HANDED "},
        {TextId::SettingUp, "SETTING UP FINGROVE..."},
        {TextId::MenuFile, "&File"},
        {TextId::SaveChordsQuestion, "DO YOU WANT TO SAVE THE CURRENT CHORDS?"},
        {TextId::NoteName(1), "A"},
        {TextId::NoteName(2, TextId::SecondSpelling), "A#"},
        {TextId::NoteName(12), "Ab"},
        {TextId::NoteName(12, TextId::SecondSpelling), "G#"},
    };
    // Trailing spaces and the '&' accelerator mark are part of the text and must match exactly.
    for (const auto& c : cases)
        EXPECT_EQ(table.UiText(c.id), QString::fromUtf8(c.text)) << c.id;
    // Every text naming the product names Fingrove.
    for (int id :
         {TextId::MidiChannelNote, TextId::MenuHelpContents, TextId::MenuHelpSearch,
          TextId::MenuAbout, TextId::SettingUp, TextId::DefaultTempoTip, TextId::TicksAndClockHint})
        EXPECT_TRUE(table.UiText(id).contains(QStringLiteral("Fingrove"), Qt::CaseInsensitive))
            << id;
    // Looking up texts that exist adds nothing to MissingIds.
    EXPECT_TRUE(table.MissingIds().isEmpty());
}

TEST(UiTextTable, ParsesEscapesCommentsAndReportsMissingIds)
{
    UiTextTable table;
    // The comment line and the blank line are skipped despite CRLF endings, and the text after the
    // tab keeps its trailing spaces.
    ASSERT_TRUE(table.Parse(QStringLiteral("# comment\r\n\r\n1\tTwo  \r\n2\tA\\nB\\tC\\\\D\n")));
    EXPECT_EQ(table.UiText(1), QStringLiteral("Two  "));
    EXPECT_EQ(table.UiText(2), QStringLiteral("A\nB\tC\\D"));
    // An absent id reads as the id in brackets and is recorded in MissingIds.
    EXPECT_EQ(table.UiText(3), QStringLiteral("[3]"));
    EXPECT_EQ(table.MissingIds(), QList<int>{3});

    QString error;
    // A non-numeric id fails the parse and fills the error text.
    EXPECT_FALSE(table.Parse(QStringLiteral("x\tno id\n"), &error));
    EXPECT_FALSE(error.isEmpty());
    // A failed parse keeps what was loaded.
    EXPECT_EQ(table.UiText(1), QStringLiteral("Two  "));
}
