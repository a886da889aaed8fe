/*
 * Runs --print-pdf with a temporary home and reads back the first page's words and their positions
 * with pdftotext -bbox. From these it checks a sequence chart's title and chord order, a chord
 * page's title, and on which side of the page the string names sit. It also checks that bad input
 * gives one line on standard error and no file. Every test is skipped when pdftotext cannot be
 * found. TearDown then checks that the settings file is unchanged and that no data folder was
 * made.
 */
#include "core/commandline/ProgramRun.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace fingrove;
using test::Outcome;
using test::RunProgram;

namespace {

// The same settings the program's run reads, compared byte for byte in TearDown.
const QByteArray UserSettings = "[MIDI]\nInstrument=30\n";

struct Word {
    QString Text;
    double Left = 0;
    double Top = 0;
};

struct PdfText {
    double Width = 0;
    QList<Word> Words;
};

// The words of the PDF's first page with their places, as pdftotext finds them.
PdfText ReadWords(const QString& pdf)
{
    QProcess reader;
    // -bbox prints each word with its box as HTML, -l 1 stops after the first page, and "-" sends
    // the result to standard output.
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                               QStringLiteral("1"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(reader.waitForFinished(60000));
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    PdfText text;
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    // The page width is kept so a word's xMin can be placed in the left or right half.
    text.Width = page.match(html).captured(1).toDouble();
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        text.Words.append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return text;
}

QStringList Texts(const PdfText& text)
{
    QStringList words;
    for (const Word& w : text.Words)
        words << w.Text;
    return words;
}

class CommandLinePrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(QDir().mkpath(home.Path(QStringLiteral("config/fingrove"))));
        home.Write(QStringLiteral("config/fingrove/fingrove.ini"), UserSettings);
    }
    void TearDown() override
    {
        // A skipped test made no files in home, so there is nothing to check.
        if (IsSkipped())
            return;
        // Printing from the command line neither changes the user's settings
        // nor makes the user's data folder.
        EXPECT_EQ(home.Read(QStringLiteral("config/fingrove/fingrove.ini")), UserSettings);
        EXPECT_FALSE(QFileInfo::exists(home.Path(QStringLiteral("data/fingrove"))));
    }
    QString Shipped(const QString& name) const
    {
        return QStringLiteral(FINGROVE_BUILD_DATA "/Sequences/") + name;
    }

    test::TempDir home;
    test::TempDir files;
};

} // namespace

// The chart of the twelve-bar blues: its title, its tuning and every cell's
// chord in the grid's order.
TEST_F(CommandLinePrint, TheChartOfASequenceShowsItsCellsInOrder)
{
    const QString pdf = files.Path(QStringLiteral("blues.pdf"));
    const Outcome run = RunProgram(
        home, {QStringLiteral("--print-pdf"), Shipped(QStringLiteral("Pentatonic.fgs")), pdf});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    // Joining with single spaces lets whole phrases be matched across words.
    const QString words = Texts(ReadWords(pdf)).join(u' ');
    EXPECT_TRUE(words.startsWith(QLatin1String("Blues in A - backing track (Standard E A D G B E, "
                                               "No Capo)")))
        << words.toStdString();
    EXPECT_TRUE(words.contains(QLatin1String("A7 A7 A7 A7 D7 D7 A7 A7 E7 D7 A7 E7")))
        << words.toStdString();
}

// A chord page names the chord and its tuning; the string names stand where
// the screen shows them: by the nut on the left for a right-handed guitar,
// on the right for a left-handed one.
TEST_F(CommandLinePrint, AChordPageNamesTheChordAndMirrorsForTheLeftHand)
{
    const struct {
        QStringList options;
        const char* title;
        bool nameOnTheRight;
    } cases[] = {
        {{QStringLiteral("C"), QStringLiteral("maj")},
         "C Major (Standard E A D G B E, No Capo)",
         false},
        {{QStringLiteral("A"), QStringLiteral("m7"), QStringLiteral("--capo"), QStringLiteral("2"),
          QStringLiteral("--left-handed")},
         "A Minor 7th (Standard E A D G B E, Capo on fret 2)",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString pdf = files.Path(QStringLiteral("chord.pdf"));
        const Outcome run =
            RunProgram(home, QStringList{QStringLiteral("--print-pdf"), QStringLiteral("--chord")}
                                 << c.options << pdf);
        ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
        const PdfText text = ReadWords(pdf);
        const QString words = Texts(text).join(u' ');
        EXPECT_TRUE(words.startsWith(QLatin1String(c.title))) << words.toStdString();
        // The string names: a column of single letters (or X) below the title.
        QList<Word> names;
        // String names are single capital letters between 100 and 200 points from the page top,
        // the band below the title; exactly six, one per string.
        for (const Word& w : text.Words)
            if (w.Top > 100 && w.Top < 200 && w.Text.size() == 1 && w.Text[0].isUpper())
                names.append(w);
        ASSERT_EQ(names.size(), 6) << words.toStdString();
        for (const Word& name : names)
            EXPECT_EQ(name.Left > text.Width / 2, c.nameOnTheRight) << name.Text.toStdString();
    }
}

// Anything wrong gives one line on standard error, exit status 2 and no file.
TEST_F(CommandLinePrint, FailuresSayWhyOnOneLineAndWriteNothing)
{
    // A title line followed by a quoted value that is never closed.
    const QString damaged = files.Write(QStringLiteral("damaged.fgs"), "\"Four\"\r\n\"no");
    const QString out = files.Path(QStringLiteral("out.pdf"));
    const QString print = QStringLiteral("--print-pdf");
    const QString chord = QStringLiteral("--chord");
    const struct {
        const char* name;
        QStringList arguments;
        const char* said;
    } cases[] = {
        {"a damaged sequence", {print, damaged, out}, "damaged.fgs"},
        {"no such sequence", {print, files.Path(QStringLiteral("none.fgs")), out}, "none.fgs"},
        {"no output named", {print, Shipped(QStringLiteral("Pentatonic.fgs"))}, "--print-pdf"},
        {"an output folder that is not there",
         {print, Shipped(QStringLiteral("Pentatonic.fgs")),
          files.Path(QStringLiteral("no/out.pdf"))},
         "out.pdf"},
        {"no note", {print, chord, QStringLiteral("H"), QStringLiteral("maj"), out}, "\"H\""},
        {"no chord type", {print, chord, QStringLiteral("C"), QStringLiteral("mega"), out}, "mega"},
        {"a chord without its type", {print, chord, QStringLiteral("C")}, "--chord"},
        {"a capo beyond the neck",
         {print, chord, QStringLiteral("C"), QStringLiteral("maj"), QStringLiteral("--capo"),
          QStringLiteral("40"), out},
         "--capo"},
        {"a capo on a sequence",
         {print, Shipped(QStringLiteral("Pentatonic.fgs")), out, QStringLiteral("--capo"),
          QStringLiteral("2")},
         "--capo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunProgram(home, c.arguments);
        // Each case must exit with 2, print one line with the program's prefix that names the bad
        // input, and leave neither the output nor the "no" folder.
        EXPECT_EQ(run.Exit, 2);
        EXPECT_TRUE(run.Err.startsWith(QLatin1String("fingrove: "))) << run.Err.toStdString();
        EXPECT_EQ(run.Err.count(u'\n'), 1) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(QLatin1String(c.said))) << run.Err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
        EXPECT_FALSE(QFileInfo::exists(files.Path(QStringLiteral("no"))));
    }
}
