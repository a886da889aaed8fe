#include "sequence/StrumLoading.h"

#include "program/RunModels.h"
#include "program/RunVariables.h"
#include "sequence/PickSequenceClass.h"
#include "strums/StrumListClass.h"
#include "strums/StrumReader.h"

#include <QDebug>

namespace fingrove {

int LoadStrum(RunModels& models, RunVariables& run, int position, int attack)
{
    StrumListClass& strums = models.Strums();
    const StrumLocation where = strums.DecideFile(position);
    const StrumReadResult read = ReadStrum(where.Path, where.Section, attack);
    if (!read.Ok()) {
        qWarning().noquote() << "Strum" << where.Section << "of" << where.Path
                             << "cannot be played:" << read.Problem;
        if (position == 0)
            return -1;
        return LoadStrum(models, run, 0, strums.Attack(0));
    }
    const StrumPicks& picks = read.Picks;
    PickSequenceClass& table = models.Picks();
    table.SetSequence(position, picks.Entries);
    run.StrumListIndex = static_cast<int16_t>(position);
    run.StrumAttack = static_cast<int16_t>(attack);
    return position;
}

} // namespace fingrove
