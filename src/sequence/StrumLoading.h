#pragma once

namespace fingrove {

class RunModels;
struct RunVariables;
struct StrumLocation;

// Loads the strum at `position` of the strum list, with its pick delays scaled
// by `attack` / 128, into the pick table as the strum of the play range: it
// plays from the next pass on. A strum that cannot be read is replaced by the
// first strum of the list, with its own attack. Returns the position loaded,
// or -1 when not even the first strum can be read.
int LoadStrum(RunModels& models, RunVariables& run, int position, int attack);

// Loads the strum kept at `where` (a strum gathered from any strum file) as
// the strum at list position `listIndex`. False, changing nothing, when it
// cannot be read.
bool LoadStrumAt(RunModels& models, RunVariables& run, const StrumLocation& where, int listIndex,
                 int attack);

} // namespace fingrove
