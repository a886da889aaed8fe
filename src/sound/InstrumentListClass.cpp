/*
 * Maps list positions to General MIDI programs and back, and reads instrument names from PATCH.INI
 * in the program folder. ProgramAt is the one mapping: IndexOf searches it and FillInstrumentCombo
 * walks it, so stored indexes and list order agree.
 */
#include "sound/InstrumentListClass.h"

#include "util/ProfileFile.h"
#include "util/ProfileText.h"
#include "util/ProgramFolder.h"

namespace fingrove {

namespace {

const QString PatchFile = QStringLiteral("PATCH.INI");
const QString Section = QStringLiteral("General MIDI");
constexpr int FirstGuitar = 24;
constexpr int LastGuitar = 39;
constexpr int LastProgram = 127;

} // namespace

int InstrumentListClass::ProgramAt(int index)
{
    // Example: position 1 gives program 24, 16 gives 39, 17 gives 1, 39 gives 23 and 40 gives 40,
    // so each program 1..127 has one position and program 0 has none.
    constexpr int guitars = LastGuitar - FirstGuitar + 1; // positions 1..16
    if (index < 1 || index > LastProgram)
        return 0;
    if (index <= guitars)
        return FirstGuitar + index - 1;
    if (index < LastGuitar + 1)
        return index - guitars; // positions 17..39: programs 1..23
    return index;               // positions 40..127: the same programs
}

int InstrumentListClass::IndexOf(int program)
{
    for (int index = 1; index <= LastProgram; ++index) {
        if (ProgramAt(index) == program)
            return index;
    }
    return 0;
}

QString InstrumentListClass::GetInstrumentName(const ProgramFolder& folder, int program)
{
    const ProfileText patches(ReadTextFile(folder.ReadPath(PatchFile)));
    // Names longer than 255 characters are cut to 255.
    return patches.Value(Section, QString::number(program), QString()).left(255);
}

QList<InstrumentListClass::Entry>
InstrumentListClass::FillInstrumentCombo(const ProgramFolder& folder)
{
    // One read of the file for the whole list.
    const ProfileText patches(ReadTextFile(folder.ReadPath(PatchFile)));
    QList<Entry> entries;
    for (int index = 1; index <= LastProgram; ++index) {
        const int program = ProgramAt(index);
        // Guitars and basses (programs 24..39) are level 1, every other program level 2.
        entries.append({program, program >= FirstGuitar && program <= LastGuitar ? 1 : 2,
                        patches.Value(Section, QString::number(program), QString())});
    }
    return entries;
}

} // namespace fingrove
