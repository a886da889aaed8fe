#pragma once

#include <cstdint>

namespace fingrove {

// One item of the strum editor's picture: a pick on a string, or an interval bar
// that closes a riff. Positions are absolute delay units from the start of the
// strum, unlike the pick table's delays, which count from the pick before.
struct EditorEntry {
    // A deleted entry moves here, behind every real position, so that sorting
    // gathers deleted entries at the end where drawing and counting stop.
    static constexpr int32_t DeletedPosition = 100001;

    int32_t Position = DeletedPosition;
    // 0..127; unused for a bar.
    int16_t Volume = 0;
    // 1..6 for a pick; 0 for an interval bar.
    int16_t String = 0;

    bool IsDeleted() const { return Position == DeletedPosition; }
    bool IsInterval() const { return String == 0; }
    bool IsPick() const { return String != 0; }
    bool operator==(const EditorEntry&) const = default;
};

} // namespace fingrove
