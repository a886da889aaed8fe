#include "core/strums/StrumTestSupport.h"
#include "guitar/ShapeLister.h"
#include "sequence/StrumLoading.h"
#include "strums/StrumListClass.h"
#include "strums/StrumReader.h"
#include "support/TempDir.h"
#include "support/TestContext.h"
#include "theory/Neck.h"
#include "util/ProgramFolder.h"

#include <QTextStream>
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

// Checks that every strum of a file is one the player can take as it is.
void ExpectPlayable(const QString& path, const std::vector<StrumListItem>& items, int first,
                    int count)
{
    for (int k = 0; k < count; ++k) {
        const StrumListItem& item = items[static_cast<size_t>(first + k)];
        SCOPED_TRACE(item.Title.toStdString());
        EXPECT_FALSE(item.Title.isEmpty());
        EXPECT_GT(item.Attack, 0);
        const StrumReadResult read = ReadStrum(path, k, item.Attack);
        ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
        const StrumPicks& picks = read.Picks;
        EXPECT_EQ(static_cast<int>(picks.Entries.size()), picks.Strings);

        int riff = 0;
        int riffStart = 0;
        long pickSum = 0;
        for (const PickEntry& entry : picks.Entries) {
            if (entry.IsInterval()) {
                const int length = picks.BarInterval[static_cast<size_t>(riff)] - riffStart;
                // The riff's picks end before the next riff starts.
                EXPECT_LT(pickSum, length) << "riff " << riff + 1;
                EXPECT_EQ(-entry.Delay, length - pickSum) << "riff " << riff + 1;
                riffStart = picks.BarInterval[static_cast<size_t>(riff)];
                pickSum = 0;
                ++riff;
                continue;
            }
            EXPECT_GE(entry.Strings, 1);
            EXPECT_LE(entry.Strings, 6);
            EXPECT_GE(entry.Volume, 0);
            EXPECT_LE(entry.Volume, 127);
            pickSum += entry.Delay;
        }
        EXPECT_EQ(riff, picks.Riffs());
        ASSERT_GT(picks.Riffs(), 0);
        // A strum lasts whole beats, so that a sequence keeps time.
        EXPECT_EQ(picks.BarInterval.back() % 192, 0) << picks.BarInterval.back();
    }
}

// The shipped strum catalogue alone, without a custom strum file.
struct ShippedStrumList {
    ShippedStrumList()
    {
        List.CustomStrumFile = QStringLiteral("\\none.stm");
        List.Init();
    }
    test::TempDir User;
    StrumListClass List{ProgramFolder(QStringLiteral(FINGROVE_BUILD_DATA), User.Path())};
};

} // namespace

TEST(ShippedStrums, EveryStandardStrumIsPlayable)
{
    const ShippedStrumList shipped;
    const StrumListClass& list = shipped.List;
    ASSERT_GE(list.StandardStrumCount, 20);
    EXPECT_EQ(list.Items()[0].Indent, 1);
    ExpectPlayable(list.DecideFile(0).Path, list.Items(), 0, list.StandardStrumCount);
}

TEST(ShippedStrums, TheFirstStrumIsOneWholeBarDownStrum)
{
    test::TempDir user;
    const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA), user.Path());
    // Sequence files are rebuilt on the knowledge that it takes entries 0..6.
    const StrumReadResult read = ReadStrum(folder.ReadPath(StrumListClass::StandardFile), 0, 128);
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.Picks.Entries.size(), 7u);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(read.Picks.Entries[static_cast<size_t>(k)].Strings, k + 1);
    EXPECT_TRUE(read.Picks.Entries[6].IsInterval());
    EXPECT_EQ(read.Picks.BarInterval, std::vector<int>{768});
}

TEST(ShippedStrums, TheCustomTemplateIsPlayable)
{
    test::TempDir user;
    const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA), user.Path());
    StrumListClass list(folder);
    const QString path = folder.ReadPath(StrumListClass::TemplateFile);
    int count = 0;
    list.AddStrumFile(path, count);
    ASSERT_GE(count, 1);
    EXPECT_EQ(list.Items()[0].Indent, 1);
    ExpectPlayable(path, list.Items(), 0, count);
}

namespace {

// Which strings sound in a chord: false where the chord mutes the string.
using SoundingStrings = std::array<bool, Neck::Strings + 1>;

struct FirstShape {
    QString name;
    SoundingStrings sounding{};
};

// The first picture the chord book offers for each root with the chord types
// a song is mostly made of, as the Standard chords task lists them.
std::vector<FirstShape> FirstShapesOfCommonChords()
{
    const char* const roots[] = {"A", "Bb", "B", "C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab"};
    const char* const types[] = {"maj", "m", "7"};
    std::vector<FirstShape> shapes;
    for (const char* root : roots) {
        for (const char* type : types) {
            QString out;
            QString err;
            QTextStream outStream(&out);
            QTextStream errStream(&err);
            const int code = ShapeLister::Run(
                {QStringLiteral("--shapes"), QString::fromLatin1(root), QString::fromLatin1(type)},
                QStringLiteral(FINGROVE_BUILD_DATA), outStream, errStream);
            const QString name = QString::fromLatin1(root) + u' ' + QString::fromLatin1(type);
            EXPECT_EQ(code, ShapeLister::Listed) << name.toStdString() << err.toStdString();
            const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
            if (lines.isEmpty()) {
                ADD_FAILURE() << "no shape for " << name.toStdString();
                continue;
            }
            // "x32010", or "8,10,10,9,8,8" with two-digit frets; low E first.
            const QString& picture = lines.first();
            const QStringList frets = picture.contains(u',')
                                          ? picture.split(u',')
                                          : picture.split(QString(), Qt::SkipEmptyParts);
            if (frets.size() != Neck::Strings) {
                ADD_FAILURE() << name.toStdString() << ": " << picture.toStdString();
                continue;
            }
            FirstShape shape{name + QStringLiteral(" (") + picture + u')', {}};
            for (int s = 1; s <= Neck::Strings; ++s)
                shape.sounding[static_cast<size_t>(s)] =
                    frets[s - 1].compare(QStringLiteral("x"), Qt::CaseInsensitive) != 0;
            shapes.push_back(shape);
        }
    }
    return shapes;
}

} // namespace

// A strum that picks only strings a chord mutes plays nothing on that chord; a
// strum must sound a chord on every common shape, whatever the song's key.
TEST(ShippedStrums, EveryStrumSoundsAtLeastThreeStringsOfEveryCommonChord)
{
    const std::vector<FirstShape> shapes = FirstShapesOfCommonChords();
    ASSERT_EQ(shapes.size(), 36u);
    // The chord book mutes low strings on some shapes (xx0232 for D).
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const FirstShape& shape) {
        return !shape.sounding[1] && !shape.sounding[2];
    }));

    const ShippedStrumList shipped;
    const StrumListClass& list = shipped.List;
    ASSERT_GE(list.StandardStrumCount, 20);
    const QString path = list.DecideFile(0).Path;
    for (int k = 0; k < list.StandardStrumCount; ++k) {
        const StrumListItem& item = list.Items()[static_cast<size_t>(k)];
        const StrumReadResult read = ReadStrum(path, k, item.Attack);
        ASSERT_TRUE(read.Ok()) << item.Title.toStdString() << ": " << read.Problem.toStdString();
        for (const FirstShape& shape : shapes) {
            std::bitset<Neck::Strings + 1> sounded;
            for (const PickEntry& entry : read.Picks.Entries) {
                if (!entry.IsInterval() && shape.sounding[static_cast<size_t>(entry.Strings)])
                    sounded.set(static_cast<size_t>(entry.Strings));
            }
            EXPECT_GE(sounded.count(), 3u)
                << item.Title.toStdString() << " on " << shape.name.toStdString();
        }
    }
}

// Each pick's delay is turned into MIDI time on its own, so the strum's pass
// keeps to the beat only when the rounded delays add up to the bar. A quarter
// note (192 delay units) lasts 500 MIDI time units.
TEST(ShippedStrums, EveryStrumsPassLastsExactlyItsBarsInMidiTime)
{
    test::TestContext run;
    RunContext& context = run.context;
    context.Strums().CustomStrumFile = QStringLiteral("\\none.stm");
    context.Strums().Init();
    const int count = context.Strums().StandardStrumCount;
    ASSERT_GE(count, 20);
    const QString path = context.Strums().DecideFile(0).Path;
    for (int k = 0; k < count; ++k) {
        const int attack = context.Strums().Attack(k);
        const StrumReadResult read = ReadStrum(path, k, attack);
        ASSERT_TRUE(read.Ok());
        const int beats = read.Picks.BarInterval.back() / 192;

        ASSERT_EQ(LoadStrum(context, context.Run, k, attack), k);
        const PickSequenceClass& table = context.Picks();
        const int limit = context.Sequence().Limit();
        ASSERT_EQ(limit, read.Picks.Limit());
        long pass = 0;
        for (int i = 0; i <= limit; ++i)
            pass += std::labs(table.MIDIDelay(i));
        EXPECT_EQ(pass, 500L * beats)
            << context.Strums().Items()[static_cast<size_t>(k)].Title.toStdString();
    }
}
