/*
 * Loads strums from the strum list into the pick table and records which one plays. LoadListStrum
 * clamps the attack and stores it in the list, then calls LoadStrum. LoadStrum turns the list
 * position into a file location through DecideFile and hands it to LoadStrumAt. If that read
 * fails, LoadStrum falls back to position 0 at its stored attack. RestoreSongStrums rebuilds the
 * list, loads position 0 and each song strum in turn, and then points the cells at them.
 */
#include "sequence/StrumLoading.h"

#include "program/RunModels.h"
#include "program/RunVariables.h"
#include "sequence/PickSequenceClass.h"
#include "strums/StrumListClass.h"
#include "strums/StrumReader.h"

#include <QDebug>
#include <algorithm>

namespace fingrove {

bool LoadStrumAt(RunModels& models, RunVariables& run, const StrumLocation& where, int listIndex,
                 int attack, StrumUse use)
{
    const StrumReadResult read = ReadStrum(where.Path, where.Section, attack);
    if (!read.Ok()) {
        qWarning().noquote() << "Strum" << where.Section << "of" << where.Path
                             << "cannot be played:" << read.Problem;
        return false;
    }
    const StrumPicks& picks = read.Picks;
    PickSequenceClass& table = models.Picks();
    if (use == StrumUse::Restored)
        table.RestoreStrum(listIndex, picks.Entries);
    else
        table.SetSequence(listIndex, picks.Entries);
    // These are written only after the table took the picks, so a failed read leaves the run
    // variables as they were.
    run.StrumListIndex = static_cast<int16_t>(listIndex);
    run.StrumAttack = static_cast<int16_t>(attack);
    return true;
}

int LoadStrum(RunModels& models, RunVariables& run, int position, int attack, StrumUse use)
{
    StrumListClass& strums = models.Strums();
    if (LoadStrumAt(models, run, strums.DecideFile(position), position, attack, use))
        return position;
    // Position 0 is the last fallback; when it fails too there is nothing left to try, and this
    // also ends the recursion.
    if (position == 0)
        return -1;
    return LoadStrum(models, run, 0, strums.Attack(0), use);
}

int LoadListStrum(RunModels& models, RunVariables& run, int position, int attack, StrumUse use)
{
    attack = std::clamp(attack, StrumListClass::LowestAttack, StrumListClass::HighestAttack);
    models.Strums().SetAttack(position, attack);
    return LoadStrum(models, run, position, attack, use);
}

int RestoreSongStrums(RunModels& models, RunVariables& run,
                      const std::vector<std::vector<int>>& cells)
{
    StrumListClass& strums = models.Strums();
    strums.Init();
    const auto restore = [&](int position) {
        return LoadListStrum(models, run, position, strums.Attack(position), StrumUse::Restored);
    };
    int shown = restore(0);
    const int standard = strums.StandardStrumCount;
    // Only as many song strums are restored as both the written cells and the list hold: 5 cell
    // lists and 3 song strums give 3.
    const int songs = std::min(static_cast<int>(cells.size()), strums.SongStrumCount);
    for (int k = 0; k < songs; ++k)
        shown = restore(standard + k);
    models.Picks().PointCellsAtRestoredStrums(cells, standard, songs);
    return shown;
}

} // namespace fingrove
