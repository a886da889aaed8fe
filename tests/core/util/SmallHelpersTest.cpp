/*
 * Tests small helpers. Round goes to the nearest whole number with halves to even, and Int rounds
 * toward negative infinity. TrimAtNull, ValInt and ValReal read text as catalogue values are read.
 * ProgramFolder resolves backslash names, ignoring case, against a user folder before a shipped
 * folder, and sends writes to the user folder.
 */
#include "support/TempDir.h"
#include "util/ProgramFolder.h"
#include "util/Rounding.h"
#include "util/TextNumbers.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace fingrove;

TEST(Rounding, RoundGoesToEvenOnHalvesAndIntRoundsDown)
{
    // Negative cases show where the two differ: -2.5 rounds to -2 but floors to -3, and -0.5
    // rounds to 0 but floors to -1.
    const struct {
        double value;
        int round;
        int floor;
    } cases[] = {{2.5, 2, 2},  {3.5, 4, 3},  {-2.5, -2, -3}, {0.5, 0, 0},
                 {1.49, 1, 1}, {1.51, 2, 1}, {-0.5, 0, -1},  {122.8784, 123, 122}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.value), c.round) << c.value;
        EXPECT_EQ(Int(c.value), c.floor) << c.value;
    }
}

TEST(TextNumbers, ReadNumbersAsCatalogueValuesAreRead)
{
    EXPECT_EQ(TrimAtNull(QStringLiteral("  Major 3rd  ")), QStringLiteral("Major 3rd"));
    // Text is cut at the first NUL and then trimmed, so "Synth \0garbage" gives "Synth".
    EXPECT_EQ(TrimAtNull(QString::fromUtf16(u"Synth \0garbage", 14)), QStringLiteral("Synth"));
    // ValInt skips leading blanks and stops at the first character that is not a digit; with no
    // digits at all, or on empty text, it gives 0.
    EXPECT_EQ(ValInt(QStringLiteral(" 145 ")), 145);
    EXPECT_EQ(ValInt(QStringLiteral("-3abc")), -3);
    EXPECT_EQ(ValInt(QStringLiteral("abc")), 0);
    EXPECT_EQ(ValInt(QString()), 0);
    // ValReal accepts a fraction without its leading zero and ignores a unit after the number.
    EXPECT_DOUBLE_EQ(ValReal(QStringLiteral(".5")), 0.5);
    EXPECT_DOUBLE_EQ(ValReal(QStringLiteral("8.25pt")), 8.25);
}

TEST(ProgramFolder, UserFilesOverlayShippedFilesAndWritesGoToTheUser)
{
    test::TempDir shipped;
    test::TempDir user;
    QDir().mkpath(shipped.Path(QStringLiteral("Picks")));
    shipped.Write(QStringLiteral("Picks/custom.ini"), "shipped");
    shipped.Write(QStringLiteral("Chords.INI"), "shipped");
    QDir().mkpath(user.Path(QStringLiteral("Picks")));
    user.Write(QStringLiteral("Picks/Custom.stm"), "user");
    const ProgramFolder folder(shipped.Path(), user.Path());

    // Letter case is forgiven; the user's copy wins.
    EXPECT_EQ(folder.ReadPath(QStringLiteral("\\Picks\\CUSTOM.STM")),
              user.Path(QStringLiteral("Picks/Custom.stm")));
    EXPECT_EQ(folder.ReadPath(QStringLiteral("\\PICKS\\custom.ini")),
              shipped.Path(QStringLiteral("Picks/custom.ini")));
    EXPECT_EQ(folder.ReadPath(QStringLiteral("chords.ini")),
              shipped.Path(QStringLiteral("Chords.INI")));
    // Writing never touches the shipped folder.
    const QString written = folder.WritePath(QStringLiteral("\\Sequences\\Song.fgs"));
    // The name "\Sequences\Song.fgs" maps into the user folder, and the Sequences folder is made
    // there.
    EXPECT_EQ(written, user.Path(QStringLiteral("Sequences/Song.fgs")));
    EXPECT_TRUE(QDir(user.Path(QStringLiteral("Sequences"))).exists());
    EXPECT_EQ(folder.ReadDir(QStringLiteral("\\Picks")), user.Path(QStringLiteral("Picks")));
    // Neither folder holds "guitar", so ReadDir gives the shipped path with the name as it was
    // passed.
    EXPECT_EQ(folder.ReadDir(QStringLiteral("\\guitar")), shipped.Path(QStringLiteral("guitar")));
}
