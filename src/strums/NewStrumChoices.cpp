/*
 * Turns the new-strum panel's entries into counts that stay in range.
 */
#include "strums/NewStrumChoices.h"

#include "strums/StrumEditorModel.h"
#include "util/TextNumbers.h"

#include <algorithm>

namespace fingrove {

namespace {

constexpr int FewestPicks = 6;
constexpr int MostPicks = 48;

} // namespace

int NewStrumChoices::BarsThatFit(int barLength)
{
    if (barLength <= 0)
        return 1;
    // Integer division drops any partial bar, and a bar wider than the window still gives 1.
    return std::max(1, StrumEditorModel::WindowUnits / barLength);
}

int NewStrumChoices::PicksPerBar(const QString& typed)
{
    const long picks = ValInt(typed);
    if (picks <= 0)
        return FewestPicks;
    return static_cast<int>(std::min<long>(picks, MostPicks));
}

} // namespace fingrove
