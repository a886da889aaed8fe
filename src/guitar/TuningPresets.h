#pragma once

#include "theory/Neck.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace fingrove {

// The tuning list: the preset tunings in list order and the open-string notes
// each sets (note numbers with 1 = A; strings 1..6 from the low E side).
// Entry 1, "Custom", keeps the strings as they are.
class TuningPresets {
public:
    using OpenStrings = std::array<int16_t, Neck::Strings>;

    static constexpr int Standard = 0;
    static constexpr int Custom = 1;

    static int Count();
    static QString Name(int index);
    // The entries of the tuning list, in list order.
    static QStringList FillTuningTypes();
    // The open strings entry `index` sets; nothing for "Custom" and for indices
    // beyond the list.
    static std::optional<OpenStrings> Strings(int index);
};

} // namespace fingrove
