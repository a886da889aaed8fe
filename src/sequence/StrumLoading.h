#pragma once

namespace fingrove {

class RunModels;
struct RunVariables;

// Loads the strum at `position` of the strum list, with its pick delays scaled
// by `attack` / 128, into the pick table as the strum of the play range: it
// plays from the next pass on. A strum that cannot be read is replaced by the
// first strum of the list, with its own attack. Returns the position loaded,
// or -1 when not even the first strum can be read.
int LoadStrum(RunModels& models, RunVariables& run, int position, int attack);

} // namespace fingrove
