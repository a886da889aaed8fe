/*
 * Keys each message by its time stamp and an arrival counter, so the map's order is the sending
 * order and equal stamps never collide.
 */
#include "sound/MidiQueue.h"

namespace fingrove {

void MidiQueue::Add(const QueuedMessage& message)
{
    // Two messages stamped 100 get keys (100, 0) and (100, 1).
    m_messages.emplace(std::make_pair(message.TimeVal, m_arrivals++), message);
}

std::vector<QueuedMessage> MidiQueue::TakeDue(double position)
{
    std::vector<QueuedMessage> due;
    auto it = m_messages.begin();
    while (it != m_messages.end() && static_cast<double>(it->first.first) <= position) {
        due.push_back(it->second);
        it = m_messages.erase(it);
    }
    return due;
}

std::optional<long> MidiQueue::NextTime() const
{
    if (m_messages.empty())
        return std::nullopt;
    return m_messages.begin()->first.first;
}

} // namespace fingrove
