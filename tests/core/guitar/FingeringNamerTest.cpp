/*
 * Drives the fingering namer's command-line entry point in-process. RunNamer hands it arguments
 * and a data folder, then collects its exit code and both output streams. The tests check fret
 * parsing and its one-line error messages, and the chord names printed for frets, capo and tuning.
 * They also check the exit codes for found, not found and bad arguments, and the message when the
 * data folder lacks its catalogue.
 */
#include "guitar/FingeringNamer.h"
#include "support/TempDir.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

struct Outcome {
    int code = 0;
    QString out;
    QString err;
};

// `shipped` defaults to the build's data folder, and a test passes another folder to take the
// catalogue away. Run writes through the two QTextStreams, which buffer, so both are flushed
// before the strings are returned.
Outcome RunNamer(const QStringList& arguments,
                 const QString& shipped = QStringLiteral(FINGROVE_BUILD_DATA))
{
    Outcome outcome;
    QTextStream out(&outcome.out);
    QTextStream err(&outcome.err);
    outcome.code = FingeringNamer::Run(arguments, shipped, out, err);
    out.flush();
    err.flush();
    return outcome;
}

} // namespace

TEST(FingeringNamer, ReadsFretsWrittenTogetherOrSeparated)
{
    // Muted is the value the namer stores for an "x" string. The rows show that upper-case X,
    // commas, spaces and stray spaces around commas are all accepted. Frets written together are
    // one digit each, so two-digit frets appear only in separated rows.
    constexpr int x = FingeringNamer::Muted;
    const struct {
        const char* text;
        FingeringNamer::Frets frets;
    } cases[] = {
        {"x32010", {x, 3, 2, 0, 1, 0}},           {"X32010", {x, 3, 2, 0, 1, 0}},
        {"8,10,10,9,8,8", {8, 10, 10, 9, 8, 8}},  {"8 10 10 9 8 8", {8, 10, 10, 9, 8, 8}},
        {" x, 3 ,2,0,1 ,0 ", {x, 3, 2, 0, 1, 0}}, {"18 x x x x 0", {18, x, x, x, x, 0}},
    };
    for (const auto& c : cases) {
        QString error;
        const auto frets = FingeringNamer::ParseFrets(QString::fromUtf8(c.text), &error);
        ASSERT_TRUE(frets.has_value()) << c.text << ": " << error.toStdString();
        EXPECT_EQ(*frets, c.frets) << c.text;
    }
}

TEST(FingeringNamer, MalformedFretsAreNamedInOneLine)
{
    // Messages number strings from the end of the text: the first token is string 6 and the last
    // is string 1, as the "-1" and "q" rows show. "-1" and "100" are rejected as text, while 19 is
    // read as a number and refused as beyond the neck.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"x3201", "has 5"},
        {"x320100", "has 7"},
        {"", "has 0"},
        {"8,10,10,9,8", "has 5"},
        {"x3201q", "string 1: \"q\""},
        {"-1 3 2 0 1 0", "string 6: \"-1\""},
        {"x 3 2 0 1 100", "string 1: \"100\""},
        {"x 3 2 0 1 19", "string 1: fret 19 is beyond"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(FingeringNamer::ParseFrets(QString::fromUtf8(c.text), &error)) << c.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.problem)))
            << c.text << ": " << error.toStdString();
        // Each problem must be reported on a single line.
        EXPECT_FALSE(error.contains(u'\n'));
    }
}

TEST(FingeringNamer, PrintsTheFoundChordsListLineByLine)
{
    // Several matching chords are printed one per line in the namer's order. For example, x35555
    // gives both A Minor 7th and C6th.
    const struct {
        QStringList arguments;
        const char* out;
    } cases[] = {
        {{"--name", "x32010"}, "C Major\n"},
        {{"--name=x32010"}, "C Major\n"},
        {{"--name", "8,10,10,9,8,8"}, "C Major\n"},
        // Separate words after --name are the rest of the frets.
        {{"--name", "8", "10", "10", "9", "8", "8"}, "C Major\n"},
        {{"--name", "x35555"}, "A Minor 7th\nC6th\n"},
        {{"--name", "xx1212"},
         "C Diminished 7th\nA Diminished 7th\nF# Diminished 7th\nEb Diminished 7th\n"},
        // The C shape behind a capo on fret 2 sounds D.
        {{"--name", "x32010", "--capo", "2"}, "D Major\n"},
        // Open strings of the 'D' modal tuning: D A D G A D.
        {{"--name", "000000", "--tuning", "5"}, "G sus 2\nD sus 4\n"},
        {{"--tuning", "3", "--name", "000000"}, "D Major\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunNamer(c.arguments);
        EXPECT_EQ(outcome.code, FingeringNamer::Found) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(outcome.out, QString::fromUtf8(c.out)) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    }
}

TEST(FingeringNamer, NothingFoundSaysSoAndExitsOne)
{
    // These frets have two sounding strings at most. Each gives the NotFound code and the same
    // sentence, including its two trailing spaces.
    for (const char* frets : {"x3xxxx", "xxxxxx", "x3x4xx"}) {
        const Outcome outcome = RunNamer({QStringLiteral("--name"), QString::fromUtf8(frets)});
        EXPECT_EQ(outcome.code, FingeringNamer::NotFound) << frets;
        EXPECT_EQ(outcome.out, QStringLiteral("A chord has not been found yet.  \n")) << frets;
    }
}

TEST(FingeringNamer, BadArgumentsGiveOneLineAndExitTwo)
{
    // Each row breaks one rule: five frets, a capo of 12, -1 or a word, or fret 18 plus capo 1,
    // which makes fret 19. Others use tuning 1, 9 or empty, leave out --name, pass --colour, or
    // give --name with no value.
    const QStringList cases[] = {
        {"--name", "x3201"},
        {"--name", "x32010", "--capo", "12"},
        {"--name", "x32010", "--capo", "-1"},
        {"--name", "x32010", "--capo", "two"},
        {"--name", "x 3 2 0 1 18", "--capo", "1"},
        {"--name", "x32010", "--tuning", "1"}, // "Custom" sets no strings
        {"--name", "x32010", "--tuning", "9"},
        {"--name", "x32010", "--tuning", ""},
        {"--capo", "2"},
        {"--name", "x32010", "--colour"},
        {"--name"},
    };
    for (const QStringList& arguments : cases) {
        const Outcome outcome = RunNamer(arguments);
        const std::string trace = arguments.join(u' ').toStdString();
        EXPECT_EQ(outcome.code, FingeringNamer::BadArguments) << trace;
        EXPECT_TRUE(outcome.out.isEmpty()) << trace;
        // Every complaint is exactly one line on the error stream, prefixed with "fingrove: ", and
        // standard output stays empty.
        EXPECT_TRUE(outcome.err.startsWith(QStringLiteral("fingrove: "))) << trace;
        EXPECT_EQ(outcome.err.count(u'\n'), 1) << trace << outcome.err.toStdString();
    }
}

TEST(FingeringNamer, WithoutTheShippedCatalogueItSaysWhatIsMissing)
{
    // An empty folder has no uitext.tsv, so the namer returns NoCatalogue and names that file in a
    // single error line.
    test::TempDir empty;
    const Outcome outcome =
        RunNamer({QStringLiteral("--name"), QStringLiteral("x32010")}, empty.Path());
    EXPECT_EQ(outcome.code, FingeringNamer::NoCatalogue);
    EXPECT_TRUE(outcome.out.isEmpty());
    EXPECT_EQ(outcome.err.count(u'\n'), 1);
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("uitext.tsv"))) << outcome.err.toStdString();
}
