#pragma once

#include <QString>
#include <algorithm>
#include <vector>

namespace fingrove {

// One strum of the sequence strum list: its title and its position in the
// main window's strum list, which a click on it loads.
struct SequenceStrumItem {
    QString Title;
    int Data = 0;

    bool operator==(const SequenceStrumItem&) const = default;
};

// The strums the chord sequence uses, as the sequencer's strum list shows them.
class SequenceStrumList {
public:
    void Clear() { m_items.clear(); }
    void Add(SequenceStrumItem item) { m_items.push_back(std::move(item)); }
    // Puts the item at `index`; a list too short to have that index gets it at its end.
    void Insert(int index, SequenceStrumItem item)
    {
        const auto at = static_cast<size_t>(std::clamp(index, 0, Count()));
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    const std::vector<SequenceStrumItem>& Items() const { return m_items; }
    // Whether an item loads the strum at list position `data`.
    bool HasData(int data) const
    {
        return std::any_of(m_items.cbegin(), m_items.cend(),
                           [data](const SequenceStrumItem& item) { return item.Data == data; });
    }

private:
    std::vector<SequenceStrumItem> m_items;
};

} // namespace fingrove
