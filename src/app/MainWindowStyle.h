#pragma once

#include <QString>

namespace fingrove {

// The main window's look: the dark surface, the bands and panels, the tutorial
// box, the chord-name panel, the strum button and the strum list.
QString MainWindowStyleSheet();

} // namespace fingrove
