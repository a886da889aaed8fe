#pragma once

#include "SequencePlan.h"

#include <vector>

namespace fingrove {

// The chord sequences that come with the program: the backing-track demo the
// Help menu opens and the lessons for beginners to advanced players.
std::vector<SequencePlan> ShippedSequences();

} // namespace fingrove
