#include "sequence/StrumLoading.h"

#include "program/RunModels.h"
#include "program/RunVariables.h"
#include "sequence/PickSequenceClass.h"
#include "strums/StrumListClass.h"
#include "strums/StrumReader.h"

#include <QDebug>

namespace fingrove {

bool LoadStrumAt(RunModels& models, RunVariables& run, const StrumLocation& where, int listIndex,
                 int attack)
{
    const StrumReadResult read = ReadStrum(where.Path, where.Section, attack);
    if (!read.Ok()) {
        qWarning().noquote() << "Strum" << where.Section << "of" << where.Path
                             << "cannot be played:" << read.Problem;
        return false;
    }
    const StrumPicks& picks = read.Picks;
    PickSequenceClass& table = models.Picks();
    table.SetSequence(listIndex, picks.Entries);
    run.StrumListIndex = static_cast<int16_t>(listIndex);
    run.StrumAttack = static_cast<int16_t>(attack);
    return true;
}

int LoadStrum(RunModels& models, RunVariables& run, int position, int attack)
{
    StrumListClass& strums = models.Strums();
    if (LoadStrumAt(models, run, strums.DecideFile(position), position, attack))
        return position;
    if (position == 0)
        return -1;
    return LoadStrum(models, run, 0, strums.Attack(0));
}

} // namespace fingrove
