#include "text/UiTextId.h"
#include "text/UiTextTable.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <iterator>

using namespace fingrove;

// Every named text is in the shipped table, and the list the check walks holds
// every name of the header once: a name left out of AllIds would go unchecked,
// two names for one id would be one name too many.
TEST(UiTextId, EveryNamedTextIsInTheShippedTable)
{
    UiTextTable table;
    QString error;
    ASSERT_TRUE(table.Load(QStringLiteral(FINGROVE_BUILD_DATA "/uitext.tsv"), &error))
        << error.toStdString();
    for (const int id : TextId::AllIds) {
        EXPECT_TRUE(table.Contains(id)) << id;
        EXPECT_FALSE(table.UiText(id).trimmed().isEmpty()) << id;
    }
    for (int note = 1; note <= 12; ++note)
        EXPECT_FALSE(table.UiText(TextId::NoteName(note)).isEmpty()) << note;
    for (const int blackKey : {2, 5, 7, 10, 12})
        EXPECT_FALSE(table.UiText(TextId::NoteName(blackKey, TextId::SecondSpelling)).isEmpty())
            << blackKey;
    EXPECT_TRUE(table.MissingIds().isEmpty());

    QFile header(QStringLiteral(FINGROVE_SOURCE_DIR "/src/text/UiTextId.h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(header.readAll());
    QMap<int, QString> declared;
    const QRegularExpression name(QStringLiteral(R"(inline constexpr int (\w+)\s*=\s*(\d+);)"));
    for (auto match = name.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        const int id = found.captured(2).toInt();
        EXPECT_FALSE(declared.contains(id))
            << found.captured(1).toStdString() << " and " << declared.value(id).toStdString();
        declared.insert(id, found.captured(1));
    }
    const QSet<int> listed(std::begin(TextId::AllIds), std::end(TextId::AllIds));
    EXPECT_EQ(listed.size(), qsizetype(std::size(TextId::AllIds))); // each name once
    for (auto it = declared.cbegin(); it != declared.cend(); ++it)
        EXPECT_TRUE(listed.contains(it.key())) << it.value().toStdString() << " is not in AllIds";
    EXPECT_EQ(listed.size(), declared.size());
}
