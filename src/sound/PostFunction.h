#pragma once

#include <functional>

namespace fingrove {

// Hands a piece of work to the user-interface thread, to run there when it next
// handles its events. Callable from any thread; it is the only thing the audio and
// scheduler threads ever touch outside their own device.
using PostFunction = std::function<void(std::function<void()>)>;

} // namespace fingrove
