/*
 * Checks how positions in the instrument list map to General MIDI programs and back: 16 guitars
 * and basses (programs 24 to 39), then programs 1 to 23, then 40 to 127, which makes 127 entries.
 * It also checks the names and levels read from the program's data folder.
 */
#include "sound/InstrumentListClass.h"
#include "support/TempDir.h"
#include "util/ProgramFolder.h"

#include <gtest/gtest.h>

using namespace fingrove;

TEST(InstrumentList, GuitarsComeFirstAndTheStoredPositionsMeanTheirPrograms)
{
    // Position (counted from 1) and program: the guitars and basses, then 1..23,
    // then 40..127; the stored defaults 2 and 50 mean programs 25 and 50.
    const struct {
        int index;
        int program;
    } cases[] = {{1, 24}, {2, 25}, {16, 39}, {17, 1}, {39, 23}, {40, 40}, {50, 50}, {127, 127}};
    for (const auto& c : cases) {
        EXPECT_EQ(InstrumentListClass::ProgramAt(c.index), c.program) << c.index;
        EXPECT_EQ(InstrumentListClass::IndexOf(c.program), c.index) << c.program;
    }
    // Positions outside 1 to 127 give program 0, and program 0 has no position.
    EXPECT_EQ(InstrumentListClass::ProgramAt(0), 0);
    EXPECT_EQ(InstrumentListClass::ProgramAt(128), 0);
    EXPECT_EQ(InstrumentListClass::IndexOf(0), 0);

    test::TempDir user;
    const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA), user.Path());
    const auto list = InstrumentListClass::FillInstrumentCombo(folder);
    ASSERT_EQ(list.size(), 127);
    EXPECT_EQ(list[1].Name, QStringLiteral("Acoustic Guitar (steel)"));
    // Entries 0 to 15 are the guitars and basses at level 1; level 2 starts with program 1.
    EXPECT_EQ(list[15].Level, 1);
    EXPECT_EQ(list[16].Level, 2);
    for (const auto& entry : list)
        EXPECT_FALSE(entry.Name.isEmpty()) << entry.Program;
    EXPECT_EQ(InstrumentListClass::GetInstrumentName(folder, 24),
              QStringLiteral("Acoustic Guitar (nylon)"));
}
