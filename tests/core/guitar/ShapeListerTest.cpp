/*
 * Tests ShapeLister::Run as a command-line entry point, using the shipped data folder. List runs
 * it with an argument list, captures the output and error streams in strings and splits the output
 * into non-empty lines. The tests check the shapes listed for a root and chord type, that sharp
 * and flat spellings in any case give the same list, and that a capo removes shapes below it. Bad
 * arguments must return BadArguments with no output and a one-line error.
 */
#include "guitar/ShapeLister.h"
#include "support/QtPrinters.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace fingrove;

namespace {

struct Result {
    int code;
    QStringList lines;
    QString error;
};

Result List(const QStringList& arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code =
        ShapeLister::Run(arguments, QStringLiteral(FINGROVE_BUILD_DATA), outStream, errStream);
    // SkipEmptyParts drops the empty piece after the final newline; trimming removes the error's
    // trailing newline before lines are counted.
    return {code, out.split(u'\n', Qt::SkipEmptyParts), err.trimmed()};
}

} // namespace

TEST(ShapeLister, ListsTheStandardChordsPicturesForARootAndType)
{
    const Result c = List({QStringLiteral("--shapes"), QStringLiteral("C"), QStringLiteral("maj")});
    ASSERT_EQ(c.code, ShapeLister::Listed);
    ASSERT_FALSE(c.lines.isEmpty());
    // One character per string, low E first: x for a muted string, otherwise the fret.
    EXPECT_EQ(c.lines.first(), QStringLiteral("x32010"));
    EXPECT_LE(c.lines.size(), 5);
    // Two-digit frets are written with commas.
    for (const QString& line : c.lines)
        EXPECT_TRUE(line.size() == 6 || line.count(u',') == 5) << line.toStdString();

    // Either spelling, any case, long names too.
    const Result sharp = List({QStringLiteral("--shapes"), QStringLiteral("a#"),
                               QStringLiteral("MINOR"), QStringLiteral("7th")});
    const Result flat =
        List({QStringLiteral("--shapes"), QStringLiteral("Bb"), QStringLiteral("m7")});
    EXPECT_EQ(sharp.code, ShapeLister::Listed);
    EXPECT_EQ(sharp.lines, flat.lines);

    // With a capo nothing is offered below it.
    const Result capo =
        List({QStringLiteral("--shapes"), QStringLiteral("C"), QStringLiteral("maj"),
              QStringLiteral("--capo"), QStringLiteral("2")});
    ASSERT_EQ(capo.code, ShapeLister::Listed);
    EXPECT_FALSE(capo.lines.contains(QStringLiteral("x32010")));
}

TEST(ShapeLister, RefusesUnknownRootsAndTypes)
{
    // Refused cases: an unknown root "H", an unknown type, a missing type, and a capo on 12.
    const QList<QStringList> bad = {
        {QStringLiteral("--shapes"), QStringLiteral("H"), QStringLiteral("maj")},
        {QStringLiteral("--shapes"), QStringLiteral("C"), QStringLiteral("nonsense")},
        {QStringLiteral("--shapes"), QStringLiteral("C")},
        {QStringLiteral("--shapes"), QStringLiteral("C"), QStringLiteral("maj"),
         QStringLiteral("--capo"), QStringLiteral("12")},
    };
    for (const QStringList& arguments : bad) {
        const Result r = List(arguments);
        EXPECT_EQ(r.code, ShapeLister::BadArguments) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.lines.isEmpty());
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_EQ(r.error.count(u'\n'), 0);
    }
}
