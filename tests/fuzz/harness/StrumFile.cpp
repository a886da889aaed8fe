// Strum files (STRUM.INI, SONG.INI, the user's ".stm" files): the strum list
// built from one, each strum read at the attacks the list and the slider give
// and loaded into the pick table, and ReadStrum on its own.
#include "FuzzProgram.h"
#include "FuzzSupport.h"
#include "sequence/PickSequenceClass.h"
#include "strums/StrumListClass.h"
#include "strums/StrumReader.h"
#include "util/ProfileText.h"

#include <algorithm>

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One small standard strum stands in for the shipped list, which a strum
    // that cannot be read falls back to, so that each input is read quickly.
    static const bool standard = [] {
        fuzz::WriteScratch(
            QStringLiteral("user/Picks/STRUM.INI"),
            "[Init]\nNumber=1\n[0]\nTitle=Down\nIndent=1\nAttack=128\nStrings=3\n"
            "Riffs=1\nRiffStrings1=2\nS0=6,1,\nV0=100,100,\nD0=0   ,10  ,\nD2=768\n");
        return true;
    }();
    static fuzz::FuzzProgram program;
    RunContext& c = program.Context;
    (void)standard;
    const QByteArray bytes = fuzz::Bytes(data, size);

    // ReadStrum alone, on the sections a file of this size can hold.
    const ProfileText file(QString::fromUtf8(bytes));
    for (int section = 0; section < 8; ++section) {
        for (int attack :
             {0, 1, CatalogueStrumHost::LowestAttack, 128, CatalogueStrumHost::HighestAttack}) {
            const StrumReadResult read = ReadStrum(file, section, attack);
            if (read.Ok() && read.Picks.Strings != static_cast<int>(read.Picks.Entries.size()))
                __builtin_trap();
        }
    }

    // The file as the user's custom strum file, listed after the standard strums.
    fuzz::WriteScratch(QStringLiteral("user/Picks/Fuzz.stm"), bytes);
    c.Strums().CustomStrumFile = QStringLiteral("\\Fuzz.stm");
    c.Strums().Init();
    const StrumListClass& list = c.Strums();
    const int first = list.StandardStrumCount + list.SongStrumCount;
    const int last = std::min(list.Count(), first + 8);
    for (int position = first; position < last; ++position) {
        // As the list offers it, then at the slider's ends.
        program.Host.Load(position, list.Attack(position));
        program.Host.Load(position, CatalogueStrumHost::HighestAttack);
        (void)ReadStrum(file, position - first, list.Attack(position));
    }
    program.Host.SelectStrum(0);
    return 0;
}
