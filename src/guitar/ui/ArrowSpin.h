#pragma once

#include <functional>

class QObject;
class QSpinBox;

namespace fingrove {

// Makes a spin box a pair of arrows: its number is not shown, and each click on
// an arrow calls `arrow` with true for up, false for down.
void AttachArrows(QSpinBox* spin, QObject* receiver, std::function<void(bool up)> arrow);

} // namespace fingrove
