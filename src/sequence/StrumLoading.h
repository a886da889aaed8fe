#pragma once

#include <vector>

namespace fingrove {

class RunModels;
struct RunVariables;
struct StrumLocation;

// How a loaded strum takes its place in the pick table: as one the user chose
// (it joins the sequence when the table's SaveStrum says so), or as one of
// SONG.INI that a loaded sequence brings back.
enum class StrumUse { Chosen, Restored };

// Loads the strum at `position` of the strum list, with its pick delays scaled
// by `attack` / 128, into the pick table as the strum of the play range: it
// plays from the next pass on. A strum that cannot be read is replaced by the
// first strum of the list, with its own attack. Returns the position loaded,
// or -1 when not even the first strum can be read.
int LoadStrum(RunModels& models, RunVariables& run, int position, int attack,
              StrumUse use = StrumUse::Chosen);

// The same at an attack the slider can show (a file may hold any number),
// which the list then keeps with the strum.
int LoadListStrum(RunModels& models, RunVariables& run, int position, int attack,
                  StrumUse use = StrumUse::Chosen);

// Loads the strum kept at `where` (a strum gathered from any strum file) as
// the strum at list position `listIndex`. False, changing nothing, when it
// cannot be read.
bool LoadStrumAt(RunModels& models, RunVariables& run, const StrumLocation& where, int listIndex,
                 int attack, StrumUse use = StrumUse::Chosen);

// After a sequence file's pick block was taken (the strums its cells use are
// in SONG.INI): the strum list is rebuilt from its files, the first strum and
// each SONG.INI strum are loaded as the sequence's own, and every cell takes
// its strum's place; `cells` are the cells of each strum written. Returns the
// list position loaded last (the one the strum list shows), or -1.
int RestoreSongStrums(RunModels& models, RunVariables& run,
                      const std::vector<std::vector<int>>& cells);

} // namespace fingrove
