#pragma once

#include "program/ScreenScale.h"

namespace fingrove {

struct RunVariables;

// The screen factors of the screen the program runs on, for the main window's
// current width: what every window scales its size, controls and fonts by.
ScreenScale ScreenFactors(const RunVariables& run);

} // namespace fingrove
