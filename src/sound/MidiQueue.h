#pragma once

#include "sound/QueuedMessage.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace fingrove {

// Queued messages in the order they go out: by time stamp, and messages with the
// same time stamp in the order they were queued.
class MidiQueue {
public:
    void Add(const QueuedMessage& message);
    // Removes and returns, in order, every message whose time stamp is at most `position`.
    std::vector<QueuedMessage> TakeDue(double position);
    // The earliest time stamp waiting.
    std::optional<long> NextTime() const;
    void Clear() { m_messages.clear(); }
    bool Empty() const { return m_messages.empty(); }
    std::size_t Size() const { return m_messages.size(); }

private:
    std::map<std::pair<long, uint64_t>, QueuedMessage> m_messages;
    uint64_t m_arrivals = 0;
};

} // namespace fingrove
